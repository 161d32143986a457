// Value fields and display profiles through the C interface, the exported
// C++ classes and the C++17 facade, as a host reaches them.
#include <math.h>
#include <string.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tivolen/units/DisplayProfile.h>
#include <tivolen/units/MathUtilities.h>
#include <tivolen/units/UnitsFacade.h>
#include <tivolen/units/ValueField.h>
#include <tivolen/units/tivolen_units.h>

#include "CatalogueFacts.h"

namespace {

namespace tu = tivolen::units;
using tivolen::platform::core::units::DisplayProfile;
using tivolen::platform::core::units::MathUtilities;
using tivolen::platform::core::units::ValueField;

// Unit codes nest. 0x802016 carries 0x2016, the code of kInch, in its low digits, and 0x408002 and
// 0x508002 both carry 0x8002, kDegree. A field given as such a display symbol therefore reads and
// writes in the unit underneath, so 63.5 in a kFeetDashInches field means inches. With the last
// three hex digits zero, as in 0x2000, the code names the group instead.
const int kFeetDashInches = 0x802016;  // Inch_FootPrimeDashInchDoublePrime_Fraction
const int kDegreesMinutes = 0x408002;  // Degree_DegreeDegreeMinutePrimeSecondDoublePrime
const int kBearing = 0x508002;         // ..._Surveyor
const int kMeter = 0x2001, kMilliMeter = 0x200E, kInch = 0x2016, kFoot = 0x2017;
const int kPsi = 0x21012, kKilopascal = 0x21008;
const int kFahrenheit = 0x2A003, kCelsius = 0x2A002;
const int kRadian = 0x8001, kDegree = 0x8002;
const int kJoule = 0x13001, kTorque = 0x2D001, kWatt = 0x1D001;

// Expected values go through the library's own conversion, so the tables below can compare doubles
// exactly instead of within a tolerance. EXPECT_EQ is used because the fatal ASSERT macros cannot
// stand in a function that returns a value.
double Convert(double v, int from, int to) {
    double r = 0.0;
    EXPECT_EQ(tvu_convert(v, from, to, &r), TVU_OK);
    return r;
}
double ToSi(double v, int unit) {
    double s = 0.0;
    EXPECT_EQ(tvu_to_si(v, unit, &s), TVU_OK);
    return s;
}

// ---- Reading a field ---------------------------------------------------------

struct Reading {
    // value is in the unit of the field, while si is the same quantity in the SI unit of its
    // group. "12 kN/m^2" in a psi field gives a value in psi and an si of 12000.
    const char* text;
    int field;
    int options;
    double value;
    double si;
};

TEST(ReadValue, ConvertsEveryUnitOfTheQuantity) {
    double lbfFtPerS = 0.0;
    // lbf*ft/s has no unit code, so its expected value comes from the expression converter. The
    // row uses it for both columns because the watt field is already the SI unit.
    ASSERT_EQ(tvu_convert_expression(10.0, "lbf*ft/s", "W", &lbfFtPerS), TVU_OK);
    // Worked row: 5' 3 1/2" is 5 * 12 + 3.5 = 63.5 inches, the value expected in a kFeetDashInches
    // field. Literals such as "12\xC2\xB0" "30'" are split because a hex escape takes in all the
    // hex digits that follow it; joined, the 30 would become part of the escape.
    const Reading cases[] = {
        {"12 kN/m^2", kPsi, 0, Convert(12.0, kKilopascal, kPsi), 12000.0},
        {"1600 mm", kFeetDashInches, 0, Convert(1600.0, kMilliMeter, kInch), 1.6},
        {"5' 3 1/2\"", kFeetDashInches, 0, 63.5, ToSi(63.5, kInch)},
        {"5\xE2\x80\xB2-3 1/2\xE2\x80\xB3", kFeetDashInches, 0, 63.5, ToSi(63.5, kInch)},
        {"1600", kFeetDashInches, 0, 1600.0, ToSi(1600.0, kInch)},   // bare: the field's unit
        {"70 degF", kFahrenheit, 0, 70.0, ToSi(70.0, kFahrenheit)},  // passes through
        {"70 DegF", kFahrenheit, 0, 70.0, ToSi(70.0, kFahrenheit)},
        {"70 degF", kCelsius, 0, Convert(70.0, kFahrenheit, kCelsius), ToSi(70.0, kFahrenheit)},
        {"5 ft 3 in", kMeter, 0, Convert(63.0, kInch, kMeter), ToSi(63.0, kInch)},
        {"12\xC2\xB0"
         "30'",
         kRadian, 0, Convert(12.5, kDegree, kRadian), ToSi(12.5, kDegree)},
        {"12 deg", kRadian, 0, Convert(12.0, kDegree, kRadian), ToSi(12.0, kDegree)},
        {"1,5 m", kMeter, TVU_READ_DECIMAL_COMMA, 1.5, 1.5},
        {"  -2.5e3  ", kMeter, 0, -2500.0, -2500.0},
        {"\xE2\x88\x92"
         "3 ft",
         kMeter, 0, Convert(-3.0, kFoot, kMeter), ToSi(-3.0, kFoot)},
        {"10 N*m", kJoule, 0, 10.0, 10.0},
        {"10 N*m", kTorque, 0, 10.0, 10.0},
        {"10 lbf*ft/s", kWatt, 0, lbfFtPerS, lbfFtPerS},  // equal to no catalogue unit
    };
    for (const Reading& c : cases) {
        SCOPED_TRACE(c.text);
        // The starting values are ones no row expects, so a call that reports success without
        // writing its outputs or the reason fails the comparisons below.
        double value = -1.0, si = -1.0;
        tvu_read_error error = {-1, 99, 99};
        ASSERT_EQ(tvu_read_value(c.text, c.field, c.options, &value, &si, &error), TVU_OK);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(si, c.si);
        EXPECT_EQ(error.reason, TVU_READ_OK);
        // The C++ class and the facade give the same bits.
        ValueField::ReadError e{};
        double v2 = 0.0, s2 = 0.0;
        ASSERT_EQ(ValueField::ReadValue(c.text, strlen(c.text), c.field, c.options, v2, s2, e), 0);
        EXPECT_EQ(v2, c.value);
        const tu::FieldRead read = tu::ReadValue(c.text, c.field, c.options);
        ASSERT_TRUE(read);
        EXPECT_EQ(read.value.value, c.value);
        EXPECT_EQ(read.value.si, c.si);
    }
}

// offset and length mark the faulty part of the text in bytes, not characters. In "12\xC2\xB0"
// "70'" the degree sign takes two bytes, so the minutes start at offset 4 and run for 3.
struct Refusal {
    const char* text;
    int field;
    int options;
    int reason;
    size_t offset;
    size_t length;
};

TEST(ReadValue, EachRefusalHasItsReasonAndSpan) {
    // A span covers the smallest part at fault. In 5'-13" that is the 13" at offset 3, three bytes
    // long, and the field's unit makes no difference. "1e308 km" fits a double until it is
    // multiplied by 1000 for metres, so number and unit are marked together, all 8 bytes. A field
    // code of 0 and an option bit of 8 give the same reason, with an empty span.
    const Refusal cases[] = {
        {"", kMeter, 0, TVU_READ_EMPTY, 0, 0},
        {"   ", kMeter, 0, TVU_READ_EMPTY, 0, 3},
        {"abc", kMeter, 0, TVU_READ_NOT_A_NUMBER, 0, 3},
        {"3 furlongz", kMeter, 0, TVU_READ_UNKNOWN_UNIT, 2, 8},
        {"5 MM", kMeter, 0, TVU_READ_AMBIGUOUS_UNIT, 2, 2},  // Mm or mm: never guessed
        {"3 kg", kMeter, 0, TVU_READ_OTHER_QUANTITY, 2, 2},
        {"10 N*m", kWatt, 0, TVU_READ_AMBIGUOUS_UNIT, 3, 3},  // energy or torque, neither power
        {"12 m^", kMeter, 0, TVU_READ_BAD_UNIT, 4, 1},
        {"5'-13\"", kFeetDashInches, 0, TVU_READ_INCHES_OVER_FOOT, 3, 3},
        {"5'-13\"", kMeter, 0, TVU_READ_INCHES_OVER_FOOT, 3, 3},
        {"12\xC2\xB0"
         "70'",
         kDegreesMinutes, 0, TVU_READ_PART_OVER_SIXTY, 4, 3},
        {"5.5'-3\"", kFeetDashInches, 0, TVU_READ_FRACTIONAL_PART, 0, 7},
        {"5 3/0\"", kFeetDashInches, 0, TVU_READ_BAD_FRACTION, 4, 2},
        {"N 95\xC2\xB0 E", kBearing, 0, TVU_READ_BAD_BEARING, 2, 4},
        {"1e400", kMeter, 0, TVU_READ_OUT_OF_RANGE, 0, 5},
        {"1e308 km", kMeter, 0, TVU_READ_OUT_OF_RANGE, 0, 8},
        {"1,5 m", kMeter, 0, TVU_READ_DECIMAL_SEPARATOR, 1, 1},
        {"1.5 m", kMeter, TVU_READ_DECIMAL_COMMA, TVU_READ_DECIMAL_SEPARATOR, 1, 1},
        {"1 \xFF", kMeter, 0, TVU_READ_MALFORMED_TEXT, 2, 1},
        {"1\tm\n", kMeter, 0, TVU_READ_MALFORMED_TEXT, 3, 1},
        {"1 m", 0, 0, TVU_READ_UNKNOWN_FIELD, 0, 0},
        {"1 m", kMeter, 8, TVU_READ_UNKNOWN_FIELD, 0, 0},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.text);
        // Both outputs start at 7.0 and must still hold it after a refusal, so a host can keep its
        // last good value in the same variables.
        double value = 7.0, si = 7.0;
        tvu_read_error error = {-1, 99, 99};
        EXPECT_EQ(tvu_read_value(c.text, c.field, c.options, &value, &si, &error), TVU_FAILED);
        EXPECT_EQ(error.reason, c.reason) << tvu_read_reason(error.reason);
        EXPECT_EQ(error.offset, c.offset);
        EXPECT_EQ(error.length, c.length);
        EXPECT_EQ(value, 7.0);  // untouched
        EXPECT_EQ(si, 7.0);
        EXPECT_NE(strlen(tvu_read_reason(c.reason)), 0u);
    }
    // 5000 digits would also overflow a double, so this reason shows that length is reported ahead
    // of range. The offset is the limit itself, 4096, not the length of the text.
    const std::string longText(5000, '1');
    double v = 0.0, s = 0.0;
    tvu_read_error error;
    EXPECT_EQ(tvu_read_value(longText.c_str(), kMeter, 0, &v, &s, &error), TVU_FAILED);
    EXPECT_EQ(error.reason, TVU_READ_TOO_LONG);
    EXPECT_EQ(error.offset, 4096u);
    // Null text is refused as empty. A null value or si pointer is a failure even when the text is
    // good, while the error pointer may be null, as the two calls after this one show.
    EXPECT_EQ(tvu_read_value(nullptr, kMeter, 0, &v, &s, &error), TVU_FAILED);
    EXPECT_EQ(error.reason, TVU_READ_EMPTY);
    EXPECT_EQ(tvu_read_value("1", kMeter, 0, nullptr, &s, nullptr), TVU_FAILED);
    EXPECT_EQ(tvu_read_value("1", kMeter, 0, &v, nullptr, nullptr), TVU_FAILED);
    EXPECT_STREQ(tvu_read_reason(TVU_READ_INCHES_OVER_FOOT), "inches must be under 12");
    // A number that is no known reason still gives printable text, so a caller can show the result
    // without checking the number first.
    EXPECT_STREQ(tvu_read_reason(12345), "unknown reason");
}

