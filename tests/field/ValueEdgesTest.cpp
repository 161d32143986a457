// Edges of the 1.1 text and host calls that gave a wrong answer or a
// broken promise: a value text no reader takes back, a fractional foot
// before inches, and the SI round trip where conversions pass through.
// Only 1.1 calls, so the file builds against the library before the fixes.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <tivolen/units/tivolen_units.h>

namespace {

const int kFeetDashInches = 0x802016;  // Inch_FootPrimeDashInchDoublePrime_Fraction
const int kDegreesMinutes = 0x408002;  // Degree_DegreeDegreeMinutePrimeSecondDoublePrime

TEST(ValueText, FormatNeverWritesANumberBeyondEveryDouble) {
    // -1.52e308 at General 0 would be -2E+308, which no reader takes back.
    char buffer[64];
    size_t needed = 5;
    EXPECT_EQ(tvu_format(-1.52e308, 0x202001, 3, 0, buffer, sizeof(buffer), &needed), TVU_FAILED);
    EXPECT_EQ(needed, 0u);
    const double edges[] = {-1.52e308, 1.7976931348623157e308, 9.9e307};
    for (double value : edges) {
        for (int format = 0; format <= 5; ++format) {
            for (int precision = 0; precision <= 17; ++precision) {
                if (tvu_format(value, 0x202001, format, precision, buffer, sizeof(buffer),
                               &needed) != TVU_OK)
                    continue;
                double back = 0.0;
                EXPECT_EQ(tvu_parse_value(buffer, 0x202001, &back, nullptr), TVU_OK) << buffer;
            }
        }
    }
    ASSERT_EQ(tvu_format(-1.52e308, 0x202001, 3, 3, buffer, sizeof(buffer), &needed), TVU_OK);
    EXPECT_STREQ(buffer, "-1.52E+308 m");
}

TEST(ValueText, AFractionalFootTakesNoInches) {
    // The degree reader refuses 12.5°30′; the feet reader refuses 5.5'-3".
    for (const char* text : {"5.5'-3\"", "1e1'-3\"", "5.5' 3\"", "5.5 ft 3 in"}) {
        double value = 1.0;
        size_t offset = 99;
        EXPECT_EQ(tvu_parse_value(text, kFeetDashInches, &value, &offset), TVU_FAILED) << text;
        EXPECT_EQ(offset, 0u) << text;
        EXPECT_EQ(value, 1.0);
    }
    double value = 0.0;
    ASSERT_EQ(tvu_parse_value("5.5'", kFeetDashInches, &value, nullptr), TVU_OK);
    EXPECT_EQ(value, 66.0);
    ASSERT_EQ(tvu_parse_value("5'-3.5\"", kFeetDashInches, &value, nullptr), TVU_OK);
    EXPECT_EQ(value, 63.5);
    EXPECT_EQ(tvu_parse_value("12.5\xC2\xB0"
                              "30'",
                              kDegreesMinutes, &value, nullptr),
              TVU_FAILED);
}

TEST(ValueText, TheSiRoundTripPromiseHoldsAsWritten) {
    // Different types: the round trip through SI is the conversion, bit for bit.
    const int units[] = {0x2003, 0x2001, 0x2016, 0x2A002, 0x2A003, 0x21012, 0x13001};
    const double values[] = {12.5, -3.25, 1e-7, 98.6};
    for (int a : units) {
        for (int b : units) {
            if (a == b)
                continue;
            for (double v : values) {
                double si = 0.0, back = 0.0;
                const int ok =
                    tvu_to_si(v, a, &si) == TVU_OK && tvu_from_si(si, b, &back) == TVU_OK;
                EXPECT_TRUE(ok);
                double converted = 0.0;
                if (tvu_convert(v, a, b, &converted) == TVU_OK) {
                    EXPECT_EQ(back, converted) << a << " " << b << " " << v;
                }
            }
        }
    }
    // Equal types pass through tvu_convert; the round trip through SI need not.
    double si = 0.0, back = 0.0, same = 0.0;
    ASSERT_EQ(tvu_to_si(12.5, 0x2003, &si), TVU_OK);
    ASSERT_EQ(tvu_from_si(si, 0x2003, &back), TVU_OK);
    ASSERT_EQ(tvu_convert(12.5, 0x2003, 0x2003, &same), TVU_OK);
    EXPECT_EQ(same, 12.5);
    EXPECT_EQ(back, 12.499999999999998);
    // ... and the header says so where it makes the promise.
    std::ifstream header(TIVOLEN_UNITS_C_HEADER);
    std::stringstream text;
    text << header.rdbuf();
    const std::string all = text.str();
    const size_t promise = all.find("tvu_from_si(tvu_to_si(v, a), b) gives tvu_convert(v, a, b)");
    ASSERT_NE(promise, std::string::npos);
    EXPECT_NE(all.substr(promise, 400).find("12.499999999999998"), std::string::npos);
}

}  // namespace
