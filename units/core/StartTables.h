// Where the largest tables computed at compile time live. In the library
// they are constant data the compiler lays out, which the loader maps and
// never relocates. A WebAssembly module carries every byte of its data in
// its file, and these tables are mostly empty slots (the exact table also
// numbers that follow from the others), so the module's build defines
// TIVOLEN_UNITS_TABLES_AT_START and fills them at start instead, by the same
// code, into zeroed memory that costs the file nothing; before any other
// static initialiser runs, so no caller can see them empty.
#ifndef TIVOLEN_UNITS_CORE_STARTTABLES_H
#define TIVOLEN_UNITS_CORE_STARTTABLES_H

#if defined(TIVOLEN_UNITS_TABLES_AT_START)
/// Written once, by its fill function, before any other initialiser.
#define TIVOLEN_UNITS_START_TABLE
#define TIVOLEN_UNITS_FILLED_FIRST __attribute__((constructor(101)))
#else
#define TIVOLEN_UNITS_START_TABLE const
#endif

#endif