TEST(ReadValue, TheFacadeNamesTheOtherQuantity) {
    // The facade returns the group of the typed unit beside the error, which lets a host say which
    // quantity was typed instead of only that it was wrong.
    const tu::FieldRead kg = tu::ReadValue("3 kg", kMeter);
    ASSERT_FALSE(kg);
    EXPECT_EQ(kg.error.reason, TVU_READ_OTHER_QUANTITY);
    EXPECT_EQ(kg.group, 0x5000);  // Mass
    const tu::FieldRead area = tu::ReadValue("3 ft*in", kMeter);
    EXPECT_EQ(area.group, 0x3000);  // Area, from an expression of no catalogue unit
    // Energy or torque: no quantity is named, as Python and JavaScript name none.
    const tu::FieldRead work = tu::ReadValue("3 N*m", kMeter);
    // N*m fits both kJoule and kTorque, which belong to groups 0x13000 and 0x2D000. With two
    // candidate groups the answer is 0, whereas J below belongs to one group and is named.
    EXPECT_EQ(work.error.reason, TVU_READ_AMBIGUOUS_UNIT);
    EXPECT_EQ(work.group, 0);
    EXPECT_EQ(tu::ReadValue("3 J", kMeter).group, 0x13000);  // Energy
    // MM is Mm or mm: ambiguous, but a length either way.
    const tu::FieldRead mm = tu::ReadValue("3 MM", 0x5001);  // a Kilogram field
    // The same MM is refused as ambiguous in a metre field, where either reading could be meant.
    // In a kilogram field both readings are lengths, so the wrong quantity is the more useful
    // reason and the group can be given.
    EXPECT_EQ(mm.error.reason, TVU_READ_OTHER_QUANTITY);
    EXPECT_EQ(mm.group, 0x2000);
    EXPECT_STREQ(tu::ReadValue("5'-13\"", kFeetDashInches).reason(), "inches must be under 12");
    // The explicit length of 3 carries the zero byte and the m into the call. Built from a plain C
    // string, the view would end after the 1 and read as a good bare number.
    EXPECT_EQ(tu::ReadValue(std::string_view("1\0m", 3), kMeter).error.reason,
              TVU_READ_MALFORMED_TEXT);
}

