// Levels against published values, between levels of one quantity, and the
// refusals with their reasons.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

namespace {

// Converts between logarithmic levels and linear units, and between levels of one quantity,
// against a table of known values. A second table lists conversions that must be refused, each
// with the problem expected from the call that explains it. The remaining tests go to a linear
// unit and back, and check that the ordinary expression parser does not take level words.
struct Published {
    double value;
    const char* from;
    const char* to;
    double expected;
    double tolerance;  // 0: exactly
};

// Power levels divide by 10 and field levels by 20: 30 dBm is 10^(30/10) mW, or 1 W, while 20 dBµV
// is 10^(20/20), or 10 µV. 0 dBu is the square root of 0.6 V.
const Published kPublished[] = {
    {0.0, "dBm", "mW", 1.0, 0.0},
    {30.0, "dBm", "W", 1.0, 0.0},
    {-30.0, "dBm", "\xC2\xB5W", 1.0, 1e-15},
    {0.0, "dBW", "W", 1.0, 0.0},
    {30.0, "dBm", "dBW", 0.0, 0.0},
    {0.0, "dBW", "dBm", 30.0, 0.0},
    {60.0, "dBk", "dBW", 90.0, 0.0},
    {20.0, "dB\xC2\xB5V", "\xC2\xB5V", 10.0, 0.0},
    {20.0, "dBuV", "\xC2\xB5V", 10.0, 0.0},
    {120.0, "dB\xC2\xB5V", "dBV", 0.0, 1e-12},
    {0.0, "dBV", "V", 1.0, 0.0},
    {6.0, "dBV", "V", 1.9952623149688795, 1e-15},
    {0.0, "dBu", "V", 0.7745966692414834, 0.0},
    {94.0, "dB SPL", "Pa", 1.0, 0.003},  // 94 dB SPL is about 1 Pa
    {94.0, "dBSPL", "Pa", 1.0023744672545452, 1e-15},
    {1.0, "W", "dBm", 30.0, 0.0},
    {1e-3, "W", "dBW", -30.0, 0.0},
    {1.0, "Pa", "dB SPL", 93.979400086720375, 1e-12},
    {1.0, "Np", "dB", 8.685889638065035, 1e-14},  // 20 / ln 10
    {1.0, "bel", "dB", 10.0, 0.0},
    {10.0, "dB", "bel", 1.0, 0.0},
    {1.0, "neper", "Np", 1.0, 0.0},
};

TEST(Levels, PublishedValues) {
    for (const Published& p : kPublished) {
        double result = -1.0;
        ASSERT_EQ(tvu_convert_level(p.value, p.from, p.to, &result), TVU_OK)
            << p.value << " " << p.from << " " << p.to;
        if (p.tolerance == 0.0)
            EXPECT_EQ(result, p.expected) << p.value << " " << p.from << " " << p.to;
        else
            EXPECT_NEAR(result, p.expected, p.tolerance) << p.from << " " << p.to;
    }
}

TEST(Levels, RoundTrips) {
    // 7.5 and its multiples are exact in binary, so the loop does reach 60 and covers 17 levels.
    for (double level = -60.0; level <= 60.0; level += 7.5) {
        double linear = 0.0;
        double back = 0.0;
        ASSERT_EQ(tvu_convert_level(level, "dBm", "W", &linear), TVU_OK);
        ASSERT_EQ(tvu_convert_level(linear, "W", "dBm", &back), TVU_OK);
        // The power and the logarithm each round, so the way back is only close, not exact.
        EXPECT_NEAR(back, level, 1e-12);
    }
}

struct Refused {
    double value;
    const char* from;
    const char* to;
    int problem;
};

// 1e6 dBm would be 10^100000 mW, far beyond a double, hence "not finite". The same level in dBW is
// refused even towards dBm, where the answer itself would fit. A linear value must be above 0
// because it has no logarithm otherwise.
const Refused kRefused[] = {
    {1.0, "dBm/Hz", "W", TVU_LEVEL_ARITHMETIC},    {1.0, "W", "dBm*m", TVU_LEVEL_ARITHMETIC},
    {1.0, "dB^2", "1", TVU_LEVEL_ARITHMETIC},      {1.0, "m", "ft", TVU_LEVEL_NO_LEVEL},
    {1.0, "dBm", "xyzzy", TVU_LEVEL_UNKNOWN_UNIT}, {1.0, "dBm", "V", TVU_LEVEL_OTHER_QUANTITY},
    {1.0, "dBm", "dBV", TVU_LEVEL_OTHER_QUANTITY}, {1.0, "dB", "dBm", TVU_LEVEL_NO_REFERENCE},
    {1.0, "dB", "1", TVU_LEVEL_RATIO_TO_LINEAR},   {0.0, "W", "dBm", TVU_LEVEL_NOT_POSITIVE},
    {-1.0, "W", "dBm", TVU_LEVEL_NOT_POSITIVE},    {NAN, "W", "dBm", TVU_LEVEL_NOT_POSITIVE},
    {INFINITY, "dBm", "W", TVU_LEVEL_NOT_FINITE},  {NAN, "dBm", "dBW", TVU_LEVEL_NOT_FINITE},
    {1e6, "dBm", "W", TVU_LEVEL_NOT_FINITE},       {1e6, "dBW", "dBm", TVU_LEVEL_NOT_FINITE},
    {1.0, nullptr, "W", TVU_LEVEL_NO_LEVEL},
};

TEST(Levels, RefusedWithAReason) {
    for (const Refused& r : kRefused) {
        double result = 5.0;
        EXPECT_EQ(tvu_convert_level(r.value, r.from, r.to, &result), TVU_FAILED) << r.to;
        EXPECT_EQ(result, 0.0);
        int problem = -1;
        char reason[256];
        // This call answers TVU_OK although the conversion is refused: it reports on the refusal
        // and does not share it.
        ASSERT_EQ(
            tvu_level_problem(r.value, r.from, r.to, &problem, reason, sizeof reason, nullptr),
            TVU_OK);
        // One row has a null unit, which may not be streamed as a text.
        EXPECT_EQ(problem, r.problem) << (r.from ? r.from : "null") << " " << r.to;
        EXPECT_GT(strlen(reason), 10u);
    }
    EXPECT_EQ(tvu_convert_level(1.0, "dBm", "W", nullptr), TVU_FAILED);
    int problem = -1;
    // Starts with a text so that the empty reason below must have been written.
    char reason[8] = "x";
    ASSERT_EQ(tvu_level_problem(30.0, "dBm", "W", &problem, reason, sizeof reason, nullptr),
              TVU_OK);
    EXPECT_EQ(problem, TVU_LEVEL_OK);
    EXPECT_STREQ(reason, "");
}

TEST(Levels, NeverInsideAnExpression) {
    tvu_unit_expression e;
    size_t offset = 0;
    EXPECT_EQ(tvu_parse_unit("W/dBm", &e, &offset), TVU_FAILED);
    // The offset counts from 0 and points at the level word, after "W/".
    EXPECT_EQ(offset, 2u);
    EXPECT_EQ(tvu_parse_unit("dB", &e, &offset), TVU_FAILED);
    // "B" stays the catalogue's byte.
    EXPECT_EQ(tvu_parse_unit("B", &e, &offset), TVU_OK);
    using tivolen::platform::core::units::UnitLevels;
    EXPECT_TRUE(UnitLevels::IsLevel("dBm"));
    // Only the bare word is a level; an expression that contains one is not.
    EXPECT_FALSE(UnitLevels::IsLevel("dBm/Hz"));
    double result = 0.0;
    UnitLevels::Problem problem = UnitLevels::eNoProblem;
    EXPECT_EQ(UnitLevels::Convert(30.0, "dBm", "W", result, problem),
              tivolen::platform::core::units::eOk);
    EXPECT_EQ(result, 1.0);
}

}  // namespace
