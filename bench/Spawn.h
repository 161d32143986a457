// Running another program from the benchmark: its standard input from a file,
// its standard output discarded or captured, its standard error discarded.
#ifndef TIVOLEN_UNITS_BENCH_SPAWN_H
#define TIVOLEN_UNITS_BENCH_SPAWN_H

#include <string>
#include <vector>

namespace bench {

/// Runs `program` with `args`; the exit status, or -1 when it could not be
/// started or did not exit. With `output`, its standard output is captured
/// there instead of being discarded.
int Run(const std::string& program, const std::vector<std::string>& args,
        const char* input = "/dev/null", std::string* output = nullptr);

}  // namespace bench

#endif
