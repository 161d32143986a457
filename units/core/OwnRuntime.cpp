// A DLL that carries its own copy of the GCC runtime (MinGW's libstdc++
// linked statically) also carries its own emergency exception pool, which
// libstdc++ allocates when the DLL loads and never frees: 73 KiB lost on
// every FreeLibrary. The DLL's last static object to be destroyed hands it
// back; nothing of this copy of the runtime runs after it.
#include <new>  // defines __GLIBCXX__ when the runtime is libstdc++

#if defined(TIVOLEN_UNITS_OWN_RUNTIME) && defined(__GLIBCXX__)

namespace __gnu_cxx {
// libstdc++'s own release of that pool, provided for leak checkers.
void __freeres() noexcept;
}  // namespace __gnu_cxx

namespace {

struct ReleaseRuntime {
    ~ReleaseRuntime() { __gnu_cxx::__freeres(); }
};

// Constructed before, so destroyed after, every other static object.
__attribute__((init_priority(101))) ReleaseRuntime s_releaseRuntime;

}  // namespace

#endif