// ---- Writing with display options -----------------------------------------------

struct Written {
    // The value is in the unit under the symbol code, for example inches for kFeetDashInches and
    // metres for 0x202001.
    double value;
    int symbol;
    int format;
    // What precision counts depends on the row. With format 2 on a decimal symbol it is decimals,
    // with format 3 it is significant digits (3 turns -1234.5 into -1.23E+03), and on a feet and
    // inches symbol it is the largest denominator, such as 16. -1 asks for the symbol's default.
    int precision;
    int options;
    const char* text;  // null: refused
};

TEST(FormatValue, Options) {
    const int m = 0x202001, degC = 0x22A002;
    // Angle row: 12.5824 degrees leaves 0.5824 * 60 = 34.944 minutes, and 0.944 * 60 = 56.64
    // seconds. The refused rows hold options that contradict each other or the symbol: a group
    // mark equal to the decimal mark, two group marks at once, digit groups on feet and inches, an
    // unknown bit, and a denominator that is not allowed.
    const Written cases[] = {
        {63.5, kFeetDashInches, 2, -1, 0, "5\xE2\x80\xB2-3 1/2\xE2\x80\xB3"},
        {63.5, kFeetDashInches, 5, -1, 0, "5\xE2\x80\xB2-3 1/2\xE2\x80\xB3"},  // default 1/16
        {63.5, kFeetDashInches, 2, -1, TVU_FORMAT_ASCII, "5'-3 1/2\""},
        {6.0, kFeetDashInches, 2, 16, 0, "0\xE2\x80\xB2-6\xE2\x80\xB3"},
        {6.0, kFeetDashInches, 2, 16, TVU_FORMAT_NO_ZERO_FEET, "6\xE2\x80\xB3"},
        {-6.5, kFeetDashInches, 2, 16, TVU_FORMAT_NO_ZERO_FEET, "-6 1/2\xE2\x80\xB3"},
        {60.0, kFeetDashInches, 2, 16, TVU_FORMAT_NO_ZERO_INCHES, "5\xE2\x80\xB2"},
        {60.0, kFeetDashInches, 2, 16, 0, "5\xE2\x80\xB2-0\xE2\x80\xB3"},
        {1234567.891, m, 2, 2, TVU_FORMAT_GROUP_COMMA, "1,234,567.89 m"},
        {1234567.891, m, 2, 2, TVU_FORMAT_GROUP_SPACE | TVU_FORMAT_DECIMAL_COMMA,
         "1\xE2\x80\xAF"
         "234\xE2\x80\xAF"
         "567,89 m"},
        {1234567.891, m, 2, 2, TVU_FORMAT_GROUP_SPACE | TVU_FORMAT_ASCII, "1 234 567.89 m"},
        {1234567.891, m, 2, 2, TVU_FORMAT_GROUP_PERIOD | TVU_FORMAT_DECIMAL_COMMA,
         "1.234.567,89 m"},
        {1234567.891, m, 2, 2, TVU_FORMAT_GROUP_APOSTROPHE, "1'234'567.89 m"},
        {1234567.891, m, 2, 2, TVU_FORMAT_NO_SYMBOL, "1234567.89"},
        {-1234.5, m, 3, 3, TVU_FORMAT_GROUP_COMMA, "-1.23E+03 m"},  // exponent digits stay
        {123.0, m, 2, 0, TVU_FORMAT_GROUP_COMMA, "123 m"},
        {20.0, degC, 2, 1, TVU_FORMAT_ASCII, "20.0 deg C"},
        {12.5824, kDegreesMinutes, 2, 2, TVU_FORMAT_ASCII, "12d34'56.64\""},
        {1.5, m, 2, 1, TVU_FORMAT_GROUP_COMMA | TVU_FORMAT_DECIMAL_COMMA, nullptr},
        {1.5, m, 2, 1, TVU_FORMAT_GROUP_PERIOD, nullptr},
        {1.5, m, 2, 1, TVU_FORMAT_GROUP_COMMA | TVU_FORMAT_GROUP_SPACE, nullptr},
        {63.5, kFeetDashInches, 2, 16, TVU_FORMAT_GROUP_APOSTROPHE, nullptr},
        {1.5, m, 2, 1, 1 << 12, nullptr},
        {63.5, kFeetDashInches, 2, 6, 0, nullptr},  // 6 is no denominator
    };
    for (const Written& c : cases) {
        SCOPED_TRACE(c.text != nullptr ? c.text : "(refused)");
        // The buffer and the size start with recognisable contents, so the refused rows can show
        // that the text is left alone while the size is set to 0.
        char buffer[128] = "untouched";
        size_t needed = 77;
        const int code = tvu_format_value(c.value, c.symbol, c.format, c.precision, c.options,
                                          buffer, sizeof(buffer), &needed);
        if (c.text == nullptr) {
            EXPECT_EQ(code, TVU_FAILED);
            // A size of 0 means that no buffer would help, because the request itself was refused.
            // The small buffer after the loop fails with the same code but reports the size
            // needed, and that is how a caller tells the two apart.
            EXPECT_EQ(needed, 0u);
            EXPECT_STREQ(buffer, "untouched");
            continue;
        }
        ASSERT_EQ(code, TVU_OK);
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(needed, strlen(c.text) + 1);
        EXPECT_EQ(tu::Format(c.value, c.symbol, c.format, c.precision, c.options).value_or(""),
                  c.text);
    }
    char small[4] = "abc";
    size_t needed = 0;
    EXPECT_EQ(tvu_format_value(63.5, kFeetDashInches, 2, 16, 0, small, sizeof(small), &needed),
              TVU_FAILED);
    // The text is 13 bytes, since each prime mark takes three, and the terminator makes 14. A
    // 4-byte buffer gets nothing at all, not a cut text that could split a mark.
    EXPECT_EQ(needed, strlen("5\xE2\x80\xB2-3 1/2\xE2\x80\xB3") + 1);
    EXPECT_STREQ(small, "abc");
    EXPECT_EQ(tvu_format_value(1.0, 0x2001, 2, 2, 0, nullptr, 0, &needed),
              TVU_FAILED);  // no symbol
    // The same call answers in different measures: 16 is a denominator for feet and inches, 6 is
    // decimals for metres, and -1 marks a code that is no symbol.
    EXPECT_EQ(ValueField::DefaultPrecision(kFeetDashInches), 16);
    EXPECT_EQ(ValueField::DefaultPrecision(0x202001), 6);
    EXPECT_EQ(ValueField::DefaultPrecision(0), -1);
}

