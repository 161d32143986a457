// Prints the bits of every factor between two units of a group, and of
// conversions between them, one answer a line, so that two builds of the
// library (Linux and Windows) can be compared bit for bit by a plain diff.
//   same_bits <output file>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <limits>
#include <vector>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

namespace {

using tivolen::platform::core::units::ErrorCode;
using tivolen::platform::core::units::UnitsConverter;
using tivolen::platform::core::units::UnitsUtilities;

unsigned long long Bits(double value) {
    uint64_t bits;
    memcpy(&bits, &value, sizeof bits);
    return static_cast<unsigned long long>(bits);
}

// Values that reach every branch of the arithmetic: signed zeros, exact and
// inexact decimals, offsets' neighbourhoods, the extremes and the specials.
const double kValues[] = {0.0,
                          -0.0,
                          1.0,
                          -1.0,
                          12.0,
                          0.1,
                          1.0 / 3.0,
                          -273.15,
                          3.141592653589793,
                          6.02214076e23,
                          1e-300,
                          1e300,
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
const size_t kValueCount = sizeof kValues / sizeof kValues[0];

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fputs("usage: same_bits <output file>\n", stderr);
        return 2;
    }
    FILE* out = fopen(argv[1], "wb");
    if (out == nullptr) {
        perror(argv[1]);
        return 1;
    }
    size_t factors = 0;
    size_t conversions = 0;
    std::vector<int> groups(UnitsUtilities::GetUnitGroups(nullptr));
    UnitsUtilities::GetUnitGroups(groups.data());
    for (int group : groups) {
        std::vector<int> units(UnitsUtilities::GetUnitTypes(group, nullptr));
        UnitsUtilities::GetUnitTypes(group, units.data());
        for (size_t i = 0; i < units.size(); ++i) {
            for (size_t j = 0; j < units.size(); ++j) {
                const int from = units[i];
                const int to = units[j];
                fprintf(out, "F %x %x %016llx\n", from, to, Bits(UnitsConverter::Factor(from, to)));
                ++factors;
                // Two values a pair, walking the table so that each pair of a
                // group meets different ones.
                for (size_t k : {(i + j) % kValueCount, (i * 7 + j * 3 + 5) % kValueCount}) {
                    double result = 0.0;
                    const ErrorCode status = UnitsConverter::Convert(kValues[k], from, result, to);
                    fprintf(out, "C %x %x %016llx %d %016llx\n", from, to, Bits(kValues[k]),
                            static_cast<int>(status), Bits(result));
                    ++conversions;
                }
            }
            // Every value at once through the array path, into the group's
            // first unit.
            double results[kValueCount];
            const int status = tvu_convert_array(kValues, units[i], results, units[0], kValueCount);
            for (size_t k = 0; k < kValueCount; ++k) {
                fprintf(out, "A %x %x %016llx %d %016llx\n", units[i], units[0], Bits(kValues[k]),
                        status, Bits(results[k]));
                ++conversions;
            }
        }
    }
    fprintf(out, "%zu factors, %zu conversions\n", factors, conversions);
    if (fclose(out) != 0) {
        perror(argv[1]);
        return 1;
    }
    printf("%zu factors, %zu conversions\n", factors, conversions);
    return 0;
}
