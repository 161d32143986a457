// Conversions and factors through the public UnitsConverter, as a host makes them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <tivolen/units/Units.h>

#include "CatalogueFacts.h"

namespace {

using namespace tivolen::platform::core::units;

// Holds the static conversion calls and the converter object to exact doubles, compared with ==
// and not within a tolerance. The static tests run tables of code pairs and check the error code
// along with what is left in the output. The object tests then follow the pair of codes that a
// converter keeps through construction, SetUnit, copying and failure. A pair of -1 codes is the
// unset state, in which Convert hands its value back.
const int kUnitless = 0x1001, kMeter = 0x2001, kInch = 0x2016, kFoot = 0x2017, kFt = 0x202017;
const int kKelvin = 0x2A001, kCelsius = 0x2A002, kFahrenheit = 0x2A003, kRankine = 0x2A004;
const int kSecond = 0x2C001, kBaud = 0x10001, kKilohertz = 0x19002;
const int kAcre = 0x3005, kSquareFoot = 0x3003;

// For a row that fails, expected is what the call must leave in the output. Those rows hold 0.0,
// so an error has to clear the result and not merely report itself.
struct ConvertCase {
    double value;
    int from;
    int to;
    ErrorCode code;
    double expected;
};

// The odd last digits are deliberate: 12 * 0.3048 in doubles is 3.6576000000000004, and 100
// Celsius comes out as 211.99999999999997. Arithmetic that is equal on paper but rounds in another
// order can fail these rows.
TEST(Convert, StaticConversions) {
    const ConvertCase cases[] = {
        {12.0, kFoot, kMeter, eOk, 3.6576000000000004},
        {1.0, kFt, kMeter, eOk, 0.3048},  // symbol codes denote their type
        {1.0, kMeter, kFoot, eOk, 3.280839895013123},
        {1.0, kAcre, kSquareFoot, eOk, 43560.00000000001},
        {100.0, kCelsius, kFahrenheit, eOk, 211.99999999999997},
        {212.0, kFahrenheit, kCelsius, eOk, 100.0},
        {32.0, kFahrenheit, kCelsius, eOk, 0.0},
        {0.0, kCelsius, kKelvin, eOk, 273.15},
        {1.0, kKilohertz, kBaud, eOk, 1000.0},  // different groups, same tag
        {2.5, kUnitless, kMeter, eOk, 2.5},     // unitless passes through
        {2.5, kMeter, kUnitless, eOk, 2.5},
        {5.0, 0x123, 0x123, eOk, 5.0},  // equal codes pass through unlooked-up
        {5.0, -1, -1, eOk, 5.0},
        {5.0, 0x202017, 0x302017, eOk, 5.0},
        {1.0, kMeter, kSecond, eIncompatibleUnits, 0.0},
        {5.0, 0x2000, kMeter, eIncompatibleUnits, 0.0},  // a group code is no unit
        {5.0, kMeter, TVU_FACTS_LENGTH_PAST_LAST_UNIT, eIncompatibleUnits, 0.0},
        {5.0, -1, kMeter, eIncompatibleUnits, 0.0},
        {5.0, (TVU_FACTS_PAST_LAST_GROUP + 1), kMeter, eIncompatibleUnits, 0.0},
    };
    for (const ConvertCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.value << " from 0x" << std::hex << c.from << " to 0x" << c.to);
        // No row expects -99, so a call that never writes its output fails here, whether it
        // reports success or an error.
        double r = -99.0;
        EXPECT_EQ(c.code, UnitsConverter::Convert(c.value, c.from, r, c.to));
        EXPECT_EQ(c.expected, r);
    }
}

// With the last argument false, unitless to meter is refused and the result zeroed. Unitless to
// unitless still succeeds, since equal codes need no pass-through.
TEST(Convert, UnitlessPassThroughCanBeTurnedOff) {
    double r = -99.0;
    EXPECT_EQ(eIncompatibleUnits, UnitsConverter::Convert(2.5, kUnitless, r, kMeter, false));
    EXPECT_EQ(0.0, r);
    EXPECT_EQ(eOk, UnitsConverter::Convert(2.5, kUnitless, r, kUnitless, false));
    EXPECT_EQ(2.5, r);
}

TEST(Convert, NonFiniteValuesFollowTheArithmetic) {
    const double inf = std::numeric_limits<double>::infinity();
    double r = 0.0;
    EXPECT_EQ(eOk, UnitsConverter::Convert(inf, kFoot, r, kMeter));
    EXPECT_EQ(inf, r);
    EXPECT_EQ(eOk,
              UnitsConverter::Convert(std::numeric_limits<double>::quiet_NaN(), kFoot, r, kMeter));
    // NaN compares unequal to itself, so EXPECT_EQ could not be used for this result.
    EXPECT_TRUE(std::isnan(r));
}

