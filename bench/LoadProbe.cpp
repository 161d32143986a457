// units_bench_load PATH | --udunits
//
// Run by the benchmark as a fresh process: loads PATH with dlopen (or reads
// UDUNITS-2's default database) once and prints the microseconds and the
// page faults that took, as "<microseconds> <faults>".
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>

#include <chrono>

#if defined(TIVOLEN_BENCH_HAVE_UDUNITS)
#include <udunits2.h>
#endif

namespace {

long Faults() {
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const bool udunits = strcmp(argv[1], "--udunits") == 0;
#if defined(TIVOLEN_BENCH_HAVE_UDUNITS)
    if (udunits)
        ut_set_error_message_handler(ut_ignore);
#endif
    const long before = Faults();
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    bool loaded = false;
    if (udunits) {
#if defined(TIVOLEN_BENCH_HAVE_UDUNITS)
        loaded = ut_read_xml(nullptr) != nullptr;
#endif
    } else {
        loaded = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL) != nullptr;
    }
    const std::chrono::steady_clock::time_point end = std::chrono::steady_clock::now();
    const long faults = Faults() - before;
    if (!loaded)
        return 1;
    printf("%.3f %ld\n", std::chrono::duration<double, std::micro>(end - start).count(), faults);
    return 0;
}
