// Values formatted and read back as each symbol writes them, through the
// public C++ and C interfaces.
#include <locale.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "CatalogueFacts.h"

namespace {

using namespace tivolen::platform::core::units;

// Looks up a symbol by its identifier. The check is non-fatal because a gtest ASSERT cannot be
// used in a function that returns a value; after a failed look-up the test goes on with 0 unless
// the call stored something else.
int Code(const char* symbol) {
    int code = 0;
    EXPECT_EQ(tvu_symbol_code(symbol, &code), TVU_OK) << symbol;
    return code;
}

// Turns every failure into "<failed>", which no expected text equals, so a refusal shows up as a
// plain mismatch and can also be expected by name.
std::string Format(double value, const char* symbol, int format, int precision) {
    char buffer[512];
    if (tvu_format(value, Code(symbol), format, precision, buffer, sizeof(buffer), nullptr) !=
        TVU_OK)
        return "<failed>";
    return buffer;
}

// The composite symbols under test. The part before the first underscore is the unit of the value:
// 63.5 with an Inch_ symbol is 63.5 inches and is written as 5′ 3.5″, because 5 × 12 = 60 leaves
// 3.5.
const char kFeetInches[] = "Inch_FootPrimeInchDoublePrime";
const char kFeetDashInches[] = "Inch_FootPrimeDashInchDoublePrime";
const char kFeetInchesFraction[] = "Inch_FootPrimeInchDoublePrime_Fraction";
const char kFeetDashInchesFraction[] = "Inch_FootPrimeDashInchDoublePrime_Fraction";
const char kInchesFraction[] = "Inch_DoublePrime_Fraction";
const char kInchesDashFraction[] = "Inch_DoublePrimeDash_Fraction";
const char kDms[] = "Degree_DegreeDegreeMinutePrimeSecondDoublePrime";
const char kDmsLetterD[] = "Degree_DegreedMinutePrimeSecondDoublePrime";
// The value is an azimuth in degrees, written as an angle of at most 90° from north or south
// towards east or west.
const char kBearing[] = "Degree_DegreeDegreeMinutePrimeSecondDoublePrime_Surveyor";
const char kMinutesSeconds[] = "Second_MinutePrimeSecondDoublePrime";

// One row of the formatting tables. For the _Fraction symbols precision is the largest
// denominator; for the other forms it counts digits, and eNumber ignores it there. Rows that must
// be refused leave expected null, and their test never reads it.
struct FormatCase {
    double value;
    const char* symbol;
    int format;
    int precision;
    const char* expected;
};

// eNumber writes the fewest digits that read back as the same double, hence 0.1 but
// 0.30000000000000004 for 0.1 + 0.2. The exponential forms count decimals and the general forms
// significant digits: 1234.5 at 3 gives 1.234E+03 and 1.23E+03. The value is an exact tie at three
// decimals there, and it goes to the even digit.
TEST(FormatValue, PlainSymbolsWriteNumberAndText) {
    const FormatCase cases[] = {
        {1.5, "kgPercm2", eFixedPoint, 2, "1.50 kg/cm²"},
        {1234.5, "m", eExponential, 3, "1.234E+03 m"},
        {1234.5, "m", eExponentialLower, 3, "1.234e+03 m"},
        {1234.5, "m", eGeneral, 3, "1.23E+03 m"},
        {1234.5, "m", eGeneralLower, 6, "1234.5 m"},
        {0.1, "m", eNumber, 0, "0.1 m"},
        {0.1 + 0.2, "m", eNumber, 0, "0.30000000000000004 m"},
        {1e21, "m", eNumber, 3, "1e+21 m"},  // Number ignores the precision
        {0.5, "m", eNumber, -7, "0.5 m"},
        {0.5, "m", eNumber, 1000, "0.5 m"},
        {-2.5, "degC", eNumber, 0, "-2.5 °C"},
        {30, "deg", eNumber, 0, "30°"},  // the angle's degree sign follows the number
        {3, "Foot_Prime", eNumber, 0, "3′"},
        {7, "Inch_DoublePrime", eNumber, 0, "7″"},
        {5, "Unitless", eNumber, 0, "5"},
        {2, "kg_OneChar", eNumber, 0, "2 ㎏"},
        {0.0, "m", eFixedPoint, 0, "0 m"},
        {std::numeric_limits<double>::max(), "m", eNumber, 0, "1.7976931348623157e+308 m"},
        {std::numeric_limits<double>::denorm_min(), "m", eNumber, 0, "5e-324 m"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(Format(c.value, c.symbol, c.format, c.precision), c.expected)
            << c.symbol << " " << c.value;
}

// The precision applies to the inches alone, and rounding has to come before the feet are settled:
// 11.999 at two decimals is 12.00 inches, so it becomes 1′ 0.00″ and not 0′ 12.00″. The sign is
// written once, in front of the feet, and dropped when everything rounds to zero.
TEST(FormatValue, FeetAndInches) {
    const FormatCase cases[] = {
        {63.5, kFeetInches, eNumber, 0, "5′ 3.5″"},
        {63.5, kFeetDashInches, eNumber, 0, "5′-3.5″"},
        {63.5, kFeetDashInches, eFixedPoint, 2, "5′-3.50″"},
        {-63.5, kFeetInches, eFixedPoint, 1, "-5′ 3.5″"},
        {0.0, kFeetInches, eFixedPoint, 0, "0′ 0″"},
        {12.0, kFeetInches, eNumber, 0, "1′ 0″"},
        {11.999, kFeetInches, eFixedPoint, 2, "1′ 0.00″"},  // carry into the foot
        {-11.999, kFeetDashInches, eFixedPoint, 2, "-1′-0.00″"},
        {-0.001, kFeetInches, eFixedPoint, 2, "0′ 0.00″"},  // rounds to zero: no sign
        {6.0, kFeetInches, eExponentialLower, 1, "0′ 6.0e+00″"},
        {9007199254740991.0, kFeetInches, eFixedPoint, 0, "750599937895082′ 7″"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(Format(c.value, c.symbol, c.format, c.precision), c.expected)
            << c.symbol << " " << c.value;
}

TEST(FormatValue, FractionsOfAnInch) {
    const FormatCase cases[] = {
        {63.5, kFeetDashInchesFraction, eNumber, 16, "5′-3 1/2″"},
        {63.5, kFeetInchesFraction, eNumber, 16, "5′ 3 1/2″"},
        {63.5, kInchesFraction, eNumber, 16, "63 1/2″"},
        {63.5, kInchesDashFraction, eNumber, 16, "63-1/2″"},
        {0.5, kInchesFraction, eNumber, 2, "1/2″"},
        {0.0, kInchesFraction, eNumber, 2, "0″"},
        {0.0, kFeetDashInchesFraction, eNumber, 2, "0′-0″"},
        {60.0, kFeetDashInchesFraction, eNumber, 8, "5′-0″"},
        {60.125, kFeetDashInchesFraction, eNumber, 8, "5′-0 1/8″"},
        // 5′-11 63/64″ is 71.984375: to the nearest 1/32 it is 6′-0″.
        {71.984375, kFeetDashInchesFraction, eNumber, 32, "6′-0″"},
        {71.984375, kFeetDashInchesFraction, eNumber, 64, "5′-11 63/64″"},
        {71.984375, kFeetDashInchesFraction, eNumber, 256, "5′-11 63/64″"},  // reduced
        {0.99, kInchesFraction, eNumber, 4, "1″"},                           // carry into the inch
        {1.6 / 0.0254, kFeetDashInchesFraction, eNumber, 16, "5′-3″"},       // 1.6 m
        {-63.5, kFeetDashInchesFraction, eNumber, 16, "-5′-3 1/2″"},
        {-0.01, kFeetDashInchesFraction, eNumber, 16, "0′-0″"},
        {-0.75, kInchesDashFraction, eNumber, 4, "-3/4″"},
        {1.0 / 512, kInchesFraction, eNumber, 256, "1/256″"},  // a tie rounds away from zero
        {3.0 / 512, kInchesFraction, eNumber, 256, "1/128″"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(Format(c.value, c.symbol, c.format, c.precision), c.expected)
            << c.symbol << " " << c.value << " at 1/" << c.precision;
    // The largest value a composite form splits exactly reads back exactly;
    // from 2^53 on a double cannot be split into its parts, and is refused.
    const double largest = 9007199254740991.0;
    // This is 2^53 - 1. 750599937895082 × 12 + 7 gives it back exactly, so the comparison below
    // needs no tolerance.
    const std::string text = Format(largest, kFeetDashInchesFraction, eNumber, 256);
    EXPECT_EQ(text, "750599937895082′-7″");
    double back = 0.0;
    EXPECT_EQ(tvu_parse_value(text.c_str(), Code(kFeetDashInchesFraction), &back, nullptr), TVU_OK);
    EXPECT_EQ(back, largest);
    EXPECT_EQ(Format(-largest, kInchesFraction, eNumber, 2), "-9007199254740991″");
    // One more is 2^53, the first magnitude to be refused. The limit concerns the size of the
    // value, not its sign, as the negative rows show.
    EXPECT_EQ(Format(largest + 1, kInchesFraction, eNumber, 2), "<failed>");
    EXPECT_EQ(Format(-1e300, kFeetInches, eNumber, 0), "<failed>");
    EXPECT_EQ(Format(std::numeric_limits<double>::max(), kDms, eFixedPoint, 0), "<failed>");
    // 180 - 128 = 52, counted from south towards east. The bearing reduces the value to one turn
    // first, so the limit that stops the other composite forms does not apply to it.
    EXPECT_EQ(Format(std::numeric_limits<double>::max(), kBearing, eFixedPoint, 0),
              "S 52°0′0″ E");  // an azimuth wraps, however large: 128°
}

// Seconds are rounded first and may carry twice: 10°59′59.9″ at no decimals has 60 seconds, then
// 60 minutes, and becomes 11°0′0″. Bearings fold an azimuth into a quadrant: 135 is 180 - 135 = 45
// from south to east, 225.5 is 45.5 past south to west, and 315 is 360 - 315 = 45 from north to
// west. Exactly 90 is counted from north, and -45 wraps to 315.
TEST(FormatValue, DegreesMinutesSecondsAndBearings) {
    const FormatCase cases[] = {
        {12.0 + 34.0 / 60 + 56.0 / 3600, kDms, eFixedPoint, 0, "12°34′56″"},
        {12.0 + 34.0 / 60 + 56.0 / 3600, kDmsLetterD, eFixedPoint, 0, "12d34′56″"},
        {12.5824, kDms, eFixedPoint, 1, "12°34′56.6″"},
        {-12.5, kDms, eFixedPoint, 0, "-12°30′0″"},
        {0.0, kDms, eFixedPoint, 0, "0°0′0″"},
        {29.99999, kDms, eFixedPoint, 0, "30°0′0″"},  // seconds carry into minutes and degrees
        {10.0 + 59.0 / 60 + 59.9 / 3600, kDms, eFixedPoint, 0, "11°0′0″"},
        {45.0 + 30.0 / 60 + 15.0 / 3600, kBearing, eFixedPoint, 0, "N 45°30′15″ E"},
        {135.0, kBearing, eFixedPoint, 0, "S 45°0′0″ E"},
        {225.5, kBearing, eFixedPoint, 0, "S 45°30′0″ W"},
        {315.0, kBearing, eFixedPoint, 0, "N 45°0′0″ W"},
        {0.0, kBearing, eFixedPoint, 0, "N 0°0′0″ E"},
        {-0.0, kBearing, eFixedPoint, 2, "N 0°0′0.00″ E"},
        {90.0, kBearing, eFixedPoint, 0, "N 90°0′0″ E"},
        {-45.0, kBearing, eFixedPoint, 0, "N 45°0′0″ W"},  // azimuths wrap
        {405.0, kBearing, eFixedPoint, 0, "N 45°0′0″ E"},
        {90.0, kMinutesSeconds, eFixedPoint, 0, "1′30″"},
        {59.96, kMinutesSeconds, eFixedPoint, 1, "1′0.0″"},
        {-90.5, kMinutesSeconds, eNumber, 0, "-1′30.5″"},
        {0.0, kMinutesSeconds, eNumber, 0, "0′0″"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(Format(c.value, c.symbol, c.format, c.precision), c.expected)
            << c.symbol << " " << c.value;
}

// Covers values that are not finite, formats outside the enumeration, digit counts out of range
// and denominators the fraction forms do not take: 0, 1, 3 and 512. The denominators accepted
// elsewhere in these tests are powers of two from 2 to 256.
TEST(FormatValue, RefusesWhatCannotBeWritten) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const FormatCase cases[] = {
        {nan, "m", eNumber, 0, nullptr},
        {inf, "m", eFixedPoint, 2, nullptr},
        {-inf, "m", eFixedPoint, 2, nullptr},
        {nan, "Foot_Prime", eNumber, 0, nullptr},  // never "nan′"
        {nan, kFeetDashInchesFraction, eNumber, 16, nullptr},
        {inf, kFeetInches, eNumber, 0, nullptr},
        {inf, kDms, eFixedPoint, 0, nullptr},
        {nan, kBearing, eFixedPoint, 0, nullptr},
        {-inf, kMinutesSeconds, eFixedPoint, 0, nullptr},
        {1.0, "m", -1, 2, nullptr},
        {1.0, "m", 6, 2, nullptr},
        {1.0, "m", eFixedPoint, -1, nullptr},
        {1.0, "m", eFixedPoint, 100, nullptr},
        {1.0, kFeetDashInchesFraction, eNumber, 0, nullptr},
        {1.0, kFeetDashInchesFraction, eNumber, 1, nullptr},
        {1.0, kFeetDashInchesFraction, eNumber, 3, nullptr},
        {1.0, kInchesFraction, eNumber, 512, nullptr},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.symbol);
        char buffer[64];
        memset(buffer, 'x', sizeof(buffer));
        size_t needed = 99;
        EXPECT_EQ(tvu_format(c.value, Code(c.symbol), c.format, c.precision, buffer, sizeof(buffer),
                             &needed),
                  TVU_FAILED);
        // A needed size of 0 says that no buffer would help, unlike a short buffer, for which the
        // required size is reported. The 99 set beforehand proves that the call wrote it.
        EXPECT_EQ(needed, 0u);
        EXPECT_EQ(buffer[0], 'x');
    }
    char buffer[64];
    // Formatting needs a symbol code. 0x2017 has no symbol number above its unit bits, so it is
    // refused even with a valid value and format.
    EXPECT_EQ(tvu_format(1.0, 0x2017, eNumber, 0, buffer, sizeof(buffer), nullptr), TVU_FAILED);
    EXPECT_EQ(tvu_format(1.0, 0, eNumber, 0, buffer, sizeof(buffer), nullptr), TVU_FAILED);
}

// The UTF-8 text takes 14 bytes: seven ASCII characters, two primes of three bytes each, and the
// NUL. One byte less is refused with nothing written at the start of the buffer, and the exact
// size is enough.
TEST(FormatValue, BufferRules) {
    const int code = Code(kFeetDashInchesFraction);
    const char expected[] = "5′-3 1/2″";
    char buffer[32];
    memset(buffer, 'x', sizeof(buffer));
    size_t needed = 0;
    EXPECT_EQ(tvu_format(63.5, code, eNumber, 16, buffer, sizeof(expected) - 1, &needed),
              TVU_FAILED);
    EXPECT_EQ(needed, sizeof(expected));
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_EQ(tvu_format(63.5, code, eNumber, 16, nullptr, 0, &needed), TVU_FAILED);
    EXPECT_EQ(needed, sizeof(expected));
    EXPECT_EQ(tvu_format(63.5, code, eNumber, 16, buffer, sizeof(expected), &needed), TVU_OK);
    EXPECT_STREQ(buffer, expected);

    // Wide: sizes in code units.
    const wchar_t wideExpected[] = L"5\u2032-3 1/2\u2033";
    wchar_t wide[32];
    wide[0] = L'x';
    // Nine characters and the terminator make 10 code units, so 9 is short by one.
    EXPECT_EQ(UnitsText::Format(63.5, code, eNumber, 16, wide, 9, &needed), eFailed);
    EXPECT_EQ(needed, 10u);
    EXPECT_EQ(wide[0], L'x');
    EXPECT_EQ(UnitsText::Format(63.5, code, eNumber, 16, wide, 10, &needed), eOk);
    EXPECT_EQ(std::wstring(wide), wideExpected);
}

// The locale is global to the process, so both calls run while it is changed and their results are
// kept. The checks come only after it has been put back.
TEST(FormatValue, DecimalPointIgnoresTheLocale) {
    // Any installed locale with a decimal comma will do; C.UTF-8 proves nothing.
    const char* const locales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"};
    const char* chosen = nullptr;
    for (const char* name : locales) {
        if (setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    // Skipping here needs no clean-up, because a setlocale call that returns null leaves the
    // locale as it was.
    if (chosen == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    const std::string text = Format(1.5, "m", eFixedPoint, 2);
    double value = 0.0;
    const int parsed = tvu_parse_value("2.25 m", Code("m"), &value, nullptr);
    // Put back before the checks, so that a failure cannot leave a decimal comma in force for
    // later tests.
    setlocale(LC_ALL, "C");
    EXPECT_EQ(text, "1.50 m");
    EXPECT_EQ(parsed, TVU_OK);
    EXPECT_EQ(value, 2.25);
}

// The expected value is in the unit of the symbol, so a feet-and-inches text is expected in
// inches.
struct ParseCase {
    const char* text;
    const char* symbol;
    double expected;
};

// ASCII and typographic marks, unit words and a missing last mark are all accepted, whichever of
// these the symbol itself writes. The comparison is exact, so the way an expected value is
// computed matters: 12 + (34 × 60 + 56) / 3600 rounds once in the division, while adding 34/60 and
// 56/3600 separately could differ in the last bit.
TEST(ParseValue, ReadsWhatPeopleWrite) {
    const ParseCase cases[] = {
        {"5′-3 1/2″", kFeetDashInchesFraction, 63.5},
        {"5'-3 1/2\"", kFeetDashInchesFraction, 63.5},
        {"5' 3 1/2\"", kFeetDashInchesFraction, 63.5},
        {"5 ft 3 in", kFeetInches, 63.0},
        {"5ft3in", kFeetInches, 63.0},
        {"5 feet 3 inches", kFeetInches, 63.0},
        {"5'-3", kFeetDashInches, 63.0},
        {"5'", kFeetInches, 60.0},
        {"5'-11.75\"", kFeetDashInches, 71.75},
        {"5'-11 15/16\"", kFeetDashInchesFraction, 71.9375},
        {"14\"", kFeetInches, 14.0},  // inches alone may run past a foot
        {"-5′-3 1/2″", kFeetDashInchesFraction, -63.5},
        {"−2'", kFeetInches, -24.0},  // the typographic minus
        {"  5' 3.25\"  ", kFeetInches, 63.25},
        {"5′ 3.5″", kFeetInches, 63.5},
        {"63 1/2\"", kInchesFraction, 63.5},
        {"63-1/2″", kInchesDashFraction, 63.5},
        {"1/2\"", kInchesFraction, 0.5},
        {"7''", kInchesFraction, 7.0},
        {"63.5", kFeetInches, 63.5},  // a bare number is the unit's value: inches
        {"0′-0″", kFeetDashInchesFraction, 0.0},
        {"12°34′56″", kDms, 12.0 + (34.0 * 60 + 56.0) / 3600},
        {"12d34'56\"", kDmsLetterD, 12.0 + (34.0 * 60 + 56.0) / 3600},
        {"12°34'56\"", kDmsLetterD, 12.0 + (34.0 * 60 + 56.0) / 3600},
        {"12 deg 30'", kDms, 12.5},
        {"12.5°", kDms, 12.5},
        {"-12°30′0″", kDms, -12.5},
        {"N 45°30′15″ E", kBearing, 45.0 + (30.0 * 60 + 15.0) / 3600},
        {"S 45°0′0″ E", kBearing, 135.0},
        {"S 45d30'0\" W", kBearing, 225.5},
        {"N 45°0′0″ W", kBearing, 315.0},
        {"N 0°0′0″ W", kBearing, 0.0},
        {"1′30″", kMinutesSeconds, 90.0},
        {"1'30\"", kMinutesSeconds, 90.0},
        {"2′", kMinutesSeconds, 120.0},
        {"90″", kMinutesSeconds, 90.0},
        {"1.5 kg/cm²", "kgPercm2", 1.5},
        {"1.5 kg/cm^2", "kgPercm2", 1.5},
        {"1.5 kgPercm2", "kgPercm2", 1.5},
        {"1.5", "kgPercm2", 1.5},
        {"+2e3 m", "m", 2000.0},
        {"30°", "deg", 30.0},
        {"-20 °C", "degC", -20.0},
        {"5e-324 m", "m", 5e-324},
        // Any symbol of the same unit names it.
        {"5 ft", "Foot_Prime", 5.0},
        {"5 Foot", "ft", 5.0},
        {"1.5 kgPersqcm", "kgPercm2", 1.5},
        {"2 \u33A1", "sqm", 2.0},  // ㎡
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        // No row expects -1, so a call that reports success without storing a value is caught.
        double value = -1.0;
        size_t offset = 99;
        ASSERT_EQ(tvu_parse_value(c.text, Code(c.symbol), &value, &offset), TVU_OK)
            << "at " << offset;
        EXPECT_EQ(value, c.expected);
    }
}

// The offset counts UTF-8 bytes, not characters. In "12°75′" the 75 starts at 4, because the
// degree sign takes two bytes. An offset of 99 marks a row that must be accepted.
struct RefusedCase {
    const char* text;
    const char* symbol;
    size_t offset;
};

// The offset names the part at fault. A number out of range is reported at its start, as the 12 in
// 5'-12", a zero denominator at the denominator, and something missing at the end of the text or
// at the dash left hanging. 1e308 feet is a valid number, but 12 times it exceeds the largest
// double, so the number at 0 is blamed.
TEST(ParseValue, RefusesWithTheOffendingOffset) {
    const RefusedCase cases[] = {
        {"", "m", 0},
        {"   ", "m", 3},
        {"m", "m", 0},
        {"1.5 kg", "kgPercm2", 4},
        {"1.5 m m", "m", 4},
        {"1.5 mm", "m", 4},
        {"5 in", "ft", 2},             // another unit, not another symbol of this one
        {"5 \u2032 \u2033", "in", 2},  // a composite form's marks are no unit
        {"nan", "m", 0},
        {"inf m", "m", 0},
        {"-inf", "m", 1},
        {"0x10 m", "m", 1},
        {"1e999 m", "m", 0},
        {"1,5 m", "m", 1},  // never a partial value
        {"5'-3 x", kFeetInches, 5},
        {"5' 3 1/0\"", kFeetInches, 7},
        {"5' 3 5/4\"", kFeetInches, 5},
        {"5' 3.5 1/2\"", kFeetInches, 7},
        {"5' 3\" 2", kFeetInches, 6},
        {"5'3'", kFeetInches, 3},
        {"5'-12\"", kFeetDashInchesFraction, 3},  // inches after feet stay below 12
        {"5' 12 1/2\"", kFeetInchesFraction, 3},
        {"5 ft 13 in", kFeetInches, 5},
        {"5'-", kFeetDashInches, 2},  // a dash with nothing after it
        {"5' - ", kFeetDashInches, 3},
        {"ft", kFeetInches, 0},
        {"1e308'", kFeetInches, 0},  // more inches than a double holds
        {"12°75′", kDms, 4},
        {"12.5°30′", kDms, 0},
        {"12°30", kDms, 6} /* the minute mark is missing at the end */,
        {"X 45°0′0″ E", kBearing, 0},
        {"N 95°0′0″ E", kBearing, 2},
        {"N 45°0′0″", kBearing, 14},
        {"-N 45°0′0″ E", kBearing, 0},
        {"1′75″", kMinutesSeconds, 4},
        {"5′-3 1/2″ ", kFeetDashInchesFraction, 99},  // trailing spaces are fine: not refused
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.text);
        double value = -1.0;
        size_t offset = 1234;
        const int result = tvu_parse_value(c.text, Code(c.symbol), &value, &offset);
        if (c.offset == 99) {
            EXPECT_EQ(result, TVU_OK);
            continue;
        }
        EXPECT_EQ(result, TVU_FAILED);
        // A refused text leaves the caller's value as it was; no partly read number is stored.
        EXPECT_EQ(value, -1.0);
        EXPECT_EQ(offset, c.offset);
    }
}

// A null text and a null result pointer are refused, while a null offset pointer is allowed. The
// offset starts at 7 to show that a null text sets it to 0.
TEST(ParseValue, NullsAndUnknownCodes) {
    double value = -1.0;
    size_t offset = 7;
    EXPECT_EQ(tvu_parse_value(nullptr, Code("m"), &value, &offset), TVU_FAILED);
    EXPECT_EQ(offset, 0u);
    EXPECT_EQ(tvu_parse_value("1 m", Code("m"), nullptr, &offset), TVU_FAILED);
    EXPECT_EQ(tvu_parse_value("1 m", 0x2001, &value, &offset), TVU_FAILED);
    EXPECT_EQ(tvu_parse_value("1 m", Code("m"), &value, nullptr), TVU_OK);
    EXPECT_EQ(value, 1.0);
    EXPECT_EQ(UnitsText::ParseValue(nullptr, Code("m"), value, &offset), eFailed);
}

// The x in 5′-3 x is at code unit 5; in UTF-8 it would be at byte 7.
TEST(ParseValue, WideOffsetsCountCodeUnits) {
    double value = -1.0;
    size_t offset = 0;
    // ′ is three bytes in UTF-8 but one code unit here.
    EXPECT_EQ(UnitsText::ParseValue(L"5\u2032-3 x", Code(kFeetInches), value, &offset), eFailed);
    EXPECT_EQ(offset, 5u);
    EXPECT_EQ(UnitsText::ParseValue(L"5\u2032-3 1/2\u2033", Code(kFeetDashInchesFraction), value,
                                    &offset),
              eOk);
    EXPECT_EQ(value, 63.5);
    const wchar_t surrogate[] = {L'5', static_cast<wchar_t>(0xD800), L'\0'};
    EXPECT_EQ(UnitsText::ParseValue(surrogate, Code("m"), value, &offset), eFailed);
    EXPECT_EQ(offset, 1u);
}

// The C interface reads all the zeros as one number and blames the x at the very end. The wide
// interface refuses such a text at 4096 units, as the next test shows.
TEST(ParseValue, HugeTextIsRefusedInProportion) {
    std::string text(1 << 20, '0');
    text += " x";
    double value = -1.0;
    size_t offset = 0;
    EXPECT_EQ(tvu_parse_value(text.c_str(), Code("m"), &value, &offset), TVU_FAILED);
    EXPECT_EQ(offset, text.size() - 1);
    std::string spaces(1 << 20, ' ');
    EXPECT_EQ(tvu_parse_value(spaces.c_str(), Code(kFeetInches), &value, &offset), TVU_FAILED);
    EXPECT_EQ(offset, spaces.size());
}

// A wide text is copied to be read, so one longer than any value text is
// refused before any copy, 4096 code units past its first non-blank; blanks
// around a value cost nothing, however many.
TEST(ParseValue, HugeWideTextIsRefusedWithoutACopy) {
    // The limit counts from the first non-blank and leaves trailing blanks out. A tab, 4095 zeros,
    // a 1 and a space hold exactly 4096 units of value and pass, while 4097 ones fail at 4096.
    // Offsets still refer to the text as given, so leading blanks are added to them.
    const std::wstring blanks(1 << 20, L' ');
    struct Case {
        std::wstring text;
        ErrorCode answer;
        size_t offset;  // on failure
        double value;   // on success
    } cases[] = {
        {L"  " + std::wstring(1 << 20, L'0') + L" x", eFailed, 2 + 4096, 0.0},
        {std::wstring(4097, L'1'), eFailed, 4096, 0.0},
        {L"\t" + std::wstring(4095, L'0') + L"1 ", eOk, 0, 1.0},  // at the limit
        {blanks + L"5'-3 1/2\"" + blanks, eOk, 0, 63.5},
        {blanks + L"5'-3 x" + blanks, eFailed, blanks.size() + 5, 0.0},
        {L"\t5'-3 x   ", eFailed, 6, 0.0},  // short texts keep their offsets
        {L"5'-  ", eFailed, 2, 0.0},
    };
    for (const Case& c : cases) {
        // Traces the length alone, because some of these texts run to two million characters.
        SCOPED_TRACE(c.text.size());
        double value = -1.0;
        size_t offset = 99;
        ASSERT_EQ(
            UnitsText::ParseValue(c.text.c_str(), Code(kFeetDashInchesFraction), value, &offset),
            c.answer);
        if (c.answer == eOk)
            EXPECT_EQ(value, c.value);
        else
            EXPECT_EQ(offset, c.offset);
    }
}

// Every plain symbol reads back what it writes, bit for bit, through its
// display text, its ASCII form and its identifier.
TEST(RoundTrip, EveryPlainSymbolReadsBackItsOwnText) {
    // Goes through groups, types and symbols, asking at each level for the count with null before
    // filling a vector of that size.
    std::vector<int> groups(UnitsUtilities::GetUnitGroups(nullptr));
    UnitsUtilities::GetUnitGroups(groups.data());
    // Chosen to strain the number text: -0.1 has no exact binary form, 123456789.125 needs many
    // digits, and 1e-300 needs an exponent.
    const double values[] = {1.5, -0.1, 0.0, 123456789.125, 1e-300};
    size_t checked = 0;
    for (int group : groups) {
        std::vector<int> types(UnitsUtilities::GetUnitTypes(group, nullptr));
        UnitsUtilities::GetUnitTypes(group, types.data());
        for (int type : types) {
            std::vector<int> symbols(UnitsUtilities::GetUnitSymbols(type, nullptr));
            UnitsUtilities::GetUnitSymbols(type, symbols.data());
            for (int symbol : symbols) {
                // Composite forms may round to a precision, so exact equality cannot be asked of
                // them; the next test gives them a tolerance.
                if (UnitsText::IsComposite(symbol))
                    continue;
                ++checked;
                char name[128];
                ASSERT_EQ(tvu_name(symbol, name, sizeof(name), nullptr), TVU_OK);
                SCOPED_TRACE(name);
                for (double v : values) {
                    char text[512];
                    ASSERT_EQ(tvu_format(v, symbol, eNumber, 0, text, sizeof(text), nullptr),
                              TVU_OK);
                    // None of the values is -7, so a result that was never stored cannot pass.
                    double back = -7.0;
                    size_t offset = 0;
                    ASSERT_EQ(tvu_parse_value(text, symbol, &back, &offset), TVU_OK)
                        << text << " at " << offset;
                    EXPECT_EQ(back, v) << text;
                }
                const std::string ascii =
                    std::string("2.5 ") + UnitsText::GetSymbolTextAscii(symbol);
                const std::string identifier = std::string("2.5 ") + name;
                double back = 0.0;
                EXPECT_EQ(tvu_parse_value(ascii.c_str(), symbol, &back, nullptr), TVU_OK) << ascii;
                EXPECT_EQ(tvu_parse_value(identifier.c_str(), symbol, &back, nullptr), TVU_OK)
                    << identifier;
            }
        }
    }
    // Shows that the loops reached the whole plain part of the catalogue: the total less the
    // composite symbols that were skipped.
    EXPECT_EQ(checked, static_cast<size_t>(TVU_FACTS_SYMBOLS) -
                           static_cast<size_t>(TVU_FACTS_COMPOSITE_SYMBOLS));
}

// The composite forms give their value back to the stated precision.
TEST(RoundTrip, CompositeFormsToTheirPrecision) {
    // The tolerance is in the unit of the symbol. For the rounded forms it is half of the last
    // step written: 1/128 inch for 64ths, and half a second, 0.5/3600 degree, for whole seconds.
    struct Form {
        const char* symbol;
        int format;
        int precision;
        double tolerance;
    };
    // The bearing form has no row because it does not give back values outside one turn: -1 would
    // be written as N 1° W and read as 359. The eNumber row drops no digits, so its 1e-9 only
    // covers the arithmetic of splitting into feet and inches and joining them again.
    const Form forms[] = {
        {kFeetInches, eFixedPoint, 3, 0.0005},
        {kFeetDashInches, eNumber, 0, 1e-9},
        {kFeetInchesFraction, eNumber, 64, 1.0 / 128},
        {kFeetDashInchesFraction, eNumber, 256, 1.0 / 512},
        {kInchesFraction, eNumber, 2, 0.25},
        {kInchesDashFraction, eNumber, 8, 1.0 / 16},
        {kDms, eFixedPoint, 2, 0.005 / 3600},
        {kDmsLetterD, eFixedPoint, 0, 0.5 / 3600},
        {kMinutesSeconds, eFixedPoint, 1, 0.05},
    };
    // 71.984375 is 5′-11 63/64″, which carries into the next foot at coarse fractions. 359.999999
    // is 0.0036 seconds below 360 and carries through seconds, minutes and degrees.
    const double values[] = {0.0, 1.0, -1.0, 63.5, 71.984375, -1234.5678, 359.999999, 1e6 + 0.3};
    for (const Form& f : forms) {
        for (double v : values) {
            // If formatting is refused the text is "<failed>", which cannot be parsed, so the
            // assertion below stops and prints it.
            const std::string text = Format(v, f.symbol, f.format, f.precision);
            double back = 1e300;
            size_t offset = 0;
            ASSERT_EQ(tvu_parse_value(text.c_str(), Code(f.symbol), &back, &offset), TVU_OK)
                << text << " at " << offset;
            // The small factor leaves room for floating-point error when the rounding error is
            // itself close to half a step.
            EXPECT_NEAR(back, v, f.tolerance * (1 + 1e-9)) << f.symbol << " " << text;
        }
    }
}

}  // namespace
