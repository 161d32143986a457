// The two converter kinds on their own: conversion through the SI value, the
// tag guard, factors, clones and the product and quotient operators.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <typeinfo>

#include <tivolen/units/Units.h>

namespace {

using namespace tivolen::platform::core::units;

// Exercises converters built by hand, without the registry. A generic converter has a tag and a
// factor; a linear one adds an offset, and the SI value is value * factor + offset. Converting
// between two units runs the source towards SI and then the target away from it, and the tags must
// agree. Expected doubles are compared exactly, so the order of the floating-point operations
// matters as much as the formula. Results start from a sentinel such as -1.0, which shows whether
// a refused call wrote anything.
typedef Quantity<1, 0, 0, 0, 0, 0, 0> Length;
typedef Quantity<0, 0, 1, 0, 0, 0, 0> Time;
typedef Quantity<0, 0, 0, 0, 1, 0, 0> Temperature;

const DimTag kLengthTag = {1, 0, 0, 0, 0, 0, 0};
const DimTag kNoDimension = {0, 0, 0, 0, 0, 0, 0};
const DimTag kTemperatureTag = {0, 0, 0, 0, 1, 0, 0};

// A small fixture of the catalogue's own converters.
struct Units {
    GenericConverter meter{Length(1.0)};
    GenericConverter foot{Length(0.3048)};
    // The division is left in the code because its rounded result, 0.025400000000000002, is not
    // the double nearest to 0.0254.
    GenericConverter inch{0.3048 / 12, kLengthTag};
    GenericConverter second{Time(1.0)};
    GenericConverter kelvin{Temperature(1.0)};
    GenericConverter rankine{Temperature(0.5555555555555556)};
    LinearConverter celsius{Temperature(1.0), Temperature(273.15)};
    // The offset is the SI value of zero on the unit's own scale: 0 F is about 255.372 K, just as
    // 0 C is 273.15 K.
    LinearConverter fahrenheit{Temperature(0.5555555555555556), Temperature(255.3722222222222)};
};

struct ConversionCase {
    const char* what;
    const UnitConverter* from;
    const UnitConverter* to;
    double value;
    double expected;
};

TEST(Converters, UnitToUnitGoesThroughTheSiValue) {
    const Units u;
    // 212 F becomes 212 * 0.5555555555555556 + 255.3722222222222, about 373.15 K, and taking off
    // 273.15 leaves 100. The reverse direction ends at 211.99999999999997, since each step rounds;
    // the expected value records that.
    const ConversionCase cases[] = {
        {"12 ft to m", &u.foot, &u.meter, 12.0, 3.6576000000000004},
        {"1 ft to in", &u.foot, &u.inch, 1.0, 12.0},
        {"212 F to C", &u.fahrenheit, &u.celsius, 212.0, 100.0},
        {"32 F to C", &u.fahrenheit, &u.celsius, 32.0, 0.0},
        {"25 C to K", &u.celsius, &u.kelvin, 25.0, 298.15},
        {"0 K to C", &u.kelvin, &u.celsius, 0.0, -273.15},
        {"100 C to F", &u.celsius, &u.fahrenheit, 100.0, 211.99999999999997},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.what);
        double r = -1.0;
        EXPECT_EQ(eOk, c.from->ConvertFrom(c.value, r, c.to));
        EXPECT_EQ(c.expected, r);
    }
}

TEST(Converters, TagMismatchLeavesTheSiValueInTheResult) {
    const Units u;
    double r = -1.0;
    EXPECT_EQ(eIncompatibleUnits, u.foot.ConvertFrom(12.0, r, &u.second));
    // The conversion to SI has already been written when the tags are found to differ, so r holds
    // 12 ft in metres. A caller must look at the returned code before using the result.
    EXPECT_EQ(3.6576000000000004, r);
}

TEST(Converters, NullTargetIsRefusedWithoutWriting) {
    const Units u;
    double r = -1.0;
    EXPECT_EQ(eIncompatibleUnits, u.foot.ConvertFrom(12.0, r, nullptr));
    // Unlike a mismatched target, a null one is refused before the SI value is stored.
    EXPECT_EQ(-1.0, r);
    EXPECT_EQ(eIncompatibleUnits, u.celsius.ConvertFrom(12.0, r, nullptr));
    EXPECT_EQ(-1.0, r);
}

