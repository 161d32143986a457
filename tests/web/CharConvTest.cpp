// The printf forms of the decimal conversions, which the WebAssembly build
// uses because its standard library has no floating-point std::to_chars,
// against std::to_chars and std::from_chars: the same text for every form
// and precision the formats use, the same value read back.
#include <gtest/gtest.h>

#include <errno.h>
#include <math.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <charconv>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/CharConv.h"
#include "core/DecimalFormat.h"
#include "core/DecimalScan.h"

namespace {

namespace form = tivolen::platform::core::units::printf_form;

// Copies the bytes rather than converting the number, so any 64-bit pattern becomes the double
// with that representation, subnormals, infinities and NaNs included.
double FromBits(uint64_t bits) {
    double d;
    memcpy(&d, &bits, sizeof d);
    return d;
}

// Edge values, then random bit patterns and random short decimals.
std::vector<double> Values() {
    // The literals round like any other: 9007199254740993.0 is 2^53 + 1, which no double holds, so
    // it is stored as 9007199254740992. 5e-324 is the least subnormal, 2.2250738585072014e-308 the
    // least normal.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  -1.0,
                                  0.1,
                                  1.0 / 3.0,
                                  3.6576000000000004,
                                  211.99999999999997,
                                  5e-324,
                                  2.2250738585072014e-308,
                                  std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max(),
                                  1e21,
                                  1e22,
                                  123456789012345680000.0,
                                  1e15,
                                  1e16,
                                  1e-5,
                                  1e-7,
                                  0.001,
                                  9007199254740993.0,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    // The seed is fixed, so each call returns the same list and a failure can be repeated.
    std::mt19937_64 random(20261223);
    std::uniform_int_distribution<int> digits(1, 17);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 40000; ++i) {
        const double bits = FromBits(random());
        // False only for a NaN. Random patterns that are NaNs are dropped, which leaves the quiet
        // NaN above as the only one in the list; random infinities stay.
        if (bits == bits)
            values.push_back(bits);
        // Keeps 1 to 17 leading digits of a number below 10^17. With 12345678901234567, a length
        // of 3 and an exponent of -7, the text is "123e-7" and the value 1.23e-5. A number with
        // fewer digits than the length is kept whole.
        std::string text = std::to_string(random() % 100000000000000000ULL)
                               .substr(0, static_cast<size_t>(digits(random)));
        text += "e" + std::to_string(exponent(random));
        values.push_back(strtod(text.c_str(), nullptr));
    }
    return values;
}

// std::to_chars writes no terminating zero, so the text's length comes from result.ptr, one past
// the last character. The buffer must be the one the conversion wrote to. A failed conversion is
// recorded here without stopping the caller.
std::string Text(std::to_chars_result result, char* buffer) {
    EXPECT_EQ(result.ec, std::errc());
    return std::string(static_cast<const char*>(buffer), static_cast<const char*>(result.ptr));
}

// Without a format, std::to_chars takes the shorter of the fixed and scientific texts that read
// back as the same value, and fixed when they tie: 0.001 stays "0.001" because "1e-03" is as long,
// while 1e-5 becomes "1e-05". The longest such text, like "-2.2250738585072014e-308", has 24
// characters, so 64 are ample.
TEST(PrintfForm, ShortestIsStdToChars) {
    char ours[64];
    char theirs[64];
    for (double value : Values()) {
        const std::string expected =
            Text(std::to_chars(theirs, theirs + sizeof theirs, value), theirs);
        ASSERT_EQ(Text(form::ToChars(ours, ours + sizeof ours, value), ours), expected)
            << std::hexfloat << value;
    }
}

TEST(PrintfForm, PrecisionFormsAreStdToChars) {
    // The largest double in fixed form has 309 digits before the point; with a sign, the point and
    // 99 decimals that is 411 characters at most, so a full buffer cannot be the cause of a
    // difference.
    static char ours[600];
    static char theirs[600];
    const std::vector<double> values = Values();
    const std::chars_format formats[] = {std::chars_format::scientific, std::chars_format::fixed,
                                         std::chars_format::general};
    // A sample, since each value costs 30 comparisons. The random part of the list mostly
    // alternates bit patterns and short decimals, and an odd step keeps reaching both kinds.
    for (size_t i = 0; i < values.size(); i += 37) {
        for (std::chars_format format : formats) {
            for (int precision : {0, 1, 2, 3, 6, 10, 16, 17, 40, 99}) {
                const double value = values[i];
                const std::string expected =
                    Text(std::to_chars(theirs, theirs + sizeof theirs, value, format, precision),
                         theirs);
                ASSERT_EQ(
                    Text(form::ToChars(ours, ours + sizeof ours, value, format, precision), ours),
                    expected)
                    << std::hexfloat << value << " precision " << precision;
            }
        }
    }
}

