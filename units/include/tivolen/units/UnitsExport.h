/* The one export macro of tivolen-units, for its classes, its data member and
   its C interface; plain C so that the C header can share it.

   Windows: the library is built with TIVOLEN_UNITS_BUILDING and exports with
   __declspec(dllexport); hosts import with __declspec(dllimport). Code linked
   with the library's objects instead of the DLL (its own internal tests)
   defines TIVOLEN_UNITS_STATIC.
   ELF: the library is built with hidden visibility and the same attribute
   serves the library and its hosts, so a host built with -fvisibility=hidden
   still links the classes. */
#ifndef TIVOLEN_UNITS_UNITSEXPORT_H
#define TIVOLEN_UNITS_UNITSEXPORT_H

#if defined(_WIN32) || defined(__CYGWIN__)
#if defined(TIVOLEN_UNITS_BUILDING)
#define TIVOLEN_UNITS_API __declspec(dllexport)
#elif defined(TIVOLEN_UNITS_STATIC)
#define TIVOLEN_UNITS_API
#else
#define TIVOLEN_UNITS_API __declspec(dllimport)
#endif
/* A DLL exports every member of an exported class; nothing to hide. */
#define TIVOLEN_UNITS_LOCAL
#else
#define TIVOLEN_UNITS_API __attribute__((visibility("default")))
/* Marks members of exported classes that stay inside the library. */
#define TIVOLEN_UNITS_LOCAL __attribute__((visibility("hidden")))
#endif

#endif