TEST(Converters, WrongTagLeavesTheResultUntouched) {
    const Units u;
    const UnitConverter* all[] = {&u.foot, &u.celsius};
    for (const UnitConverter* c : all) {
        double r = -1.0;
        // These overloads work against a tag instead of a second converter. They compare it before
        // computing, for both converter kinds, so nothing is written in either direction.
        EXPECT_EQ(eIncompatibleUnits, c->ConvertTo(1.0, kNoDimension, r));
        EXPECT_EQ(eIncompatibleUnits, c->ConvertFrom(1.0, r, kNoDimension));
        EXPECT_EQ(-1.0, r);
    }
    double r = -1.0;
    EXPECT_EQ(eOk, u.celsius.ConvertFrom(1.0, r, kTemperatureTag));
    EXPECT_EQ(274.15, r);
    EXPECT_EQ(eOk, u.celsius.ConvertTo(274.15, kTemperatureTag, r));
    EXPECT_EQ(1.0000000000000000, r);
}

TEST(Converters, ScaleIsDimensionless) {
    // A converter built from a number alone has the all-zero tag and so refuses a length. Towards
    // the unit it divides: 10 / 5 gives 2.
    const GenericConverter five(5.0);
    double r = -1.0;
    EXPECT_EQ(eIncompatibleUnits, five.ConvertTo(10.0, kLengthTag, r));
    EXPECT_EQ(-1.0, r);
    EXPECT_EQ(eOk, five.ConvertTo(10.0, kNoDimension, r));
    EXPECT_EQ(2.0, r);
}

struct FactorCase {
    const char* what;
    const UnitConverter* from;
    const UnitConverter* to;
    ErrorCode code;
    double factor;  // expected, or the untouched sentinel on failure
};

TEST(Converters, FactorsExistOnlyBetweenSameKindsAndZeros) {
    const Units u;
    const double kUntouched = -7.0;
    // The factor is the source's divided by the target's, so m to ft is 1 / 0.3048. Kelvin and
    // Celsius share a tag but still fail, because a single factor cannot express the shift between
    // their zeros. Failures here answer eFailed, not the eIncompatibleUnits of a conversion.
    const FactorCase cases[] = {
        {"ft to m", &u.foot, &u.meter, eOk, 0.3048},
        {"m to ft", &u.meter, &u.foot, eOk, 3.280839895013123},
        {"K to R", &u.kelvin, &u.rankine, eOk, 1.7999999999999998},
        {"C to C", &u.celsius, &u.celsius, eOk, 1.0},
        {"K to C: different kinds", &u.kelvin, &u.celsius, eFailed, kUntouched},
        {"C to K: different kinds", &u.celsius, &u.kelvin, eFailed, kUntouched},
        {"C to F: different zeros", &u.celsius, &u.fahrenheit, eFailed, kUntouched},
        {"ft to s: different tags", &u.foot, &u.second, eFailed, kUntouched},
        {"ft to null", &u.foot, nullptr, eFailed, kUntouched},
        {"C to null", &u.celsius, nullptr, eFailed, kUntouched},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(c.what);
        double f = kUntouched;
        EXPECT_EQ(c.code, c.from->GetFactor(c.to, f));
        EXPECT_EQ(c.factor, f);
    }
}

TEST(Converters, NanOffsetNeverMatches) {
    // NaN compares unequal even to itself, so the check for equal offsets fails although both
    // sides are the same object.
    const LinearConverter odd(Temperature(1.0),
                              Temperature(std::numeric_limits<double>::quiet_NaN()));
    double f = -7.0;
    EXPECT_EQ(eFailed, odd.GetFactor(&odd, f));
    EXPECT_EQ(-7.0, f);
}

