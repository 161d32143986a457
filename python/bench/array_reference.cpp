// The C++ array Convert on one million values, the figure the Python array
// path is measured against: ns per value of each run, a line each.
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include <tivolen/units/UnitsConverter.h>

using tivolen::platform::core::units::UnitsConverter;

int main(int argc, char** argv) {
    const size_t count = 1000000;
    const int runs = argc > 1 ? atoi(argv[1]) : 31;
    std::mt19937_64 random(19);
    std::uniform_real_distribution<double> uniform(-1e4, 1e4);
    std::vector<double> values(count), results(count);
    for (double& v : values)
        v = uniform(random);
    std::vector<double> times;
    // One run first, so that the kernel choice and the first touch of the
    // pages are not timed.
    UnitsConverter::Convert(values.data(), 0x2017, results.data(), 0x2001, count);
    for (int run = 0; run < std::max(runs, 1); ++run) {
        const auto start = std::chrono::steady_clock::now();
        if (UnitsConverter::Convert(values.data(), 0x2017, results.data(), 0x2001, count) != 0)
            return 1;
        const auto stop = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::nano>(stop - start).count() /
                        double(count));
    }
    for (double t : times)
        printf("%.6f\n", t);
    return 0;
}