TEST(FormatValue, WhatItWritesReadsBack) {
    const int symbols[] = {kFeetDashInches, 0x702016, kDegreesMinutes,
                           kBearing,        0x202001, 0x22A003};
    const int options[] = {0, TVU_FORMAT_ASCII, TVU_FORMAT_NO_ZERO_FEET | TVU_FORMAT_NO_ZERO_INCHES,
                           TVU_FORMAT_DECIMAL_COMMA};
    const double values[] = {0.0, 6.0, 60.0, 63.5, -13.25, 359.75, 1e-3, 12345.678};
    for (int symbol : symbols) {
        for (int option : options) {
            for (double value : values) {
                // Format 2 with the default precision rounds, so the value itself need not
                // survive. 12345.678 inches shows as 1028 feet 9 11/16, which reads back as
                // 12345.6875.
                const std::optional<std::string> text = tu::Format(value, symbol, 2, -1, option);
                ASSERT_TRUE(text) << symbol << " " << value;
                // The reader has to be told about the decimal comma as well, because without this
                // option a text such as 1,5 is refused for its separator.
                const int readOptions =
                    (option & TVU_FORMAT_DECIMAL_COMMA) != 0 ? TVU_READ_DECIMAL_COMMA : 0;
                const tu::FieldRead read = tu::ReadValue(*text, symbol, readOptions);
                ASSERT_TRUE(read) << *text << ": " << read.reason();
                // The texts are compared, not the numbers: once rounded for display, a value must
                // give the same text again when it is read and written a second time.
                EXPECT_EQ(tu::Format(read.value.value, symbol, 2, -1, option), text) << *text;
            }
        }
    }
}