// Four characters are too few for both calls: the shortest text of the first value takes 18, and
// 1.5 with three decimals is "1.500", just one too many.
TEST(PrintfForm, ShortBufferIsRefusedAsStdToCharsRefusesIt) {
    char buffer[4];
    EXPECT_EQ(form::ToChars(buffer, buffer + sizeof buffer, 3.6576000000000004).ec,
              std::errc::value_too_large);
    EXPECT_EQ(form::ToChars(buffer, buffer + sizeof buffer, 1.5, std::chars_format::fixed, 3).ec,
              std::errc::value_too_large);
}

// Value, error code and stopping point must all agree. Values are compared by their bytes, so "-0"
// has to give -0.0 and not 0.0, which == would let pass.
TEST(PrintfForm, ReadsWhatStdFromCharsReads) {
    const char* const texts[] = {"0", "12", "3.6576000000000004", "0.1", "1e-400", "1e400",
                                 "4.9e-324", "2.5e-320", "12.", ".5", "1e", "1e+", "1.5e3x",
                                 "00012", "9007199254740993", "-0", "-12.5", "-1e400", "-.5", "-",
                                 "--1", "+1", "-x", "-4.9e-324",
                                 // Never hexadecimal: "0x10" is 0, up to the 'x'.
                                 "0x10", "-0x1p3", "0X1", "0x", "00x1",
                                 // Infinities and NaN, in any case, with a payload.
                                 "inf", "-Infinity", "infinit", "INFx", "nan", "-nan", "nan(123)",
                                 "nan(", "NaN(x_1)", "nan()", "-in"};
    for (const char* text : texts) {
        const char* end = text + strlen(text);
        // Both start from the same number, which no text in the list spells. std::from_chars
        // leaves its output alone on an error, so for "+1" or "1e400" the byte comparison also
        // requires the other reader to leave -7.0 in place.
        double ours = -7.0;
        double theirs = -7.0;
        const std::from_chars_result a = form::FromChars(text, end, ours);
        const std::from_chars_result b = std::from_chars(text, end, theirs);
        EXPECT_EQ(a.ec, b.ec) << text;
        EXPECT_EQ(a.ptr, b.ptr) << text;
        // A NaN by its sign (its payload is the reader's own).
        if (isnan(ours) && isnan(theirs))
            EXPECT_EQ(signbit(ours), signbit(theirs)) << text;
        else
            EXPECT_EQ(memcmp(&ours, &theirs, sizeof ours), 0) << text;
    }
    double untouched = -7.0;
    // A null end must give an error; which one is left open.
    EXPECT_NE(form::FromChars("x", nullptr, untouched).ec, std::errc());
}

// The reader the printf forms use in place of strtod: the same value, the
// same end and the same range answer as the C library's strtod (correctly
// rounded here too) for every text that starts with a digit, '.' or '-'.
void ExpectScanIsStrtod(const std::string& text) {
    // strtod sets errno on a range error but does not clear it on success, so an ERANGE from an
    // earlier text would otherwise count against this one.
    errno = 0;
    char* end = nullptr;
    const double theirs = strtod(text.c_str(), &end);
    // ERANGE alone is not enough, as strtod may also set it for a subnormal result. "1e-320" is
    // still a nonzero value and counts as in range; "1e-324" becomes 0 and "1e309" infinity, and
    // both count as out of range. "0e99999" is a true zero with no ERANGE, so it is in range.
    const bool range = errno == ERANGE && (theirs == 0.0 || isinf(theirs));
    const tivolen::platform::core::units::DecimalScan ours =
        tivolen::platform::core::units::ScanDecimal(text.data(), text.data() + text.size());
    // Compares bytes, so the sign of a zero counts. A failed ASSERT leaves only this helper; the
    // calling test goes on with its next text.
    ASSERT_EQ(memcmp(&ours.value, &theirs, sizeof theirs), 0)
        << text << ": " << std::hexfloat << ours.value << " against " << theirs;
    // Both ends are taken as offsets from the start. Where strtod finds no number, as in ".", its
    // end is the start, so the offset must be 0.
    ASSERT_EQ(ours.end - text.data(), end - text.c_str()) << text;
    ASSERT_EQ(ours.outOfRange, range) << text;
}

