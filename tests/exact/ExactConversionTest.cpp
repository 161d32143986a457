// The exact path through the public C and C++ interfaces: the answers people
// ask about, the contract's unchanged beside them, the failure answers, the
// arrays' aliasing rules, expressions, differences and the exact values'
// texts.
#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

namespace {

using namespace tivolen::platform::core::units;
using namespace ksv::IDesignPropertyUnits;

struct Example {
    double value;
    int from;
    int to;
    double exact;
    double contract;
};

// Each example's exact answer, and the contract's bits, which stay.
const Example kExamples[] = {
    {1, eLiter, eMilliliter, 1000, 1000.0000000000001},
    {100, eDegreeCelsius, eDegreeFahrenheit, 212, 211.99999999999997},
    {-40, eDegreeCelsius, eDegreeFahrenheit, -40, -40.00000000000001},
    {5.5, eMilliMeter, eCentiMeter, 0.55, 0.5499999999999999},
    {1, eAcre, eSquareFoot, 43560, 43560.00000000001},
    {1, eGallon, eLiter, 3.785411784, 3.7854117840000003},
    {12, eFoot, eMeter, 3.6576, 3.6576000000000004},
    {0, eDegreeCelsius, eDegreeFahrenheit, 32, 31.999999999999986},
    {212, eDegreeFahrenheit, eDegreeCelsius, 100, 100},
};

TEST(ExactConversion, ExamplesAreExactAndTheContractIsUnchanged) {
    for (const Example& e : kExamples) {
        double exact = 0.0, contract = 0.0, cpp = 0.0;
        ASSERT_EQ(TVU_OK, tvu_convert_exact(e.value, e.from, e.to, &exact));
        ASSERT_EQ(TVU_OK, tvu_convert(e.value, e.from, e.to, &contract));
        ASSERT_EQ(eOk, ExactConverter::Convert(e.value, e.from, cpp, e.to));
        EXPECT_EQ(e.exact, exact) << std::hex << e.from << " -> " << e.to;
        EXPECT_EQ(e.exact, cpp);
        EXPECT_EQ(e.contract, contract) << std::hex << e.from << " -> " << e.to;
    }
}

TEST(ExactConversion, ExpressionsAndDifferences) {
    struct Case {
        double value;
        const char* from;
        const char* to;
        double exact;
    };
    const Case cases[] = {
        {1, "L", "mL", 1000},      {5.5, "mm", "cm", 0.55},  {3, "m/s", "km/h", 10.8},
        {1, "0.1*m", "m", 0.1},    {1, "ac", "ft^2", 43560}, {1, "ft/s", "m/s", 0.3048},
        {2, "kN/m^2", "Pa", 2000},
    };
    for (const Case& c : cases) {
        double result = 0.0;
        ASSERT_EQ(TVU_OK, tvu_convert_expression_exact(c.value, c.from, c.to, &result)) << c.from;
        EXPECT_EQ(c.exact, result) << c.from << " -> " << c.to;
    }
    // 10 DegF of difference is exactly 50/9 K, whose nearest double this is.
    double step = 0.0;
    ASSERT_EQ(TVU_OK, tvu_convert_difference_exact(10, "degreeF", "K", &step));
    EXPECT_EQ(5.555555555555555, step);
    ASSERT_EQ(eOk, ExactConverter::ConvertDifference(9, eDegreeFahrenheit, step, eDegreeKelvin));
    EXPECT_EQ(5.0, step);
}

TEST(ExactConversion, FailureAnswersAreTheContracts) {
    double result = 7.0;
    EXPECT_EQ(TVU_FAILED, tvu_convert_exact(1, eFoot, eMeter, nullptr));
    EXPECT_EQ(TVU_INCOMPATIBLE_UNITS, tvu_convert_exact(1, eFoot, eKilogram, &result));
    EXPECT_EQ(0.0, result);
    result = 7.0;
    EXPECT_EQ(TVU_INCOMPATIBLE_UNITS, tvu_convert_exact(1, 0x7FFFF, eMeter, &result));
    EXPECT_EQ(0.0, result);
    // Pass-throughs: the same unit type, and Unitless.
    ASSERT_EQ(TVU_OK, tvu_convert_exact(12.5, eZettaMeter, eZettaMeter, &result));
    EXPECT_EQ(12.5, result);
    ASSERT_EQ(TVU_OK, tvu_convert_exact(3.25, eUnitless, eDegreeFahrenheit, &result));
    EXPECT_EQ(3.25, result);
    // Texts that do not parse, and null texts.
    result = 7.0;
    EXPECT_EQ(TVU_FAILED, tvu_convert_expression_exact(1, "ft/", "m", &result));
    EXPECT_EQ(0.0, result);
    EXPECT_EQ(TVU_FAILED, tvu_convert_expression_exact(1, nullptr, "m", &result));
    EXPECT_EQ(TVU_INCOMPATIBLE_UNITS, tvu_convert_expression_exact(1, "ft", "s", &result));
    // An exact value too large to hold is refused, not computed for ever.
    std::string huge = "ft";
    for (int i = 0; i < 3000; ++i)
        huge += "*ft/in";
    EXPECT_EQ(TVU_FAILED, tvu_convert_expression_exact(1, huge.c_str(), "ft", &result));
    // NaN, infinities and zeros.
    ASSERT_EQ(TVU_OK, tvu_convert_exact(NAN, eFoot, eMeter, &result));
    EXPECT_TRUE(isnan(result));
    ASSERT_EQ(TVU_OK, tvu_convert_exact(-INFINITY, eDegreeCelsius, eDegreeFahrenheit, &result));
    EXPECT_EQ(-INFINITY, result);
    ASSERT_EQ(TVU_OK, tvu_convert_exact(-0.0, eFoot, eMeter, &result));
    EXPECT_TRUE(result == 0.0 && signbit(result));
    // An exact zero from the offsets is +0.
    ASSERT_EQ(TVU_OK, tvu_convert_exact(32, eDegreeFahrenheit, eDegreeCelsius, &result));
    EXPECT_TRUE(result == 0.0 && !signbit(result));
    // The double written -273.15 lies 2^-45.3 above -273.15, and the exact
    // path converts that double: its result is not zero, though the
    // contract's is.
    ASSERT_EQ(TVU_OK, tvu_convert_exact(-273.15, eDegreeCelsius, eDegreeKelvin, &result));
    EXPECT_EQ(2.2737367544323206e-14, result);
    ASSERT_EQ(TVU_OK, tvu_convert(-273.15, eDegreeCelsius, eDegreeKelvin, &result));
    EXPECT_EQ(0.0, result);
}

// A decimal typed by a person converts as the decimal it spells.
TEST(ExactConversion, DecimalTexts) {
    struct Case {
        const char* value;
        const char* from;
        const char* to;
        double exact;
    };
    const Case cases[] = {
        {"-273.15", "degC", "K", 0.0},  // the double -273.15 would give 2.27e-14
        {"98.6", "degreeF", "degC", 37.0}, {"0.1", "ft", "in", 1.2},
        {"+5.5", "mm", "cm", 0.55},        {"1e300", "1e-300*m", "m", 1.0},
        {"12", "Foot", "Meter", 3.6576},
    };
    for (const Case& c : cases) {
        double result = 7.0;
        ASSERT_EQ(TVU_OK, tvu_convert_decimal_exact(c.value, c.from, c.to, &result)) << c.value;
        EXPECT_EQ(c.exact, result) << c.value << " " << c.from;
    }
    double result = 7.0;
    ASSERT_EQ(TVU_OK, tvu_convert_decimal_difference_exact("10", "degreeF", "K", &result));
    EXPECT_EQ(5.555555555555555, result);
    for (const char* bad : {"", "1.2.3", "0x10", "inf", "1e", "12 ft", "--1"}) {
        result = 7.0;
        EXPECT_EQ(TVU_FAILED, tvu_convert_decimal_exact(bad, "ft", "m", &result)) << bad;
        EXPECT_EQ(0.0, result);
    }
    EXPECT_EQ(TVU_FAILED, tvu_convert_decimal_exact(nullptr, "ft", "m", &result));
    EXPECT_EQ(TVU_INCOMPATIBLE_UNITS, tvu_convert_decimal_exact("1", "ft", "s", &result));
}

// A text past the reader's limits (800 digits, an exponent within 800) is
// refused whether or not the pair's last decimal left its plan behind: zeros
// have no significant digits, and were once answered 0 after a plan.
TEST(ExactConversion, DecimalLimitsDoNotDependOnThePreviousCall) {
    const std::string zeros801 = "0." + std::string(800, '0');
    const std::string zeros800 = "0." + std::string(799, '0');
    struct Case {
        std::string value;
        int answer;
    };
    const Case cases[] = {
        {"0e900", TVU_FAILED},  {"-0e801", TVU_FAILED}, {"0e-999", TVU_FAILED},
        {zeros801, TVU_FAILED}, {"1e801", TVU_FAILED},  {"0e800", TVU_OK},
        {"-0e-800", TVU_OK},    {zeros800, TVU_OK},
    };
    for (const Case& c : cases) {
        double result = 7.0;
        ASSERT_EQ(TVU_OK, tvu_convert_decimal_exact("1", "in", "m", &result));  // another pair
        EXPECT_EQ(c.answer, tvu_convert_decimal_exact(c.value.c_str(), "ft", "m", &result))
            << c.value.substr(0, 12) << " with no plan";
        ASSERT_EQ(TVU_OK, tvu_convert_decimal_exact("1", "ft", "m", &result));  // this pair
        result = 7.0;
        EXPECT_EQ(c.answer, tvu_convert_decimal_exact(c.value.c_str(), "ft", "m", &result))
            << c.value.substr(0, 12) << " after the pair's plan";
        EXPECT_EQ(0.0, result);
    }
}

TEST(ExactConversion, ArraysGiveTheScalarAnswersInPlaceAndOverlapping) {
    std::vector<double> values;
    for (int i = 0; i < 1000; ++i)
        values.push_back(i * 0.1 - 37.5);
    // A ratio that is a double, one whose products are never midpoints, and
    // one whose products can be (each array loop of its own).
    const int pairs[][2] = {{eFoot, eInch}, {eFoot, eMeter}, {eMile, eMeter}};
    for (const auto& pair : pairs) {
        const int from = pair[0], to = pair[1];
        std::vector<double> expected(values.size());
        for (size_t i = 0; i < values.size(); ++i)
            ASSERT_EQ(TVU_OK, tvu_convert_exact(values[i], from, to, &expected[i]));
        std::vector<double> out(values.size());
        ASSERT_EQ(TVU_OK,
                  tvu_convert_exact_array(values.data(), from, out.data(), to, values.size()));
        EXPECT_EQ(expected, out) << std::hex << from << " -> " << to;
        std::vector<double> inPlace = values;
        ASSERT_EQ(TVU_OK, tvu_convert_exact_array(inPlace.data(), from, inPlace.data(), to,
                                                  inPlace.size()));
        EXPECT_EQ(expected, inPlace) << std::hex << from << " -> " << to;
        // Results one place after the values, and one before: each converts
        // the value that stood there.
        std::vector<double> shifted(values.size() + 1);
        std::copy(values.begin(), values.end(), shifted.begin());
        ASSERT_EQ(TVU_OK, tvu_convert_exact_array(shifted.data(), from, shifted.data() + 1, to,
                                                  values.size()));
        EXPECT_EQ(expected, std::vector<double>(shifted.begin() + 1, shifted.end()));
        std::copy(values.begin(), values.end(), shifted.begin() + 1);
        ASSERT_EQ(TVU_OK, tvu_convert_exact_array(shifted.data() + 1, from, shifted.data(), to,
                                                  values.size()));
        EXPECT_EQ(expected, std::vector<double>(shifted.begin(), shifted.end() - 1));
    }
    // Temperatures (offsets) and failures.
    const double temps[] = {100, -40, 0, 37};
    double f[4];
    ASSERT_EQ(TVU_OK, tvu_convert_exact_array(temps, eDegreeCelsius, f, eDegreeFahrenheit, 4));
    EXPECT_EQ(212, f[0]);
    EXPECT_EQ(-40, f[1]);
    EXPECT_EQ(32, f[2]);
    EXPECT_EQ(98.6, f[3]);
    EXPECT_EQ(TVU_INCOMPATIBLE_UNITS, tvu_convert_exact_array(temps, eFoot, f, eSecond, 4));
    EXPECT_EQ(0.0, f[0]);
    EXPECT_EQ(TVU_FAILED, tvu_convert_exact_array(nullptr, eFoot, f, eInch, 4));
    EXPECT_EQ(TVU_OK, tvu_convert_exact_array(nullptr, eFoot, nullptr, eInch, 0));
    ASSERT_EQ(TVU_OK, tvu_convert_expression_exact_array(temps, "degC", f, "degreeF", 4));
    EXPECT_EQ(98.6, f[3]);
    ASSERT_EQ(TVU_OK, tvu_convert_difference_exact_array(temps, "degC", f, "degreeF", 4));
    EXPECT_EQ(180, f[0]);
}

TEST(ExactConversion, ExactValuesAsText) {
    struct Case {
        int unit;
        const char* text;
    };
    const Case cases[] = {
        {eFoot, "factor 0.3048\noffset 0\nsource definition\n"},
        {eDegree, "factor pi/180\noffset 0\nsource definition\n"},
        {eDegreeFahrenheit,
         "factor 5/9\noffset 45967/180\nsource NIST SP 811 (2008), B.8: T/K = (t/°F + "
         "459.67)/1.8\n"},
        {eFathom,
         "factor 1.8288\noffset 0\nsource NIST HB 44 (2023), Appendix C: 1 fathom = 6 "
         "ft\n"},
    };
    for (const Case& c : cases) {
        size_t needed = 0;
        EXPECT_EQ(TVU_FAILED, tvu_unit_exact(c.unit, nullptr, 0, &needed));
        ASSERT_EQ(strlen(c.text) + 1, needed);
        std::vector<char> buffer(needed);
        EXPECT_EQ(TVU_FAILED, tvu_unit_exact(c.unit, buffer.data(), needed - 1, nullptr));
        ASSERT_EQ(TVU_OK, tvu_unit_exact(c.unit, buffer.data(), needed, &needed));
        EXPECT_STREQ(c.text, buffer.data());
    }
    size_t needed = 99;
    char small[4] = "abc";
    EXPECT_EQ(TVU_FAILED, tvu_unit_exact(0x7FFFF, small, sizeof small, &needed));
    EXPECT_EQ(0u, needed);
    EXPECT_STREQ("abc", small);
}

}  // namespace