// ---- Rounding and usual units --------------------------------------------------------

TEST(Round, TheBitsOfMathUtilities) {
    // The lists mix ordinary numbers with signed zero, NaN, steps of zero, below zero and
    // infinite, and a step of 1/3 that has no exact double. All of them must succeed, since no
    // value or step is refused here.
    const double values[] = {
        0.0,      -0.0,      1.0,      2.5,   -2.5,
        63.53125, 1234.5678, -0.03125, 1e300, std::numeric_limits<double>::quiet_NaN(),
        0.1 + 0.2};
    const double steps[] = {0.0,       1.0,  5.0,    0.0625,
                            1.0 / 3.0, -2.0, 1e-300, std::numeric_limits<double>::infinity()};
    for (double v : values) {
        for (double step : steps) {
            for (int mode = 0; mode <= 2; ++mode) {
                const double expected =
                    MathUtilities::_round(v, step, static_cast<MathUtilities::RoundingType>(mode));
                double r = 12345.0;
                ASSERT_EQ(tvu_round(v, step, mode, &r), TVU_OK);
                // memcmp compares bits because == would not do: NaN differs from itself, and 0.0
                // equals -0.0, which would hide a lost sign.
                EXPECT_EQ(memcmp(&r, &expected, sizeof r), 0) << v << " " << step << " " << mode;
                const std::optional<double> f = tu::Round(v, step, mode);
                ASSERT_TRUE(f);
                EXPECT_EQ(memcmp(&*f, &expected, sizeof r), 0);
            }
        }
    }
    double r = 1.0;
    // Modes run from 0 to 2. One outside that range on either side fails and leaves r as it was,
    // and a null output fails too.
    EXPECT_EQ(tvu_round(1.0, 1.0, 3, &r), TVU_FAILED);
    EXPECT_EQ(tvu_round(1.0, 1.0, -1, &r), TVU_FAILED);
    EXPECT_EQ(r, 1.0);
    EXPECT_EQ(tvu_round(1.0, 1.0, 0, nullptr), TVU_FAILED);
    // 63.53 / 0.0625 is 1016.48, which rounds to 1016 steps, and 1016 * 0.0625 is 63.5.
    EXPECT_EQ(tu::Round(63.53, 0.0625).value_or(0), 63.5);
}

TEST(UsualUnits, ShortListsInMenuOrder) {
    // Vectors compare element by element, so the order is tested along with the members. An entry
    // may be a display symbol, as kFeetDashInches is here, and not only a plain unit.
    EXPECT_EQ(tu::UsualUnits(0x2000, TVU_SYSTEM_US),
              (std::vector<int>{kFeetDashInches, kFoot, kInch, *tu::UnitCode("Yard"),
                                *tu::UnitCode("Mile"), *tu::UnitCode("Foot_US_Survey")}));
    EXPECT_EQ(tu::UsualUnits(0x2000, TVU_SYSTEM_METRIC).front(), kMilliMeter);
    EXPECT_EQ(tu::UsualUnits(0x2000, TVU_SYSTEM_SI).front(), kMeter);
    EXPECT_EQ(tu::UsualUnits(0x2A000, TVU_SYSTEM_US).front(), kFahrenheit);
    EXPECT_EQ(tu::UsualUnits(0x21000, TVU_SYSTEM_US).front(), kPsi);
    // A group without a list offers its SI unit.
    int si = 0;
    ASSERT_EQ(tvu_si_unit(0x3D000, &si), TVU_OK);
    EXPECT_EQ(tu::UsualUnits(0x3D000, TVU_SYSTEM_IMPERIAL), std::vector<int>{si});
    // Every list keeps to its group and is short.
    for (int group : tu::Groups()) {
        // Counting from one constant to the other relies on the system numbers being consecutive.
        for (int system = TVU_SYSTEM_SI; system <= TVU_SYSTEM_IMPERIAL; ++system) {
            const std::vector<int> codes = tu::UsualUnits(group, system);
            EXPECT_LE(codes.size(), 6u);
            for (int code : codes)
                EXPECT_EQ(tu::GroupOf(code).value_or(0), group) << code;
        }
    }
    int codes[2] = {7, 7};
    // The return value is the full length of the list whatever the capacity, so a caller can call
    // with no buffer first and then allocate. The calls after it return 0 for an unknown system, a
    // unit code given as a group, and a group past the last one.
    EXPECT_EQ(tvu_usual_units(0x2000, TVU_SYSTEM_US, codes, 2), 6u);
    EXPECT_EQ(codes[0], 7);  // too small: nothing written
    EXPECT_EQ(tvu_usual_units(0x2000, 0, nullptr, 0), 0u);
    EXPECT_EQ(tvu_usual_units(0x2001, TVU_SYSTEM_SI, nullptr, 0), 0u);
    EXPECT_EQ(tvu_usual_units(TVU_FACTS_PAST_LAST_GROUP, TVU_SYSTEM_SI, nullptr, 0), 0u);
}

