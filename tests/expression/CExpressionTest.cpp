// The C interface to unit expressions: UTF-8 texts and byte offsets, outputs
// written only on success, the usual answers for null pointers and failures,
// and the same bits as the C++ interface and tvu_convert.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <string>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "TestSupport.h"

namespace {

using namespace tivolen::platform::core::units;
namespace codes = ksv::IDesignPropertyUnits;

using support::Bits;

TEST(CExpression, ParseFillsEveryField) {
    tvu_unit_expression e;
    // No parse of this text could report 99, so finding it unchanged shows that success leaves the
    // offset unwritten.
    size_t offset = 99;
    ASSERT_EQ(TVU_OK, tvu_parse_unit("kN/m^2", &e, &offset));
    EXPECT_EQ(99u, offset);
    EXPECT_EQ(1000.0, e.factor);
    EXPECT_EQ(0.0, e.offset);
    // The exponents stand in the order length, mass, time and so on: kN/m^2 is kg per metre per
    // second squared, hence -1, 1, -2.
    const int pressure[7] = {-1, 1, -2, 0, 0, 0, 0};
    EXPECT_EQ(0, memcmp(pressure, e.dimension, sizeof pressure));
    // The first unit in code order equal to it.
    EXPECT_EQ(codes::eKilopascal, e.unit);

    ASSERT_EQ(TVU_OK, tvu_parse_unit("degC", &e, nullptr));
    EXPECT_EQ(Bits(273.15), Bits(e.offset));
    EXPECT_EQ(codes::eDegreeCelsius, e.unit);

    // \xC2\xB7 is the middle dot in UTF-8. The parentheses put both m2 and K under the division;
    // without them the text has two readings and is refused.
    ASSERT_EQ(TVU_OK, tvu_parse_unit("W/(m2\xC2\xB7K)", &e, nullptr));
    EXPECT_EQ(codes::eWattPerSquareMeterKelvin, e.unit);
    // No catalogue unit equals a fifth power of length, so the parse succeeds and the unit field
    // is 0.
    ASSERT_EQ(TVU_OK, tvu_parse_unit("m^5", &e, nullptr));
    EXPECT_EQ(0, e.unit);
    // A single word is itself, not the first equal unit.
    ASSERT_EQ(TVU_OK, tvu_parse_unit("Lbforce", &e, nullptr));
    EXPECT_EQ(codes::eLbforce, e.unit);
}

TEST(CExpression, AgreesWithTheCppInterface) {
    // Row i here and row i of the wide array below spell the same text, so a new case has to go
    // into both at the same place.
    const char* const texts[] = {"ft*lbf",
                                 "m\xC2\xB2",
                                 "s\xE2\x81\xBB\xC2\xB9",
                                 "1e-3*m",
                                 "BTUIT/(h\xC2\xB7"
                                 "ft2\xC2\xB7"
                                 "degreeR)",
                                 "DegF",
                                 "kN m"};
    const wchar_t* const wide[] = {
        L"ft*lbf", L"m\u00B2", L"s\u207B\u00B9", L"1e-3*m", L"BTUIT/(h\u00B7ft2\u00B7degreeR)",
        L"DegF",   L"kN m"};
    for (size_t i = 0; i < sizeof texts / sizeof texts[0]; ++i) {
        tvu_unit_expression c;
        ASSERT_EQ(TVU_OK, tvu_parse_unit(texts[i], &c, nullptr)) << texts[i];
        const UnitExpression cpp = UnitExpression::Parse(wide[i]);
        EXPECT_EQ(Bits(cpp.GetFactor()), Bits(c.factor)) << texts[i];
        // The C struct has no flag for an offset and states 0.0 when there is none, so the C++
        // side is brought to the same form first.
        EXPECT_EQ(Bits(cpp.HasOffset() ? cpp.GetOffset() : 0.0), Bits(c.offset)) << texts[i];
        EXPECT_EQ(0, memcmp(cpp.GetDimTag(), c.dimension, sizeof c.dimension)) << texts[i];
        EXPECT_EQ(cpp.GetCatalogueUnit(), c.unit) << texts[i];
    }
}

TEST(CExpression, AFailureLeavesTheOutputAloneAndGivesTheByteOffset) {
    struct Row {
        const char* text;
        size_t offset;
    };
    // Offsets count bytes, not characters: in the second row m takes byte 0, the superscript bytes
    // 1 and 2 and the slash byte 3, so the unknown word begins at 4.
    const Row table[] = {
        {"", 0},
        {"m\xC2\xB2/xyz", 4},       // after a two-byte superscript
        {"m\xC2\xB7\xC2\xB7s", 1},  // a middle dot without its right operand
        {"m*\xFF", 2},              // not UTF-8
        {"m*\xC0\xAF", 2},          // overlong
        {"m*\xED\xA0\x80", 2},      // a surrogate
        {"m*\xE2\x81", 2},          // cut short
        {"kN/m^99", 5},
    };
    for (const Row& row : table) {
        tvu_unit_expression e;
        // Filling both structs with the same bytes gives any padding a known value too, so memcmp
        // over the whole struct shows whether a failed parse wrote to it.
        memset(&e, 0xA5, sizeof e);
        tvu_unit_expression untouched;
        memset(&untouched, 0xA5, sizeof untouched);
        size_t offset = 12345;
        EXPECT_EQ(TVU_FAILED, tvu_parse_unit(row.text, &e, &offset)) << row.text;
        EXPECT_EQ(row.offset, offset) << row.text;
        EXPECT_EQ(0, memcmp(&untouched, &e, sizeof e)) << row.text;
        EXPECT_EQ(TVU_FAILED, tvu_parse_unit(row.text, &e, nullptr)) << row.text;
    }
    size_t offset = 7;
    tvu_unit_expression e;
    // The two null cases differ: a null text sets the offset to 0, while a null output leaves the
    // caller's offset as it was.
    EXPECT_EQ(TVU_FAILED, tvu_parse_unit(nullptr, &e, &offset));
    EXPECT_EQ(0u, offset);
    offset = 7;
    EXPECT_EQ(TVU_FAILED, tvu_parse_unit("m", nullptr, &offset));
    EXPECT_EQ(7u, offset);

    // A text past 4 MiB is refused at the bound; one at it is read.
    const size_t longest = size_t(4) << 20;
    // 4194303 spaces and one letter make exactly 4 MiB. The two bytes added later pass the bound,
    // and the offset reported is then the bound itself.
    std::string text(longest - 1, ' ');
    text += "m";
    EXPECT_EQ(TVU_OK, tvu_parse_unit(text.c_str(), &e, &offset));
    EXPECT_EQ(0x2001, e.unit);
    text += "*m";
    EXPECT_EQ(TVU_FAILED, tvu_parse_unit(text.c_str(), &e, &offset));
    EXPECT_EQ(longest, offset);
    // Unlike the parse, a conversion that fails writes its output: the -1.0 must become 0.0.
    double result = -1.0;
    EXPECT_EQ(TVU_FAILED, tvu_convert_expression(1.0, text.c_str(), "m2", &result));
    EXPECT_EQ(0.0, result);
}

TEST(CExpression, ConversionsAnswerAsTvuConvertDoes) {
    double result = 0.0, expected = 0.0;
    ASSERT_EQ(TVU_OK, tvu_convert_expression(100.0, "degC", "DegreeFahrenheit", &result));
    ASSERT_EQ(TVU_OK,
              tvu_convert(100.0, codes::eDegreeCelsius, codes::eDegreeFahrenheit, &expected));
    EXPECT_EQ(Bits(expected), Bits(result));
    ASSERT_EQ(TVU_OK, tvu_convert_expression(1.0, "kN/m^2", "psi", &result));
    ASSERT_EQ(TVU_OK, tvu_convert(1.0, codes::eKilonewtonPerSquareMeter, codes::ePoundPerSquareInch,
                                  &expected));
    EXPECT_EQ(Bits(expected), Bits(result));
    // A difference ignores the offsets: 10 degrees Fahrenheit of difference are about 5.56 K,
    // whereas the temperature 10 degF would be about 260.93 K.
    ASSERT_EQ(TVU_OK, tvu_convert_difference(10.0, "DegF", "K", &result));
    // 10 * 0.5555555555555556: the double nearest 50/9.
    EXPECT_EQ(Bits(5.555555555555555), Bits(result));

    // Both conversions share one signature, so a single set of failures runs through each of them.
    typedef int (*Conversion)(double, const char*, const char*, double*);
    const Conversion conversions[] = {tvu_convert_expression, tvu_convert_difference};
    for (Conversion convert : conversions) {
        // The result is set to 7.0 before each call, since a 0.0 left by the previous one would
        // hide a call that writes nothing.
        result = 7.0;
        EXPECT_EQ(TVU_INCOMPATIBLE_UNITS, convert(1.0, "kN/m^2", "kN/m", &result));
        EXPECT_EQ(0.0, result);
        result = 7.0;
        EXPECT_EQ(TVU_FAILED, convert(1.0, "kN/", "psi", &result));
        EXPECT_EQ(0.0, result);
        result = 7.0;
        EXPECT_EQ(TVU_FAILED, convert(1.0, "psi", nullptr, &result));
        EXPECT_EQ(0.0, result);
        result = 7.0;
        EXPECT_EQ(TVU_FAILED, convert(1.0, "m*\xFF", "m", &result));
        EXPECT_EQ(0.0, result);
        EXPECT_EQ(TVU_FAILED, convert(1.0, "m", "m", nullptr));
    }
}

}  // namespace
