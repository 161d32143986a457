// Rounding to a step, and the floating-point tests and wrappers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <tivolen/units/MathUtilities.h>

namespace {

using tivolen::platform::core::units::MathUtilities;
// Checks `_round` in its step form and its int form, then the finite and NaN tests and the thin
// wrappers over the standard maths functions. Most cases sit in tables whose rows hold the input
// and the expected answer, and a trace names the row that fails. Comparisons are exact, with no
// tolerance, so a change of even the last bit of a result shows up.
typedef MathUtilities M;

struct StepCase {
    double value;
    double step;
    M::RoundingType type;
    double expected;
};

// The value is divided by the step, the quotient rounded and the result multiplied by the step
// again. 7.3 / 0.5 is 14.6, which goes up to 15 and gives 7.5. With a step of -0.5 the quotient is
// -14.6, up is -14, and the answer is 7.0, below the value.
TEST(MathUtilities, RoundToStep) {
    const StepCase cases[] = {
        {7.3, 0.5, M::eRoundNearest, 7.5},
        {7.3, 0.5, M::eRoundUp, 7.5},
        {7.3, 0.5, M::eRoundDown, 7.0},
        {1.25, 0.5, M::eRoundNearest, 1.5},  // halves go towards +infinity
        {-1.25, 0.5, M::eRoundNearest, -1.0},
        {10.0, 3.0, M::eRoundNearest, 9.0},
        {11.0, 3.0, M::eRoundNearest, 12.0},
        {0.3, 0.1, M::eRoundNearest, 0.30000000000000004},  // multiplied back
        {7.3, -0.5, M::eRoundUp, 7.0},                      // the rounding applies to the quotient
        {7.3, -0.5, M::eRoundDown, 7.5},
        {4.0, 2.0, M::eRoundNearest, 4.0},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " step " << c.step << " type " << c.type);
        EXPECT_EQ(c.expected, M::_round(c.value, c.step, c.type));
    }
}

TEST(MathUtilities, NearestHalfBelowZeroIsNegativeZero) {
    const double r = M::_round(-0.5, 1.0, M::eRoundNearest);
    EXPECT_EQ(0.0, r);
    // -0.0 compares equal to 0.0, so the line above cannot tell them apart; only the sign bit
    // does.
    EXPECT_TRUE(std::signbit(r));
}

TEST(MathUtilities, ZeroStepAnswersTheValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The cast 7 is no named rounding type: with a zero step the type must make no difference,
    // known or not.
    const M::RoundingType types[] = {M::eRoundNearest, M::eRoundUp, M::eRoundDown,
                                     static_cast<M::RoundingType>(7)};
    for (M::RoundingType t : types) {
        EXPECT_EQ(2.7, M::_round(2.7, 0.0, t));
        EXPECT_EQ(-2.7, M::_round(-2.7, -0.0, t));
        // NaN is unequal even to itself, so this case needs isnan.
        EXPECT_TRUE(std::isnan(M::_round(nan, 0.0, t)));
    }
}

TEST(MathUtilities, UnknownRoundingTypeAnswersTheQuotient) {
    // 7.3 / 0.5 is 14.6, and it comes back neither rounded nor multiplied by the step.
    EXPECT_EQ(14.6, M::_round(7.3, 0.5, static_cast<M::RoundingType>(3)));
}

struct IntCase {
    double value;
    int expected;
};

TEST(MathUtilities, RoundToInt) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Halves go towards +infinity here too, so -2.5 gives -2. 2147483647.5 would round to
    // 2147483648, one past the int maximum, and so counts as out of range.
    const IntCase cases[] = {
        {2.5, 3},
        {-2.5, -2},
        {-2.6, -3},
        {2.4, 2},
        {0.5, 1},
        {-0.5, 0},
        {2147483647.0, 2147483647},
        {-2147483648.0, -2147483647 - 1},
        // Out of range or not a number: the int minimum, never undefined behaviour.
        {3.0e9, -2147483647 - 1},
        {-3.0e9, -2147483647 - 1},
        {2147483647.5, -2147483647 - 1},
        {nan, -2147483647 - 1},
        {inf, -2147483647 - 1},
        {-inf, -2147483647 - 1},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.expected, M::_round(c.value));
    }
}

TEST(MathUtilities, Tests) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(M::_isFinite(inf));
    EXPECT_FALSE(M::_isFinite(-inf));
    EXPECT_FALSE(M::_isFinite(nan));
    EXPECT_TRUE(M::_isFinite(std::numeric_limits<double>::max()));
    EXPECT_TRUE(M::_isNaN(nan));
    EXPECT_FALSE(M::_isNaN(inf));
}

TEST(MathUtilities, Wrappers) {
    EXPECT_EQ(1048576.0, M::_pow(1024.0, 2.0));
    // 1024^8 is 2^80, which a double holds exactly, so equality is a fair demand.
    EXPECT_EQ(std::ldexp(1.0, 80), M::_pow(1024.0, 8.0));
    EXPECT_EQ(3.0, M::_sqrt(9.0));
    EXPECT_EQ(2.5, M::_fabs(-2.5));
    EXPECT_EQ(std::sin(0.5), M::_sin(0.5));
    EXPECT_EQ(std::cos(0.5), M::_cos(0.5));
    EXPECT_EQ(std::tan(0.5), M::_tan(0.5));
}

}  // namespace