// ---- Profiles ----------------------------------------------------------------------

std::string Json(const tvu_profile* p) {
    // The first call only measures, and its result is ignored. The size includes the terminator,
    // so the string is made that long for the second call and then cut by one.
    size_t needed = 0;
    tvu_profile_to_json(p, nullptr, 0, &needed);
    std::string text(needed, '\0');
    EXPECT_EQ(tvu_profile_to_json(p, &text[0], needed, &needed), TVU_OK);
    text.resize(needed - 1);
    return text;
}

const char* const kPresets[] = {"si", "metric-engineering", "us-architectural", "us-engineering",
                                "imperial"};

TEST(Profile, EveryPresetFormatsAndReadsBackEachGroupItCovers) {
    const double values[] = {0.0, 1.6, -2.5, 1234.5678, 0.0254, 300.0};
    for (const char* name : kPresets) {
        const std::optional<tu::Profile> profile = tu::Profile::Preset(name);
        ASSERT_TRUE(profile) << name;
        const std::string json = profile->ToJson();
        size_t covered = 0;
        for (int group : tu::Groups()) {
            // The JSON shows which groups a preset lists. Formatting cannot show it, because
            // unlisted groups fall back to their SI unit and succeed as well. The key follows the
            // writer's exact spacing, with one space after the colon.
            const std::string key = "\"" + tu::Name(group).value_or("?") + "\": {";
            if (json.find(key) == std::string::npos)
                continue;
            ++covered;
            for (double si : values) {
                const std::optional<std::string> text = profile->FormatSi(si, group);
                ASSERT_TRUE(text) << name << " " << group << " " << si;
                const tu::FieldRead read = profile->ReadSi(*text, group);
                ASSERT_TRUE(read) << name << " " << *text << ": " << read.reason();
                // Most presets round for display, so the test asks for the same text after reading
                // back, and for the same double only where the preset writes shortest texts.
                EXPECT_EQ(profile->FormatSi(read.value.si, group), text) << name << " " << *text;
                if (strcmp(name, "si") == 0) {  // the shortest texts: the same double
                    EXPECT_EQ(read.value.si, si) << *text;
                }
            }
        }
        // This keeps the loop honest: if the search key stopped matching the JSON, every group
        // would be skipped and the checks above would pass without running.
        EXPECT_GE(covered, 14u) << name;
    }
    // Preset names are matched with their case, and a shortened name is refused too.
    EXPECT_FALSE(tu::Profile::Preset("SI"));
    EXPECT_EQ(tvu_profile_preset("metric"), nullptr);
    EXPECT_EQ(tvu_profile_preset(nullptr), nullptr);
}

TEST(Profile, PresetsShowWhatTheirNamesSay) {
    struct Shown {
        const char* preset;
        int group;
        // Inputs are in the SI unit of the group. 1.6129 m is 63.5 inches, or 5.29 ft after
        // rounding, and 293.15 K is both 20 and 68 degrees in the two temperature rows.
        double si;
        const char* text;
    };
    const Shown cases[] = {
        {"us-architectural", 0x2000, 1.6129, "5\xE2\x80\xB2-3 1/2\xE2\x80\xB3"},
        {"us-architectural", 0x2A000, 293.15,
         "68 \xC2\xB0"
         "F"},
        {"us-architectural", 0x21000, 4788.025898033584, "100 psf"},
        {"metric-engineering", 0x2000, 12.3456,
         "12\xE2\x80\xAF"
         "346 mm"},
        {"metric-engineering", 0x21000, 2.5e8, "250 MPa"},
        {"metric-engineering", 0x21000, 2394.0, "0.002394 MPa"},
        {"metric-engineering", 0x17000, 12500.0, "12.50 kN"},
        {"metric-engineering", 0x2A000, 293.15,
         "20.0 \xC2\xB0"
         "C"},
        {"us-engineering", 0x2000, 1.6129, "5.29 ft"},
        {"us-engineering", 0x17000, 44482.216152605, "10.00 kip"},
        {"si", 0x2000, 1.6129, "1.6129 m"},
        {"si", 0x3D000, 2.5, nullptr},  // set below: a group no preset lists
    };
    for (const Shown& c : cases) {
        const std::optional<tu::Profile> p = tu::Profile::Preset(c.preset);
        ASSERT_TRUE(p);
        // Unlike in the FormatValue table, a null text here does not mean a refusal. It only asks
        // that formatting succeeds, whatever the text.
        if (c.text == nullptr) {
            EXPECT_TRUE(p->FormatSi(c.si, c.group));
            continue;
        }
        EXPECT_EQ(p->FormatSi(c.si, c.group).value_or("?"), c.text) << c.preset;
    }
    // Typed in any unit of the group, with the profile's digit groups.
    const std::optional<tu::Profile> metric = tu::Profile::Preset("metric-engineering");
    EXPECT_EQ(metric
                  ->ReadSi("12\xE2\x80\xAF"
                           "346 mm",
                           0x2000)
                  .value.si,
              12.346);
    // A bare number takes the profile's unit, millimetres here, and a plain space does as well as
    // the narrow one the profile writes. 12 346 is therefore 12346 mm, or 12.346 m.
    EXPECT_EQ(metric->ReadSi("12 346", 0x2000).value.si, 12.346);
    EXPECT_EQ(metric->ReadSi("5 ft", 0x2000).value.si, ToSi(5.0, kFoot));
    const std::optional<tu::Profile> arch = tu::Profile::Preset("us-architectural");
    EXPECT_EQ(arch->ReadSi("5'-13\"", 0x2000).error.reason, TVU_READ_INCHES_OVER_FOOT);
    EXPECT_EQ(arch->ReadSi("1,234 psf", 0x21000).value.si, ToSi(1234.0, 0x21011));
    EXPECT_EQ(*arch->Symbol(0x2000), kFeetDashInches);
    // Profile lookups take group codes, so a unit code such as 0x2001 finds no symbol.
    EXPECT_FALSE(arch->Symbol(0x2001));
}