// Factor returns no error code. An expected 0.0 therefore stands for "no single factor links these
// codes".
struct FactorCase {
    int from;
    int to;
    double expected;
};

// Equal codes are not enough for a factor of 1: 0x123 with itself gives 1.0, but -1 with itself
// gives 0.0, although Convert passes a value through for both pairs. The inch row expects
// 0.08333333333333334, which is not the double nearest to 1/12.
TEST(Factor, StaticFactors) {
    const FactorCase cases[] = {
        {kFoot, kMeter, 0.3048},
        {kInch, kFoot, 0.08333333333333334},
        {kKelvin, kRankine, 1.7999999999999998},
        {kCelsius, kFahrenheit, 0.0},  // different zero points
        {kKelvin, kCelsius, 0.0},      // a generic and a linear unit
        {kCelsius, kCelsius, 1.0},
        {kFt, kFoot, 1.0},
        {-1, kMeter, 0.0},
        {-1, -1, 0.0},
        {0x123, 0x123, 1.0},
        {kUnitless, kMeter, 0.0},  // no unitless pass-through for factors
        {kMeter, kSecond, 0.0},
        {kMeter, TVU_FACTS_LENGTH_PAST_LAST_UNIT, 0.0},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.from << " " << c.to);
        EXPECT_EQ(c.expected, UnitsConverter::Factor(c.from, c.to));
    }
}

TEST(ConverterObject, DefaultIsUnset) {
    const UnitsConverter c;
    // Starting from 0 proves that the -1 values below were written by GetUnit.
    int from = 0, to = 0;
    c.GetUnit(&from, &to);
    EXPECT_EQ(-1, from);
    EXPECT_EQ(-1, to);
    EXPECT_EQ(7.0, c.Convert(7.0));
    EXPECT_EQ(0.0, c.Factor());
    c.GetUnit(nullptr, nullptr);  // skipped, no crash
}

// A constructor has no error code to return, so a host learns of the refused pair by reading the
// codes back as -1.
TEST(ConverterObject, FailedValidationLeavesItUnset) {
    const UnitsConverter c(kMeter, kSecond);
    int from = 0, to = 0;
    c.GetUnit(&from, &to);
    EXPECT_EQ(-1, from);
    EXPECT_EQ(-1, to);
}

TEST(ConverterObject, ZeroKeepsTheCurrentCode) {
    UnitsConverter c(kFoot, kMeter);
    EXPECT_EQ(0.3048, c.Convert(1.0));
    EXPECT_EQ(eOk, c.SetUnit(0, kInch));
    int from = 0, to = 0;
    c.GetUnit(&from, &to);
    EXPECT_EQ(kFoot, from);
    EXPECT_EQ(kInch, to);
    EXPECT_EQ(12.0, c.Convert(1.0));
    EXPECT_EQ(12.0, c.Factor());
}

TEST(ConverterObject, SetUnitFailureUnsets) {
    UnitsConverter unset;
    // The target stays -1, which denotes no unit.
    EXPECT_EQ(eIncompatibleUnits, unset.SetUnit(kMeter, 0));
    UnitsConverter c(kFoot, kMeter);
    // The 0 keeps meter as the target, and second to meter is incompatible. Both codes are then
    // lost: the object does not fall back to its earlier foot to meter pair.
    EXPECT_EQ(eIncompatibleUnits, c.SetUnit(kSecond, 0));
    int from = 0, to = 0;
    c.GetUnit(&from, &to);
    EXPECT_EQ(-1, from);
    EXPECT_EQ(-1, to);
    EXPECT_EQ(0.5, c.Convert(0.5));  // unset again: the value passes through
}

TEST(ConverterObject, CopiesCarryBothCodes) {
    const UnitsConverter a(kFahrenheit, kCelsius);
    UnitsConverter b;
    // The codes travel through an assignment and then a copy construction, so both paths must
    // carry them for 212 to come out as 100.
    b = a;
    const UnitsConverter c(b);
    EXPECT_EQ(100.0, c.Convert(212.0));
    int from = 0, to = 0;
    c.GetUnit(&from, &to);
    EXPECT_EQ(kFahrenheit, from);
    EXPECT_EQ(kCelsius, to);
}

TEST(ConverterObject, SymbolCodesAreStoredUnchanged) {
    const UnitsConverter c(kFt, kMeter);
    int from = 0;
    // GetUnit takes a null for either side on its own, so a caller can ask for just one code.
    c.GetUnit(&from, nullptr);
    EXPECT_EQ(kFt, from);
    EXPECT_EQ(3.6576000000000004, c.Convert(12.0));
}

}  // namespace
