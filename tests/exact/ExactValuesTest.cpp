// Each unit's exact value beside its contract factor, and how the exact path
// catches the roundings its double-double arithmetic cannot decide.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include <tivolen/units/UnitTypes.h>

#include "api/DirectTable.h"
#include "catalogue/Evaluated.h"
#include "exact/ExactKernels.h"
#include "exact/ExactPath.h"
#include "exact/ExactTable.h"

namespace {

using namespace tivolen::platform::core::units;
using namespace ksv::IDesignPropertyUnits;

// How far the contract's double lies from the exact value hi + lo, in ulps of hi.
double UlpsApart(double contract, double high, double low) {
    if (high == 0.0)
        return contract == 0.0 ? 0.0 : INFINITY;
    int e = 0;
    frexp(high, &e);
    const double ulp = ldexp(1.0, e - 53);
    return fabs((contract - high) - low) / ulp;
}

// Prints every unit's difference and requires a note (the row's, or the
// source of the exact value it states) wherever it passes 4 ulps.
TEST(ExactValues, ContractFactorsWithinFourUlpsOrNoted) {
    int noted = 0;
    printf("%-9s %-44s %-24s %-24s %s\n", "code", "unit", "exact factor", "contract factor",
           "ulps");
    for (const catalogue::EvaluatedUnit& unit : catalogue::kEvaluatedUnits) {
        const exact::ExactEntry& entry = exact::ExactEntryOf(unit.code);
        const exact::ExactDetail& detail = exact::ExactDetailOf(unit.code);
        const double factorUlps = UlpsApart(unit.factor, entry.factorHigh, entry.factorLow);
        const double offsetUlps = UlpsApart(unit.offset, detail.offsetHigh, detail.offsetLow);
        const double ulps = factorUlps > offsetUlps ? factorUlps : offsetUlps;
        const catalogue::UnitRow* row = catalogue::FindRow(unit.code);
        ASSERT_NE(nullptr, row);
        char name[64];
        wcstombs(name, row->Name(), sizeof name);
        printf("0x%-7X %-44s %-24s %-24.17g %.2f\n", static_cast<unsigned>(unit.code), name,
               exact::ExactTextOf(unit.code, exact::kFactorText), unit.factor, ulps);
        if (ulps > 4.0) {
            const bool hasNote =
                row->Note() != nullptr || *exact::ExactTextOf(unit.code, exact::kSource) != 0;
            EXPECT_TRUE(hasNote) << name << " is " << ulps
                                 << " ulps from its exact value and has no note";
            ++noted;
        }
    }
    printf("%d units more than 4 ulps from their exact value\n", noted);
}

// Yard to foot multiplies by exactly 3: 1 + 2^-52 becomes 3 + 3 * 2^-52,
// halfway between two doubles. The double-double result has a low part of
// exactly half an ulp, so the fast path cannot decide and says so; the ratio
// is exactly a double, so one IEEE multiplication rounds the tie to even.
// Where the ratio is no double (foot to metre), undecided values go to the
// big-number fallback.
TEST(ExactValues, UndecidedRoundingsAreDecidedExactly) {
    const double x = 1.0 + 0x1p-52;
    const exact::Ratio ratio =
        exact::RatioOf(exact::ExactEntryOf(eYard), exact::ExactEntryOf(eFoot));
    double fast = 0.0;
    EXPECT_FALSE(exact::ProductDecided(x, ratio, fast));
    const exact::ExactRatio three = exact::ExactRatioOf(eYard, eFoot);
    EXPECT_EQ(exact::RatioKind::kMultiply, three.kind);
    EXPECT_EQ(3.0, three.number);
    EXPECT_EQ(3.0 + 0x1p-50, exact::ConvertUnits(x, eYard, eFoot, true));
    // A thousandth is no double, but its reciprocal is.
    EXPECT_EQ(exact::RatioKind::kDivide, exact::ExactRatioOf(eMilliMeter, eMeter).kind);
    EXPECT_EQ(exact::RatioKind::kGeneral, exact::ExactRatioOf(eFoot, eMeter).kind);
    // The neighbour below the tie: not halfway, so decided at once.
    EXPECT_TRUE(exact::ProductDecided(1.0, ratio, fast));
    EXPECT_EQ(3.0, fast);
    // Outside the fast range (a subnormal value), the fallback answers.
    const exact::Ratio metre =
        exact::RatioOf(exact::ExactEntryOf(eFoot), exact::ExactEntryOf(eMeter));
    EXPECT_FALSE(exact::ProductDecided(1e-310, metre, fast));
    const unsigned long before = exact::FallbackConversions();
    EXPECT_EQ(3.048e-311, exact::ConvertUnits(1e-310, eFoot, eMeter, true));
    EXPECT_EQ(before + 1, exact::FallbackConversions());
    // A temperature whose exact result is zero: the offsets cancel exactly,
    // which only the fallback can see.
    const unsigned long beforeZero = exact::FallbackConversions();
    const double zero = exact::ConvertUnits(32, eDegreeFahrenheit, eDegreeCelsius, true);
    EXPECT_TRUE(zero == 0.0 && !signbit(zero));
    EXPECT_EQ(beforeZero + 1, exact::FallbackConversions());
    EXPECT_EQ(0u, exact::UndecidedPiRoundings());
}

}  // namespace