TEST(Profile, JsonRoundTripsToTheSameText) {
    for (const char* name : kPresets) {
        // Handles from tvu_profile_preset and tvu_profile_from_json belong to the caller, and each
        // is given back with tvu_profile_free.
        tvu_profile* preset = tvu_profile_preset(name);
        ASSERT_NE(preset, nullptr);
        const std::string first = Json(preset);
        tvu_profile_error error;
        tvu_profile* again = tvu_profile_from_json(first.c_str(), &error);
        ASSERT_NE(again, nullptr) << name << " " << error.key;
        EXPECT_EQ(error.reason, TVU_PROFILE_OK);
        EXPECT_EQ(Json(again), first);
        tvu_profile_free(again);
        tvu_profile_free(preset);
    }
    // Only "unit" is needed; the rest takes the documented defaults.
    tvu_profile* small = tvu_profile_from_json(
        "{\"tivolen-units-profile\":1,\"groups\":{\"Length\":{\"unit\":"
        "\"Inch_FootPrimeDashInchDoublePrime_Fraction\"}}}",
        nullptr);
    ASSERT_NE(small, nullptr);
    // Defaults are written out when a profile is saved, so the JSON holds a precision that the
    // input never gave.
    EXPECT_NE(Json(small).find("\"precision\": 16"), std::string::npos);
    char buffer[64];
    size_t needed = 0;
    ASSERT_EQ(tvu_profile_format_si(small, 1.6129, 0x2000, buffer, sizeof buffer, &needed), TVU_OK);
    EXPECT_STREQ(buffer, "5\xE2\x80\xB2-3 1/2\xE2\x80\xB3");
    ASSERT_EQ(tvu_profile_format_si(small, 2.0, 0x5000, buffer, sizeof buffer, &needed), TVU_OK);
    EXPECT_STREQ(buffer, "2 kg");  // unlisted: SI, shortest
    tvu_profile_free(small);
    // The exported class gives the same text.
    DisplayProfile cxx;
    ASSERT_TRUE(DisplayProfile::Preset("imperial", cxx));
    // Writing from the copy shows that copying a profile carries its settings over.
    DisplayProfile copy = cxx;
    std::string text(8192, '\0');
    ASSERT_EQ(copy.ToJson(&text[0], text.size(), &needed), 0);
    text.resize(needed - 1);
    tvu_profile* c = tvu_profile_preset("imperial");
    EXPECT_EQ(text, Json(c));
    tvu_profile_free(c);
}

struct BadProfile {
    const char* json;
    int reason;
    const char* key;
};