TEST(DecimalScan, ReadsAsStrtodReads) {
#if !defined(__GLIBC__)
    // The reference is a correctly rounding strtod; Windows' C library is not
    // one (it reads "-." as -0 and misreads long texts).
    GTEST_SKIP() << "strtod here is not the correctly rounding reference";
#endif
    const std::string halfway = "9007199254740993";  // 2^53 + 1, halfway between doubles
    const std::string subnormalHalf =                // half the least subnormal, then just above it
        "2."
        "470328229206232720882843964341106861825299013071623822127928412503377536351043759326499181"
        "8"
        "0810041e-324";
    // Many of these sit beside a rounding limit. "1.7976931348623158e308" still rounds down to the
    // largest double, while "1.7976931348623159e308" overflows. "2.4e-324" is under half the least
    // subnormal and gives 0, "2.5e-324" is over it and gives the least subnormal. The hexadecimal
    // "0x1p-1075" is exactly that half and goes to the even neighbour, 0.
    const char* const texts[] = {"0",
                                 "-0",
                                 "0.0",
                                 "-0.000",
                                 "0e99999",
                                 "-0e-99999",
                                 "000123",
                                 "12.",
                                 ".5",
                                 "-.5",
                                 ".",
                                 "-.",
                                 ".e5",
                                 "1e",
                                 "1e+",
                                 "1e-",
                                 "1E5",
                                 "1e+5x",
                                 "1.2.3",
                                 "1..2",
                                 "123456789012345678901234",
                                 "1e308",
                                 "1.7976931348623157e308",
                                 "1.7976931348623158e308",
                                 "1.7976931348623159e308",
                                 "1e309",
                                 "-1e400",
                                 "1e-320",
                                 "4.9e-324",
                                 "2.4e-324",
                                 "2.5e-324",
                                 "1e-324",
                                 "-1e-400",
                                 "2.2250738585072011e-308",
                                 "2.2250738585072014e-308",
                                 "0.1",
                                 "3.6576000000000004",
                                 "9007199254740992.5",
                                 "9007199254740993.0000000000000000000000000000000000001",
                                 "1e999999999999999999999",
                                 "1e-999999999999999999999",
                                 "0x",
                                 "-0x",
                                 "0x.",
                                 "0xg",
                                 "0x1",
                                 "0X1P3",
                                 "-0x1.8p1",
                                 "0x.8",
                                 "0x1p",
                                 "0x1p+",
                                 "0x1p-1074",
                                 "0x1p-1075",
                                 "0x1.0000000000001p-1075",
                                 "0x1fffffffffffff8p-3",
                                 "0x1fffffffffffff7ffffffffffffffffffffp-139",
                                 "0x1p1023",
                                 "0x1p1024",
                                 "0x0p99999",
                                 "0x0.0000000000000000000000000000000000000001p0",
                                 "0e",
                                 "1.5e3x",
                                 "00x1"};
    for (const char* text : texts)
        ExpectScanIsStrtod(text);
    // An exact tie goes to the even neighbour, 9007199254740992.
    ExpectScanIsStrtod(halfway);
    ExpectScanIsStrtod(subnormalHalf);
    ExpectScanIsStrtod(subnormalHalf + "1");
    // With no point the zeros scale the number up to about 10^916, so the answer is infinity, out
    // of range, with the whole text consumed.
    ExpectScanIsStrtod(halfway + std::string(900, '0') + "1");
    // After the point, the last digit lifts the value just above the tie, so it rounds up to
    // 9007199254740994. A reader that dropped the far digits would give 9007199254740992.
    ExpectScanIsStrtod(halfway + "." + std::string(900, '0') + "1");
    // The zeros and the exponent cancel: 10^-401 times 10^400 is 0.1. The next text is 1 in the
    // same way, so neither may be judged out of range by its exponent alone.
    ExpectScanIsStrtod("0." + std::string(400, '0') + "1e400");
    ExpectScanIsStrtod("1" + std::string(400, '0') + "e-400");
    // 100000 digits scaled by 10^-99990 leave ten before the point, about 7777777777.78.
    ExpectScanIsStrtod(std::string(100000, '7') + "e-99990");
    std::mt19937_64 random(20261226);
    std::uniform_int_distribution<int> length(1, 40);
    // With up to 40 digits in front, this range reaches zero, subnormal, normal and infinite
    // results.
    std::uniform_int_distribution<int> exponent(-360, 330);
    const char* const alphabet = "0123456789";
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int n = length(random);
        for (int k = 0; k < n; ++k)
            text += alphabet[random() % 10];
        // The position is below the text's length, so the point may come first, as in ".123", but
        // not last. The text has at least one digit, so the remainder is defined.
        if (random() % 2 == 0)
            text.insert(random() % text.size(), ".");
        text += "e" + std::to_string(exponent(random));
        ExpectScanIsStrtod(text);
        // The shortest and the longest text of a random double, and the halfway
        // point just above it, written out in full.
        const double value = FromBits(random() & 0x7fffffffffffffffULL);
        // The mask above clears the sign, so only infinity and NaN patterns are passed over here.
        if (!isfinite(value))
            continue;
        char buffer[1200];
        // 17 significant digits are enough to identify a double, and %a below writes it exactly in
        // hexadecimal.
        snprintf(buffer, sizeof buffer, "%.17g", value);
        ExpectScanIsStrtod(buffer);
        snprintf(buffer, sizeof buffer, "%a", value);
        ExpectScanIsStrtod(buffer);
        // x86's long double holds a halfway point between doubles exactly.
        const double above = nextafter(value, HUGE_VAL);
        // The largest double has no finite neighbour above it, hence no halfway point to write.
        if (isfinite(above)) {
            // The midpoint needs 54 significant bits, one more than a double has. 1101 decimal
            // digits are more than it takes to write it in full, so the text is a true tie and
            // must go to the even neighbour. The text stays under the buffer's 1200 characters.
            snprintf(buffer, sizeof buffer, "%.1100Le",
                     static_cast<long double>(value) +
                         (static_cast<long double>(above) - static_cast<long double>(value)) / 2);
            ExpectScanIsStrtod(buffer);
        }
    }
}