namespace {

// The scalar fast path picks the plain ratio for two units the direct table
// calls generic and never reads their exact offsets: every generic unit must
// have none. And a temperature's integer map must be what its rationals say:
// degree Celsius to degree Fahrenheit is (x * 9 + 160) / 5, unreduced.
TEST(ExactValues, GenericUnitsHaveNoExactOffset) {
    for (const catalogue::EvaluatedUnit& unit : catalogue::kEvaluatedUnits) {
        if (EntryOf(unit.code).Kind() == kGeneric) {
            EXPECT_EQ(0.0, exact::ExactDetailOf(unit.code).offsetHigh) << std::hex << unit.code;
        }
    }
    exact::IntegerMap map;
    ASSERT_TRUE(exact::IntegerMapOf(eDegreeCelsius, eDegreeFahrenheit, true, map));
    EXPECT_EQ(map.a * 160, map.b * 9);
    EXPECT_EQ(map.a * 5, map.c * 9);
}

}  // namespace

namespace {

// The kernels without fused operations (what a processor without them, or
// WebAssembly, runs) against the big-number conversion, over every pair of a
// few groups and values with ties among them: the oracle only reaches the
// kernels this processor chooses.
TEST(ExactValues, BaselineKernelsRoundAsTheBigNumbers) {
    const int groups[] = {GroupCodeOf(eFoot), GroupCodeOf(eDegreeCelsius), GroupCodeOf(eKilogram),
                          GroupCodeOf(eLiter)};
    std::vector<double> values = {0.0,  -0.0,  1.0, 3.0,    5.5,   -40.0,  98.6,
                                  1.37, 100.0, 0.1, 1e-300, 1e300, 5e-324, 1.0 + 0x1p-52};
    for (int i = 0; i < 64; ++i)
        values.push_back(1.0 + 0.37 * i);
    for (int i = 1; i < 400; i += 7)
        values.push_back(i / 256.0);
    int compared = 0;
    for (const catalogue::EvaluatedUnit& a : catalogue::kEvaluatedUnits) {
        for (const catalogue::EvaluatedUnit& b : catalogue::kEvaluatedUnits) {
            const int group = GroupCodeOf(a.code);
            if (group != GroupCodeOf(b.code) || a.code == b.code ||
                std::find(std::begin(groups), std::end(groups), group) == std::end(groups))
                continue;
            const bool linear = exact::ExactDetailOf(a.code).offsetHigh != 0.0 ||
                                exact::ExactDetailOf(b.code).offsetHigh != 0.0;
            for (double x : values) {
                double got = 0.0;
                ASSERT_EQ(eOk, exact::BaselineConvert(x, a.code, got, b.code));
                const double want =
                    exact::ConvertExactly(x, exact::SideOf(a.code), exact::SideOf(b.code), linear);
                ASSERT_EQ(exact::BitsOf(want), exact::BitsOf(got))
                    << std::hex << a.code << " -> " << b.code << ": " << x;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 10000);
}

}  // namespace

namespace {

// The array loops of both kernel sets against the big-number conversion,
// each hard value alone among easy ones at another place of its chunk (so
// that no other value's fallback covers it), out of place and in place:
// ties and their neighbours (mile to metre is 201168/125 = 12573 * 16 /
// 125: x = 125 t, t odd, makes y = t * 12573 * 16, a tie where t * 12573 has
// 54 bits), zeros, subnormals, infinities and NaN, and a value
// whose product with the ratio's low part overflows (astronomical unit to
// yoctometre, whose low part is large and negative) with no fallback of
// its neighbours to hide a wrong-signed infinity.
TEST(ExactValues, ArrayKernelsRoundAsTheBigNumbers) {
    const std::vector<double> hard = {0.0,
                                      -0.0,
                                      5e-324,
                                      1e-310,
                                      INFINITY,
                                      -INFINITY,
                                      NAN,
                                      -3.6955298442519276e300,
                                      1.7976931348623157e308,
                                      89549026234375.0,
                                      89549026234625.0,
                                      89549026234375.015625,
                                      3.0 * 125.0,
                                      1.0 + 0x1p-52,
                                      5.5,
                                      0.1,
                                      -40.0,
                                      1e-300,
                                      1e300};
    const int pairs[][2] = {
        {eMile, eMeter}, {eMeter, eMile},     {eFoot, eMeter},  {eAstronomicalUnit, eYoctoMeter},
        {eYard, eInch},  {eKilogram, ePound}, {eLiter, eGallon}};
    const exact::ArrayKernels* sets[] = {&exact::BaselineArrayKernels(),
                                         &exact::ChosenArrayKernels()};
    const size_t stride = 16;
    int compared = 0;
    for (const exact::ArrayKernels* kernels : sets) {
        for (const auto& pair : pairs) {
            const exact::ExactSide& from = exact::SideOf(pair[0]);
            const exact::ExactSide& to = exact::SideOf(pair[1]);
            std::vector<double> values(stride * hard.size() + 3, 1.0);
            for (size_t i = 0; i < hard.size(); ++i)
                values[stride * i + i % stride] = hard[i];
            std::vector<double> want(values.size());
            for (size_t i = 0; i < values.size(); ++i)
                want[i] = exact::ConvertExactly(values[i], from, to, false);
            std::vector<double> out(values.size(), 7.0);
            exact::ConvertUnitsArrayWith(*kernels, values.data(), pair[0], out.data(), pair[1],
                                         values.size(), true);
            std::vector<double> inPlace = values;
            exact::ConvertUnitsArrayWith(*kernels, inPlace.data(), pair[0], inPlace.data(), pair[1],
                                         inPlace.size(), true);
            for (size_t i = 0; i < values.size(); ++i) {
                ASSERT_EQ(exact::BitsOf(want[i]), exact::BitsOf(out[i]))
                    << std::hex << pair[0] << " -> " << pair[1] << ": " << values[i]
                    << (kernels == sets[0] ? " (baseline)" : " (chosen)");
                ASSERT_EQ(exact::BitsOf(want[i]), exact::BitsOf(inPlace[i]))
                    << std::hex << pair[0] << " -> " << pair[1] << ": " << values[i] << " in place";
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 4000);
    // The ties above are ones the loops had to leave to the fallback.
    const double tie = 89549026234375.0;
    const exact::Ratio ratio =
        exact::RatioOf(exact::ExactEntryOf(eMile), exact::ExactEntryOf(eMeter));
    double fast = 0.0;
    EXPECT_FALSE(exact::ProductDecided(tie, ratio, fast));
}

}  // namespace