TEST(Profile, EveryWrongValueIsRefusedWithItsKey) {
    const std::string head = "{\"tivolen-units-profile\": 1, \"groups\": {\"Length\": {";
    // head leaves three objects open and this closes them, so a row states only the members of the
    // Length entry.
    const auto group = [&head](const std::string& members) { return head + members + "}}}"; };
    // Each row holds the JSON, the reason number as text, and the dotted path of the key at fault.
    // Text that is not valid JSON, including a repeated key, has an empty path. A precision of "2"
    // is the wrong type, reason 5, while 2.5 is a number with a value that is not allowed, reason
    // 6.
    const std::string cases[][3] = {
        {"", "1", ""},
        {"{", "1", ""},
        {"{\"tivolen-units-profile\": 1,}", "1", ""},
        {"{\"tivolen-units-profile\": 1, \"tivolen-units-profile\": 1}", "1", ""},
        {"{\"tivolen-units-profile\": NaN}", "1", ""},
        {"[]", "5", ""},
        {"{}", "4", "tivolen-units-profile"},
        {"{\"tivolen-units-profile\": 2}", "2", "tivolen-units-profile"},
        {"{\"tivolen-units-profile\": \"1\"}", "2", "tivolen-units-profile"},
        {"{\"tivolen-units-profile\": 1, \"nmae\": \"x\"}", "3", "nmae"},
        {"{\"tivolen-units-profile\": 1, \"name\": 3}", "5", "name"},
        {"{\"tivolen-units-profile\": 1, \"groups\": {\"Lenght\": {\"unit\": \"Meter\"}}}", "7",
         "groups.Lenght"},
        {group("\"format\": \"Number\""), "4", "groups.Length.unit"},
        {group("\"unit\": \"Meterr\""), "8", "groups.Length.unit"},
        {group("\"unit\": \"Kilogram\""), "9", "groups.Length.unit"},
        {group("\"unit\": \"Meter\", \"precision\": \"2\""), "5", "groups.Length.precision"},
        {group("\"unit\": \"Meter\", \"precision\": 2.5"), "6", "groups.Length.precision"},
        {group("\"unit\": \"Meter\", \"format\": \"FixedPoint\", \"precision\": 100"), "6",
         "groups.Length.precision"},
        {group("\"unit\": \"Inch_FootPrimeDashInchDoublePrime_Fraction\", \"precision\": 3"), "6",
         "groups.Length.precision"},
        {group("\"unit\": \"Meter\", \"step\": -1"), "6", "groups.Length.step"},
        {group("\"unit\": \"Meter\", \"format\": \"Fixed\""), "6", "groups.Length.format"},
        {group("\"unit\": \"Meter\", \"rounding\": \"half-even\""), "6", "groups.Length.rounding"},
        {group("\"unit\": \"Meter\", \"grouping\": \"comma\", \"decimal\": \"comma\""), "10",
         "groups.Length.grouping"},
        {group("\"unit\": \"Meter\", \"ascii\": \"yes\""), "5", "groups.Length.ascii"},
        {group("\"unit\": \"Meter\", \"colour\": 1"), "3", "groups.Length.colour"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        // The key starts as "x", so rows that expect an empty path fail if the call leaves the key
        // alone.
        tvu_profile_error error = {-1, 0, "x"};
        EXPECT_EQ(tvu_profile_from_json(c[0].c_str(), &error), nullptr);
        EXPECT_EQ(error.reason, std::stoi(c[1]));
        EXPECT_STREQ(error.key, c[2].c_str());
        tvu_profile_error facade;
        EXPECT_FALSE(tu::Profile::FromJson(c[0], &facade));
        EXPECT_EQ(facade.reason, error.reason);
    }
    tvu_profile_error error;
    EXPECT_EQ(tvu_profile_from_json(nullptr, &error), nullptr);
    EXPECT_EQ(error.reason, TVU_PROFILE_NOT_JSON);
    const std::string deep(100, '[');
    EXPECT_EQ(tvu_profile_from_json(deep.c_str(), &error), nullptr);
    EXPECT_EQ(error.reason, TVU_PROFILE_NOT_JSON);
}

TEST(Profile, NullArgumentsAnswerFailure) {
    char buffer[16] = "x";
    size_t needed = 9;
    double si = 3.0;
    tvu_read_error error;
    EXPECT_EQ(tvu_profile_to_json(nullptr, buffer, sizeof buffer, &needed), TVU_FAILED);
    EXPECT_EQ(needed, 0u);
    EXPECT_EQ(tvu_profile_format_si(nullptr, 1.0, 0x2000, buffer, sizeof buffer, &needed),
              TVU_FAILED);
    EXPECT_EQ(tvu_profile_read_si(nullptr, "1", 0x2000, &si, &error), TVU_FAILED);
    // Without a profile there is no field to read into, hence this reason. With a profile but no
    // text, the reason is the same as for an empty field.
    EXPECT_EQ(error.reason, TVU_READ_UNKNOWN_FIELD);
    tvu_profile* p = tvu_profile_preset("si");
    EXPECT_EQ(tvu_profile_read_si(p, nullptr, 0x2000, &si, &error), TVU_FAILED);
    EXPECT_EQ(error.reason, TVU_READ_EMPTY);
    EXPECT_EQ(tvu_profile_read_si(p, "1", 0x2001, &si, &error), TVU_FAILED);
    EXPECT_EQ(tvu_profile_format_si(p, NAN, 0x2000, buffer, sizeof buffer, &needed), TVU_FAILED);
    EXPECT_EQ(tvu_profile_format_si(p, 1.0, 0x2000, buffer, 2, &needed), TVU_FAILED);
    // "1 m" and its terminator take 4 bytes, so the 2-byte buffer fails but still reports the size
    // to allocate.
    EXPECT_EQ(needed, 4u);
    // One check after the three refused reads covers them all, since none may write si.
    EXPECT_EQ(si, 3.0);
    int symbol = 0;
    EXPECT_EQ(tvu_profile_symbol(p, 0x2000, nullptr), TVU_FAILED);
    EXPECT_EQ(tvu_profile_symbol(nullptr, 0x2000, &symbol), TVU_FAILED);
    tvu_profile_free(p);
    // Freeing null does nothing, so cleanup code needs no test of its own.
    tvu_profile_free(nullptr);
}

}  // namespace