// The writer the printf forms use in place of snprintf: the same bytes for
// every form and precision, ties rounded half to even on the exact value.
TEST(DecimalFormat, WritesAsSnprintfWrites) {
    std::vector<double> values = Values();
    // 0.5 and 2.5 with no decimals round to the even 0 and 2, 1.5 to 2, and 0.125 with two
    // decimals to 0.12. 0.05 only looks like a tie: its double is slightly above, so one decimal
    // gives 0.1. In 'g' form, rounding can change the layout: 999999.5 at precision 6 becomes
    // "1e+06".
    for (double tie : {0.5,    1.5,     2.5,       -2.5,     0.125,     0.375, 1e23,     5e-324,
                       9.5,    99.5,    999999.5,  0.05,     0.25,      1e-5,  123456.0, 1e100,
                       0.0001, 0.00001, 9.9999e-5, 999999.0, 9999995.0, -0.0})
        values.push_back(tie);
    const char forms[] = {'e', 'f', 'g'};
    static char theirs[2000];
    // Takes the first 64 values one by one, which covers the edge values at the front of the list,
    // then every 13th.
    for (size_t i = 0; i < values.size(); i += (i < 64 ? 1 : 13)) {
        for (char form : forms) {
            // In 'g' form a precision of 0 counts as 1. 340 decimals reach past the 324th, where
            // the first nonzero digit of 5e-324 stands in 'f' form.
            for (int precision : {0, 1, 2, 3, 5, 6, 10, 15, 16, 17, 20, 40, 99, 340}) {
                // Builds "%.*e", "%.*f" or "%.*g"; the star takes the precision from the int
                // argument before the value.
                const char pattern[] = {'%', '.', '*', form, '\0'};
                snprintf(theirs, sizeof theirs, pattern, precision, values[i]);
                ASSERT_EQ(tivolen::platform::core::units::FormatDecimal(values[i], form, precision),
                          theirs)
                    << std::hexfloat << values[i] << " %." << precision << form;
            }
        }
    }
}

}  // namespace