TEST(Converters, ZeroFactorIsNotValidated) {
    // The constructor accepts a zero factor and the calls still answer eOk; dividing by it gives
    // infinity, so the returned code alone does not tell that a result is finite.
    const GenericConverter zero(0.0, kLengthTag);
    const Units u;
    double r = 0.0;
    EXPECT_EQ(eOk, zero.ConvertTo(1.0, kLengthTag, r));
    EXPECT_TRUE(std::isinf(r));
    double f = 0.0;
    EXPECT_EQ(eOk, u.meter.GetFactor(&zero, f));
    EXPECT_TRUE(std::isinf(f));
}

TEST(Converters, ClonesKeepTheirClassAndNumbers) {
    const Units u;
    // The caller owns the clone, hence the unique_ptr. Its static type is the concrete class, and
    // typeid on the object confirms the dynamic one.
    std::unique_ptr<LinearConverter> c(u.fahrenheit.Clone());
    EXPECT_EQ(typeid(LinearConverter), typeid(*c));
    EXPECT_TRUE(TagEqual(kTemperatureTag, c->GetDimTag()));
    double f = 0.0;
    EXPECT_EQ(eOk, c->GetFactor(&u.fahrenheit, f));
    EXPECT_EQ(1.0, f);
    double r = 0.0;
    EXPECT_EQ(eOk, c->ConvertFrom(212.0, r, &u.celsius));
    EXPECT_EQ(100.0, r);
    // Destroying the clone first and then using the original shows that the two share no storage.
    c.reset();
    // The original outlives its clone.
    EXPECT_EQ(eOk, u.fahrenheit.ConvertFrom(32.0, r, &u.celsius));
    EXPECT_EQ(0.0, r);

    std::unique_ptr<GenericConverter> g(u.foot.Clone());
    EXPECT_EQ(typeid(GenericConverter), typeid(*g));
    EXPECT_EQ(eOk, g->GetFactor(&u.meter, f));
    EXPECT_EQ(0.3048, f);
}

TEST(Converters, CopiesAndAssignmentCopyTagAndNumbers) {
    const Units u;
    // Starts without a dimension, so a factor towards the metre can succeed only if the assignment
    // replaced the tag as well as the number.
    GenericConverter g(1.0);
    g = u.foot;
    double f = 0.0;
    EXPECT_EQ(eOk, g.GetFactor(&u.meter, f));
    EXPECT_EQ(0.3048, f);
    LinearConverter l(u.celsius);
    l = u.fahrenheit;
    // A factor between linear converters needs equal offsets, so this success proves that the
    // Celsius offset was overwritten too.
    EXPECT_EQ(eOk, l.GetFactor(&u.fahrenheit, f));
    EXPECT_EQ(1.0, f);
}

TEST(Converters, ProductAndQuotient) {
    const Units u;
    // Division divides the factors and subtracts the tags: 1 / 2 gives 0.5 and 0 - 1 gives the
    // exponent -1. Multiplication below adds them, 1 + 1 for the area.
    const GenericConverter perLength = GenericConverter(1.0) / GenericConverter(2.0, kLengthTag);
    const DimTag minusLength = {-1, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(TagEqual(minusLength, perLength.GetDimTag()));
    double r = 0.0;
    EXPECT_EQ(eOk, perLength.ConvertFrom(1.0, r, minusLength));
    EXPECT_EQ(0.5, r);

    const GenericConverter area = u.meter * u.meter;
    const DimTag areaTag = {2, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(TagEqual(areaTag, area.GetDimTag()));

    // A number is a dimensionless scale: Inch = Foot / 12 keeps the quotient's rounding.
    const GenericConverter inch = u.foot / 12.0;
    EXPECT_TRUE(TagEqual(kLengthTag, inch.GetDimTag()));
    EXPECT_EQ(eOk, inch.ConvertFrom(1.0, r, kLengthTag));
    EXPECT_EQ(0.025400000000000002, r);

    // Grouping decides the last bit, exactly as written.
    const GenericConverter squareFoot = u.foot * u.foot;
    EXPECT_EQ(eOk, squareFoot.ConvertFrom(1.0, r, areaTag));
    EXPECT_EQ(0.09290304, r);
}

}  // namespace
