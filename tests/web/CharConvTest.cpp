// The printf forms of the decimal conversions, which the WebAssembly build
// uses because its standard library has no floating-point std::to_chars,
// against std::to_chars and std::from_chars: the same text for every form
// and precision the formats use, the same value read back.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <charconv>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/CharConv.h"

namespace {

namespace form = tivolen::platform::core::units::printf_form;

double FromBits(uint64_t bits) {
    double d;
    memcpy(&d, &bits, sizeof d);
    return d;
}

// Edge values, then random bit patterns and random short decimals.
std::vector<double> Values() {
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
    std::mt19937_64 random(20261223);
    std::uniform_int_distribution<int> digits(1, 17);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 40000; ++i) {
        const double bits = FromBits(random());
        if (bits == bits)
            values.push_back(bits);
        std::string text = std::to_string(random() % 100000000000000000ULL)
                               .substr(0, static_cast<size_t>(digits(random)));
        text += "e" + std::to_string(exponent(random));
        values.push_back(strtod(text.c_str(), nullptr));
    }
    return values;
}

std::string Text(std::to_chars_result result, char* buffer) {
    EXPECT_EQ(result.ec, std::errc());
    return std::string(static_cast<const char*>(buffer), static_cast<const char*>(result.ptr));
}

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
    static char ours[600];
    static char theirs[600];
    const std::vector<double> values = Values();
    const std::chars_format formats[] = {std::chars_format::scientific, std::chars_format::fixed,
                                         std::chars_format::general};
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

TEST(PrintfForm, ShortBufferIsRefusedAsStdToCharsRefusesIt) {
    char buffer[4];
    EXPECT_EQ(form::ToChars(buffer, buffer + sizeof buffer, 3.6576000000000004).ec,
              std::errc::value_too_large);
    EXPECT_EQ(form::ToChars(buffer, buffer + sizeof buffer, 1.5, std::chars_format::fixed, 3).ec,
              std::errc::value_too_large);
}

TEST(PrintfForm, ReadsWhatStdFromCharsReads) {
    const char* const texts[] = {"0",        "12",       "3.6576000000000004",
                                 "0.1",      "1e-400",   "1e400",
                                 "4.9e-324", "2.5e-320", "12.",
                                 ".5",       "1e",       "1e+",
                                 "1.5e3x",   "00012",    "9007199254740993",
                                 "-0",       "-12.5",    "-1e400",
                                 "-.5",      "-",        "--1",
                                 "+1",       "-x",       "-4.9e-324"};
    for (const char* text : texts) {
        const char* end = text + strlen(text);
        double ours = -7.0;
        double theirs = -7.0;
        const std::from_chars_result a = form::FromChars(text, end, ours);
        const std::from_chars_result b = std::from_chars(text, end, theirs);
        EXPECT_EQ(a.ec, b.ec) << text;
        EXPECT_EQ(a.ptr, b.ptr) << text;
        EXPECT_EQ(memcmp(&ours, &theirs, sizeof ours), 0) << text;
    }
    double untouched = -7.0;
    EXPECT_NE(form::FromChars("x", nullptr, untouched).ec, std::errc());
}

}  // namespace
