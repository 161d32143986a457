// A process that loads what the tool loads and does nothing: with
// TIVOLEN_BENCH_IDLE_LIBRARY it links the library (and so the C++ runtime),
// without it the C++ runtime alone. The branch that uses them is never taken.
#include <string>

#if defined(TIVOLEN_BENCH_IDLE_LIBRARY)
#include <tivolen/units/tivolen_units.h>
#endif

int main(int argc, char** argv) {
    if (argc > 1000) {
#if defined(TIVOLEN_BENCH_IDLE_LIBRARY)
        (void)argv;
        return tvu_is_unit(argc);
#else
        return static_cast<int>(std::string(argv[0]).size());
#endif
    }
    return 0;
}
