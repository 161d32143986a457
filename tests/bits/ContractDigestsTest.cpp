// The contract path's answers held to the bits hosts have stored: for every
// group, one digest of every within-group pair's factor and conversions (the
// scalar, strict, in-place array and expression calls, into and out of SI)
// over values that reach every branch of the arithmetic. The digests in
// contract_digests.txt were written by a build of 1.2.0 before the scalar
// path, the string tables and the word index were reworked; a change of the
// conversion arithmetic (a fused multiply-add, a reciprocal, a reordered
// offset) changes a group's digest and names the group.
//   TVU_PRINT_CONTRACT_DIGESTS=1 contract_digests_tests   prints the digests
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <tivolen/units/tivolen_units.h>

namespace {

const double kValues[] = {0.0,
                          -0.0,
                          1.0,
                          -1.0,
                          12.0,
                          0.1,
                          5.5,
                          100.0,
                          -40.0,
                          -273.15,
                          1.0 / 3.0,
                          123456.789,
                          1e-300,
                          1e300,
                          0x1p-960,
                          0x1p1000,
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::min(),
                          std::numeric_limits<double>::max(),
                          -std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
const size_t kCount = sizeof kValues / sizeof kValues[0];

struct Digest {
    uint64_t h = 1469598103934665603ULL;  // FNV-1a, 64 bits
    void Add(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 1099511628211ULL;
        }
    }
    void Add(double d) {
        uint64_t v;
        memcpy(&v, &d, sizeof v);
        Add(v);
    }
    void Add(int code) { Add(static_cast<uint64_t>(static_cast<uint32_t>(code))); }
};

std::string NameOf(int code) {
    char name[256];
    size_t needed = 0;
    return tvu_name(code, name, sizeof name, &needed) == TVU_OK ? name : "";
}

std::map<std::string, uint64_t> Digests() {
    std::map<std::string, uint64_t> digests;
    std::vector<int> groups(tvu_groups(nullptr, 0));
    tvu_groups(groups.data(), groups.size());
    for (int group : groups) {
        std::vector<int> units(tvu_units(group, nullptr, 0));
        tvu_units(group, units.data(), units.size());
        Digest d;
        for (int from : units) {
            const std::string fromName = NameOf(from);
            for (double v : kValues) {
                double si = 7.0, back = 7.0;
                d.Add(tvu_to_si(v, from, &si));
                d.Add(si);
                d.Add(tvu_from_si(v, from, &back));
                d.Add(back);
            }
            for (int to : units) {
                const std::string toName = NameOf(to);
                d.Add(tvu_factor(from, to));
                double results[kCount];
                for (size_t k = 0; k < kCount; ++k) {
                    double r = 7.0;
                    d.Add(tvu_convert(kValues[k], from, to, &r));
                    d.Add(r);
                    r = 7.0;
                    d.Add(tvu_convert_strict(kValues[k], from, to, &r));
                    d.Add(r);
                    r = 7.0;
                    d.Add(tvu_convert_expression(kValues[k], fromName.c_str(), toName.c_str(), &r));
                    d.Add(r);
                    r = 7.0;
                    d.Add(tvu_convert_difference(kValues[k], fromName.c_str(), toName.c_str(), &r));
                    d.Add(r);
                    results[k] = kValues[k];
                }
                d.Add(tvu_convert_array(results, from, results, to, kCount));
                for (double r : results)
                    d.Add(r);
            }
        }
        digests[NameOf(group)] = d.h;
    }
    return digests;
}

TEST(ContractDigests, EveryGroupConvertsToTheStoredBits) {
    const std::map<std::string, uint64_t> got = Digests();
    if (getenv("TVU_PRINT_CONTRACT_DIGESTS") != nullptr) {
        for (const auto& [group, h] : got)
            printf("%s %016llx\n", group.c_str(), static_cast<unsigned long long>(h));
    }
    std::ifstream file(TVU_CONTRACT_DIGESTS_FILE);
    ASSERT_TRUE(file) << TVU_CONTRACT_DIGESTS_FILE;
    std::map<std::string, uint64_t> stored;
    std::string group, hex;
    while (file >> group >> hex)
        stored[group] = strtoull(hex.c_str(), nullptr, 16);
    ASSERT_EQ(stored.size(), got.size());
    for (const auto& [name, h] : stored) {
        ASSERT_EQ(got.count(name), 1u) << name;
        EXPECT_EQ(got.at(name), h) << "the contract answers of " << name << " changed";
    }
}

}  // namespace
