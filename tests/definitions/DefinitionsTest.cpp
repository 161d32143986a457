// Definitions texts through the C interface and the C++ class: every error
// of the format with its line and column, nothing half-loaded, codes by name,
// the _in twins against their catalogue twins bit for bit, the built-ins.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "TestSupport.h"

namespace {

using tivolen::platform::core::units::UnitDefinitions;

// Loads definition texts into a handle and uses the words they define through conversions, codes,
// names, notes, formatting and parsing. This sample text is shared by several tests, and its lines
// build on each other: `tank` is given in strokes, so `stroke` has to stand above it. The refusal
// tests load faulty texts and check the problem, its place, and that the earlier definitions still
// work. Results are compared bit for bit where two routes must agree, and output variables often
// start with odd values so that a write, or its absence, can be seen.
const char kText[] =
    "# in-house units\n"
    "bbl_d (bbld, BOPD) = 42 gal_US_fluid/d   # oil barrels a day\n"
    "stroke = 0.5 L\n"
    "tank = 120 stroke\n"
    "degRe = 1.25 K @ 218.52                 # Réaumur\n"
    "\n"
    "   # an indented comment\r\n"
    "lab_count = 1\r\n";

// Owns one handle for the length of a test and frees it even when a failed ASSERT returns early.
// It must not be copied, as both copies would free the same handle.
struct Defs {
    tvu_definitions* d = tvu_definitions_new();
    ~Defs() { tvu_definitions_free(d); }
};

// Uses EXPECT because ASSERT may only stand in a function returning void. A failed lookup is
// therefore recorded and the test runs on with whatever code is left.
int Code(const tvu_definitions* d, const char* word) {
    int code = 0;
    EXPECT_EQ(tvu_definitions_code(d, word, &code), TVU_OK) << word;
    return code;
}

double Convert(const tvu_definitions* d, double value, const char* from, const char* to) {
    // No conversion here expects -1, so a call that succeeds without writing its result is
    // noticed.
    double result = -1.0;
    EXPECT_EQ(tvu_convert_expression_in(d, value, from, to, &result), TVU_OK) << from << " " << to;
    return result;
}

TEST(Definitions, LoadsAndConverts) {
    Defs defs;
    size_t line = 9;
    size_t column = 9;
    ASSERT_EQ(tvu_definitions_load(defs.d, kText, &line, &column), TVU_OK);
    EXPECT_EQ(line, 9u);  // untouched on success
    // A null buffer of size 0 asks for the count alone. The five are bbl_d, stroke, tank, degRe
    // and lab_count; symbols are not counted as units.
    ASSERT_EQ(tvu_definitions_units(defs.d, nullptr, 0), 5u);

    // 42 US gallons a day is what the expression itself gives, bit for bit.
    double direct = 0.0;
    ASSERT_EQ(tvu_convert_expression(1.0, "42 gal_US_fluid/d", "m3/d", &direct), TVU_OK);
    EXPECT_EQ(support::Bits(Convert(defs.d, 1.0, "bbl_d", "m3/d")), support::Bits(direct));
    EXPECT_EQ(support::Bits(Convert(defs.d, 1.0, "BOPD", "m3/d")), support::Bits(direct));
    // Over each other, and inside expressions.
    EXPECT_EQ(Convert(defs.d, 1.0, "tank", "L"), 60.0);
    // A tank is 120 strokes, so the litres cancel and 2 tanks give 240.
    EXPECT_EQ(Convert(defs.d, 2.0, "tank/stroke", "1"), 240.0);
    EXPECT_EQ(Convert(defs.d, 1.0, "stroke^2", "L^2"), 0.25);
    // The offset: 0 °Ré is 273.15 K, 80 °Ré is 373.15 K.
    EXPECT_DOUBLE_EQ(Convert(defs.d, 0.0, "degRe", "K"), 273.15);
    // The offset is added before the factor applies: (80 + 218.52) * 1.25 is 373.15 K, which is
    // 100 °C.
    EXPECT_DOUBLE_EQ(Convert(defs.d, 80.0, "degRe", "degC"), 100.0);
    // A difference leaves the offset out.
    double step = 0.0;
    ASSERT_EQ(tvu_convert_difference_in(defs.d, 8.0, "degRe", "K", &step), TVU_OK);
    // Only the factor counts for a difference: 8 * 1.25 is 10 K.
    EXPECT_EQ(step, 10.0);
    // Without the definitions the words are unknown.
    double result = 5.0;
    EXPECT_EQ(tvu_convert_expression(1.0, "stroke", "L", &result), TVU_FAILED);
    // A failed conversion sets the result to 0 and does not leave the 5 in place.
    EXPECT_EQ(result, 0.0);
}

TEST(Definitions, CodesAreStableByName) {
    Defs a;
    Defs b;
    ASSERT_EQ(tvu_definitions_load(a.d, kText, nullptr, nullptr), TVU_OK);
    // Another text: other lines, another order; the shared names keep their codes.
    ASSERT_EQ(tvu_definitions_load(b.d, "widget = 3 m\nstroke = 0.5 L\nbbl_d = 1 m3/d\n", nullptr,
                                   nullptr),
              TVU_OK);
    // A code follows from the name alone, so neither the line's position nor its neighbours may
    // change it. `bbl_d` even has another definition and no symbols in the second text.
    EXPECT_EQ(Code(a.d, "stroke"), Code(b.d, "stroke"));
    EXPECT_EQ(Code(a.d, "bbl_d"), Code(b.d, "bbl_d"));
    // A symbol names its unit's code.
    EXPECT_EQ(Code(a.d, "bbld"), Code(a.d, "bbl_d"));
    // Codes lie in the definitions' range, outside the catalogue's.
    std::vector<int> codes(5);
    ASSERT_EQ(tvu_definitions_units(a.d, codes.data(), codes.size()), 5u);
    for (const int code : codes) {
        // Bits 12 to 19 hold the block. Loaded definitions use 0xC1 to 0xFF, so their codes run
        // from 0xC1000 to 0xFFFFF; block 0xC0 belongs to the built-in words.
        EXPECT_GE((code >> 12) & 0xFF, 0xC1) << code;
        EXPECT_LT(code, 0x100000);
        double factor = 0.0;
        double offset = 0.0;
        // The calls without a definitions handle cannot resolve such a code, and they refuse it in
        // different ways: the factor as incompatible units, the name as a plain failure.
        EXPECT_EQ(tvu_unit_factor(code, &factor, &offset), TVU_INCOMPATIBLE_UNITS);
        char name[64];
        EXPECT_EQ(tvu_name(code, name, sizeof name, nullptr), TVU_FAILED);
    }
    // The codes hosts store: the hash of the name, written down here once so
    // that a change of the rule fails.
    EXPECT_EQ(Code(a.d, "stroke"), 0xDE64D);
    EXPECT_EQ(Code(a.d, "bbl_d"), 0xF7B6C);
    // A catalogue word gives its catalogue code.
    EXPECT_EQ(Code(a.d, "Meter"), tvu_unit_code("Meter", &codes[0]) == TVU_OK ? codes[0] : -1);
}

TEST(Definitions, TwinsByCode) {
    Defs defs;
    ASSERT_EQ(tvu_definitions_load(defs.d, kText, nullptr, nullptr), TVU_OK);
    const int stroke = Code(defs.d, "stroke");
    const int degRe = Code(defs.d, "degRe");
    int liter = 0;
    ASSERT_EQ(tvu_unit_code("Liter", &liter), TVU_OK);
    double r = 0.0;
    ASSERT_EQ(tvu_convert_in(defs.d, 4.0, stroke, liter, &r), TVU_OK);
    // 4 strokes of 0.5 L are 2 L.
    EXPECT_EQ(r, 2.0);
    EXPECT_EQ(tvu_factor_in(defs.d, stroke, liter), 0.5);
    double factor = 0.0;
    // Starts at 1 so that the 0 expected below must have been written by the call.
    double offset = 1.0;
    ASSERT_EQ(tvu_unit_factor_in(defs.d, stroke, &factor, &offset), TVU_OK);
    // The factor leads to the SI unit: 0.5 L is 0.0005 m³.
    EXPECT_EQ(factor, 0.0005);
    EXPECT_EQ(offset, 0.0);
    ASSERT_EQ(tvu_unit_factor_in(defs.d, degRe, &factor, &offset), TVU_OK);
    EXPECT_EQ(factor, 1.25);
    // The text gives the offset in the unit's own degrees, while this call reports it in kelvin:
    // 1.25 * 218.52 is 273.15. The product may be rounded, hence the looser comparison.
    EXPECT_DOUBLE_EQ(offset, 273.15);
    double si = 0.0;
    double back = 0.0;
    ASSERT_EQ(tvu_to_si_in(defs.d, 80.0, degRe, &si), TVU_OK);
    // Going to SI multiplies by the factor and then adds the offset in kelvin: 100 + 273.15. The
    // expected value is written as the same arithmetic so that both sides round alike.
    EXPECT_EQ(si, 80.0 * 1.25 + 1.25 * 218.52);
    ASSERT_EQ(tvu_from_si_in(defs.d, si, degRe, &back), TVU_OK);
    EXPECT_EQ(back, 80.0);
    int dim[7] = {9, 9, 9, 9, 9, 9, 9};
    ASSERT_EQ(tvu_dimension_in(defs.d, stroke, dim), TVU_OK);
    // A stroke is a volume, length to the third power, and length is the first of the seven
    // exponents.
    EXPECT_EQ(dim[0], 3);
    char text[128];
    ASSERT_EQ(tvu_name_in(defs.d, stroke, text, sizeof text, nullptr), TVU_OK);
    EXPECT_STREQ(text, "stroke");
    const int bbl = Code(defs.d, "bbl_d");
    ASSERT_EQ(tvu_unit_text_in(defs.d, bbl, text, sizeof text, nullptr), TVU_OK);
    // The first symbol in the brackets is the display text. BOPD, the second, is read as input but
    // not shown here.
    EXPECT_STREQ(text, "bbld");
    ASSERT_EQ(tvu_unit_note_in(defs.d, bbl, text, sizeof text, nullptr), TVU_OK);
    // The note is the comment at the end of the unit's line, without its # and the blanks around
    // it. A line with no comment still answers TVU_OK, with an empty note, as `stroke` shows next.
    EXPECT_STREQ(text, "oil barrels a day");
    ASSERT_EQ(tvu_unit_note_in(defs.d, stroke, text, sizeof text, nullptr), TVU_OK);
    EXPECT_STREQ(text, "");
    ASSERT_EQ(tvu_format_in(defs.d, 42.5, bbl, 5, 0, text, sizeof text, nullptr), TVU_OK);
    EXPECT_STREQ(text, "42.5 bbld");
    ASSERT_EQ(tvu_format_in(defs.d, 1.5, stroke, 2, 2, text, sizeof text, nullptr), TVU_OK);
    // `stroke` has no symbol, so its name is shown. The arguments 2 and 2 keep the trailing zero,
    // where 5 and 0 above gave 42.5 without padding.
    EXPECT_STREQ(text, "1.50 stroke");
    size_t needed = 0;
    EXPECT_EQ(tvu_format_in(defs.d, 1.5, stroke, 2, 2, text, 3, &needed), TVU_FAILED);
    // Even when the buffer is too short the full size is reported, terminator included: 11
    // characters and 1 make 12, so a caller can allocate and try again.
    EXPECT_EQ(needed, strlen("1.50 stroke") + 1);

    // Catalogue codes answer what their twins answer.
    int foot = 0;
    int meter = 0;
    ASSERT_EQ(tvu_unit_code("Foot", &foot), TVU_OK);
    ASSERT_EQ(tvu_unit_code("Meter", &meter), TVU_OK);
    double a = 0.0;
    double b = 0.0;
    ASSERT_EQ(tvu_convert(12.5, foot, meter, &a), TVU_OK);
    ASSERT_EQ(tvu_convert_in(defs.d, 12.5, foot, meter, &b), TVU_OK);
    // Passing a handle must not change the arithmetic for catalogue units, not even in the last
    // bit.
    EXPECT_EQ(support::Bits(a), support::Bits(b));
    EXPECT_EQ(tvu_factor_in(defs.d, foot, meter), tvu_factor(foot, meter));
    // A defined unit and a catalogue unit of another dimension.
    r = 7.0;
    // A stroke is a volume and a metre a length. The result is set to 0 on this refusal as well.
    EXPECT_EQ(tvu_convert_in(defs.d, 1.0, stroke, meter, &r), TVU_INCOMPATIBLE_UNITS);
    EXPECT_EQ(r, 0.0);
    // A code of the range that nothing defines.
    EXPECT_EQ(tvu_convert_in(defs.d, 1.0, 0xC1001, liter, &r), TVU_INCOMPATIBLE_UNITS);
    EXPECT_EQ(tvu_name_in(defs.d, 0xC1001, text, sizeof text, &needed), TVU_FAILED);
    // A size of 0 tells an unknown code from a short buffer, where the same failure comes with the
    // size needed.
    EXPECT_EQ(needed, 0u);
}

TEST(Definitions, ParseIn) {
    Defs defs;
    ASSERT_EQ(tvu_definitions_load(defs.d, kText, nullptr, nullptr), TVU_OK);
    tvu_unit_expression e;
    size_t offset = 99;
    ASSERT_EQ(tvu_parse_unit_in(defs.d, "degRe", &e, &offset), TVU_OK);
    // A defined word standing alone keeps its code and its offset, the latter in kelvin.
    EXPECT_EQ(e.unit, Code(defs.d, "degRe"));
    EXPECT_EQ(e.offset, 1.25 * 218.52);
    ASSERT_EQ(tvu_parse_unit_in(defs.d, "stroke/s", &e, &offset), TVU_OK);
    // A compound has no code of its own, so the unit is 0 and the factor carries the meaning:
    // 0.0005 m³ per second.
    EXPECT_EQ(e.unit, 0);
    EXPECT_EQ(e.factor, 0.0005);
    // Catalogue texts parse as tvu_parse_unit parses them.
    tvu_unit_expression c;
    ASSERT_EQ(tvu_parse_unit("kN/m^2", &c, &offset), TVU_OK);
    ASSERT_EQ(tvu_parse_unit_in(defs.d, "kN/m^2", &e, &offset), TVU_OK);
    EXPECT_EQ(support::Bits(e.factor), support::Bits(c.factor));
    EXPECT_EQ(e.unit, c.unit);
    EXPECT_EQ(tvu_parse_unit_in(defs.d, "m/strok", &e, &offset), TVU_FAILED);
    // This offset counts from 0, unlike the lines and columns of a load: the unknown word starts
    // after the two characters of "m/".
    EXPECT_EQ(offset, 2u);
    EXPECT_EQ(tvu_parse_unit_in(defs.d, nullptr, &e, &offset), TVU_FAILED);
    EXPECT_EQ(tvu_parse_unit_in(defs.d, "m", nullptr, &offset), TVU_FAILED);
}

// One faulty text with the problem and place expected for it. Lines and columns count from 1: in
// "stroke 0.5 L" the equals sign is missed at the 0, column 8. Where the text simply ends, the
// column is one past the last character, so a lone "x" reports column 2.
struct Refusal {
    const char* text;
    int problem;
    size_t line;
    size_t column;
};

// Every error of the format, with the place it is reported at.
const Refusal kRefusals[] = {
    {"stroke 0.5 L\n", TVU_DEFINITION_MISSING_EQUALS, 1, 8},
    {"x = 1\n  = 2 m\n", TVU_DEFINITION_BAD_NAME, 2, 3},
    {"2pi = 6.28\n", TVU_DEFINITION_BAD_NAME, 1, 1},
    {"-x = 2 m\n", TVU_DEFINITION_BAD_NAME, 1, 1},
    {"ft = 0.3 m\n", TVU_DEFINITION_WORD_IN_USE, 1, 1},
    {"x (m) = 2 m\n", TVU_DEFINITION_WORD_IN_USE, 1, 4},
    {"ft2 = 2 m\n", TVU_DEFINITION_WORD_IN_USE, 1, 1},        // reads as ft^2
    {"\xC2\xB5m = 2 m\n", TVU_DEFINITION_WORD_IN_USE, 1, 1},  // a display text
    {"Gy = 2 m\n", TVU_DEFINITION_WORD_IN_USE, 1, 1},         // built in
    {"dBm = 2 m\n", TVU_DEFINITION_WORD_IN_USE, 1, 1},        // a level
    {"x = 1 m\nq (x) = 2 m\n", TVU_DEFINITION_DUPLICATE, 2, 4},
    {"x = 1 m\nx = 2 m\n", TVU_DEFINITION_DUPLICATE, 2, 1},
    {"x (q, ) = 2 m\n", TVU_DEFINITION_BAD_SYMBOLS, 1, 7},
    {"x (q c) = 2 m\n", TVU_DEFINITION_BAD_SYMBOLS, 1, 6},
    {"x (q = 2 m\n", TVU_DEFINITION_BAD_SYMBOLS, 1, 6},
    {"x = \n", TVU_DEFINITION_BAD_EXPRESSION, 1, 5},
    {"x = 2 mxx\n", TVU_DEFINITION_BAD_EXPRESSION, 1, 7},
    {"x = q\nq = 2 m\n", TVU_DEFINITION_BAD_EXPRESSION, 1, 5},  // only the lines above
    {"x = 2 dBm\n", TVU_DEFINITION_BAD_EXPRESSION, 1, 7},       // a level multiplied
    {"x = W/m*K\n", TVU_DEFINITION_BAD_EXPRESSION, 1, 8},
    {"x = K @ x\n", TVU_DEFINITION_BAD_OFFSET, 1, 9},
    {"x = K @\n", TVU_DEFINITION_BAD_OFFSET, 1, 8},
    {"x = K @ 1e999\n", TVU_DEFINITION_BAD_OFFSET, 1, 9},
    {"x = 1 m\nq = 2 \xFF m\n", TVU_DEFINITION_MALFORMED_TEXT, 2, 7},
    {"x = 1\x01 m\n", TVU_DEFINITION_MALFORMED_TEXT, 1, 6},
    {"=\n", TVU_DEFINITION_BAD_NAME, 1, 1},
    {"x", TVU_DEFINITION_MISSING_EQUALS, 1, 2},  // no newline at the end
};

TEST(Definitions, EveryErrorByLineAndColumn) {
    for (const Refusal& r : kRefusals) {
        // Each row gets a fresh handle, so nothing left by an earlier row can cause or hide a
        // refusal.
        Defs defs;
        // Something loaded before, which a failed load leaves in place.
        ASSERT_EQ(tvu_definitions_load(defs.d, "keep = 3 m\n", nullptr, nullptr), TVU_OK);
        size_t line = 0;
        size_t column = 0;
        EXPECT_EQ(tvu_definitions_load(defs.d, r.text, &line, &column), TVU_FAILED) << r.text;
        int problem = -1;
        char reason[512];
        // The problem and its reason are kept in the handle after the failed load, so asking for
        // them succeeds.
        EXPECT_EQ(tvu_definitions_error(defs.d, &problem, reason, sizeof reason, nullptr), TVU_OK);
        EXPECT_EQ(problem, r.problem) << r.text << ": " << reason;
        EXPECT_EQ(line, r.line) << r.text;
        EXPECT_EQ(column, r.column) << r.text;
        EXPECT_GT(strlen(reason), 10u);
        // Nothing half-loaded: the object is as it was.
        EXPECT_EQ(tvu_definitions_units(defs.d, nullptr, 0), 1u) << r.text;
        EXPECT_EQ(Convert(defs.d, 1.0, "keep", "m"), 3.0);
        double x = 0.0;
        EXPECT_EQ(tvu_convert_expression_in(defs.d, 1.0, "x", "m", &x), TVU_FAILED) << r.text;
    }
}

TEST(Definitions, WholeTextRefusals) {
    Defs defs;
    size_t line = 7;
    size_t column = 7;
    EXPECT_EQ(tvu_definitions_load(defs.d, nullptr, &line, &column), TVU_FAILED);
    // A null text has no place to point at, so line and column are set to 0, unlike a successful
    // load, which leaves them alone.
    EXPECT_EQ(line, 0u);
    EXPECT_EQ(column, 0u);
    EXPECT_EQ(tvu_definitions_load(nullptr, "a = 1 m", &line, &column), TVU_FAILED);
    // Longer than 1 MiB: refused without being read.
    const std::string huge(UnitDefinitions::kMaxTextLength + 10, '#');
    EXPECT_EQ(tvu_definitions_load(defs.d, huge.c_str(), &line, &column), TVU_FAILED);
    int problem = 0;
    EXPECT_EQ(tvu_definitions_error(defs.d, &problem, nullptr, 0, nullptr), TVU_OK);
    EXPECT_EQ(problem, TVU_DEFINITION_TOO_LONG);
    // A name longer than any word the grammar reads.
    const std::string longName = std::string(129, 'w') + " = 1 m\n";
    EXPECT_EQ(tvu_definitions_load(defs.d, longName.c_str(), &line, &column), TVU_FAILED);
    tvu_definitions_error(defs.d, &problem, nullptr, 0, nullptr);
    EXPECT_EQ(problem, TVU_DEFINITION_BAD_NAME);
    // 128 characters is the longest name taken, and the 129 above is the first refused. Both sides
    // of the limit are tested so that it cannot move by one unnoticed.
    const std::string longest = std::string(128, 'w') + " = 1 m\n";
    EXPECT_EQ(tvu_definitions_load(defs.d, longest.c_str(), &line, &column), TVU_OK);
    double r = 0.0;
    // The longest name must also be readable inside an expression, or a unit could be defined and
    // then not used there.
    EXPECT_EQ(
        tvu_convert_expression_in(defs.d, 2.0, (std::string(128, 'w') + "*m").c_str(), "m2", &r),
        TVU_OK);
    EXPECT_EQ(r, 2.0);
    // An empty text, or comments only, loads nothing.
    EXPECT_EQ(tvu_definitions_load(defs.d, "", &line, &column), TVU_OK);
    EXPECT_EQ(tvu_definitions_load(defs.d, "# nothing\n\n", &line, &column), TVU_OK);
    // The longest name was loaded just before, so a count of 0 shows that a successful load
    // replaces the earlier definitions and does not add to them.
    EXPECT_EQ(tvu_definitions_units(defs.d, nullptr, 0), 0u);
    EXPECT_EQ(tvu_definitions_error(defs.d, &problem, nullptr, 0, nullptr), TVU_OK);
    // A good load also clears the problem left by the refused one.
    EXPECT_EQ(problem, TVU_DEFINITION_OK);
    tvu_definitions_free(nullptr);
}

TEST(Definitions, CodeCollisionIsRefused) {
    // Find two names with one code by the documented rule, and see the
    // second refused where it stands.
    UnitDefinitions probe;
    std::string first;
    std::string second;
    std::vector<std::pair<int, std::string>> seen;
    // The names are tried until two share a code. There are 258048 codes from 0xC1000 to 0xFFFFF,
    // while 4000 names make about 8 million pairs, so a hash that spreads names evenly yields a
    // clash well before the end.
    for (int i = 0; i < 4000 && second.empty(); ++i) {
        const std::string name = "u" + std::to_string(i) + "x";
        // Each name is loaded alone: the code depends on nothing but the name, and a shared object
        // would refuse the clash being looked for.
        UnitDefinitions one;
        UnitDefinitions::Error error;
        const std::string text = name + " = 1 m\n";
        ASSERT_TRUE(one.Load(text.data(), text.size(), error)) << name;
        const int code = one.GetCode(0);
        for (const auto& s : seen) {
            if (s.first == code) {
                first = s.second;
                second = name;
            }
        }
        seen.emplace_back(code, name);
    }
    // If no clash turns up the test stops here, since the load below would have nothing to refuse.
    ASSERT_FALSE(second.empty());
    Defs defs;
    const std::string text = first + " = 1 m\n" + second + " = 2 m\n";
    size_t line = 0;
    size_t column = 0;
    EXPECT_EQ(tvu_definitions_load(defs.d, text.c_str(), &line, &column), TVU_FAILED);
    int problem = 0;
    tvu_definitions_error(defs.d, &problem, nullptr, 0, nullptr);
    EXPECT_EQ(problem, TVU_DEFINITION_CODE_COLLISION);
    EXPECT_EQ(line, 2u);
    EXPECT_EQ(column, 1u);
}

struct BuiltIn {
    const char* word;
    const char* to;
    double value;  // 1 word in `to`
};

// The rows must follow the order of the built-in table, as the test below expects each code to be
// larger than the one before. Gaps are fine, so not every built-in word has to be listed.
const BuiltIn kBuiltIns[] = {
    {"%", "1", 0.01},
    {"\xE2\x80\xB0", "1", 0.001},
    {"Gy", "J/kg", 1.0},
    {"Sv", "J/kg", 1.0},
    {"Bq", "1/s", 1.0},
    {"kat", "mol/s", 1.0},
    {"mSv", "Sv", 0.001},
    {"Ci", "Bq", 3.7e10},
    {"slug", "kg", 14.593902937206366},  // NIST SP 811: 14.59390 kg
};

TEST(Definitions, BuiltInsThroughTheNormalCalls) {
    int previous = 0;
    for (const BuiltIn& b : kBuiltIns) {
        double r = 0.0;
        ASSERT_EQ(tvu_convert_expression(1.0, b.word, b.to, &r), TVU_OK) << b.word;
        EXPECT_DOUBLE_EQ(r, b.value) << b.word;
        // With definitions or without, one answer.
        Defs defs;
        double s = 0.0;
        ASSERT_EQ(tvu_convert_expression_in(defs.d, 1.0, b.word, b.to, &s), TVU_OK);
        // An empty definitions object must take nothing away from the built-in words and not
        // change their results by a single bit.
        EXPECT_EQ(support::Bits(r), support::Bits(s));
        int code = 0;
        // A null handle is accepted here and still finds the built-in words.
        ASSERT_EQ(tvu_definitions_code(nullptr, b.word, &code), TVU_OK);
        EXPECT_EQ(code >> 12, 0xC0) << b.word;
        EXPECT_GT(code, previous) << b.word;  // numbered in table order
        previous = code;
        char note[512];
        ASSERT_EQ(tvu_unit_note_in(nullptr, code, note, sizeof note, nullptr), TVU_OK);
        EXPECT_GT(strlen(note), 5u) << b.word;  // its source
    }
    // The codes hosts store, fixed.
    int code = 0;
    ASSERT_EQ(tvu_definitions_code(nullptr, "%", &code), TVU_OK);
    // Built-in codes are numbered by position, not hashed: % is the first, Gy the third and slug
    // the thirteenth. A word inserted before any of these would shift its code and fail here.
    EXPECT_EQ(code, 0xC0001);
    ASSERT_EQ(tvu_definitions_code(nullptr, "Gy", &code), TVU_OK);
    EXPECT_EQ(code, 0xC0003);
    ASSERT_EQ(tvu_definitions_code(nullptr, "slug", &code), TVU_OK);
    EXPECT_EQ(code, 0xC000D);
    // Every built-in line loaded.
    EXPECT_EQ(UnitDefinitions::BuiltIn().GetCount(), 13u);
    // Inside expressions, and never a catalogue code.
    double r = 0.0;
    ASSERT_EQ(tvu_convert_expression(50.0, "%*m", "m", &r), TVU_OK);
    // 50 * 0.01 * 1 m is 0.5 m.
    EXPECT_EQ(r, 0.5);
    tvu_unit_expression e;
    size_t offset = 0;
    ASSERT_EQ(tvu_parse_unit("kat", &e, &offset), TVU_OK);
    // This call has no definitions handle in its result, so a built-in word must come back as a
    // catalogue unit or as 0, not with its 0xC0 code.
    EXPECT_EQ(tvu_is_unit(e.unit) || e.unit == 0, true);
}

TEST(Definitions, CppClass) {
    UnitDefinitions defs;
    UnitDefinitions::Error error;
    ASSERT_TRUE(defs.Load(kText, strlen(kText), error));
    int code = 0;
    // The length is passed apart from the text, and the code comes back through the last argument
    // beside the parsed expression.
    const auto parsed = defs.Parse("tank", 4, code);
    ASSERT_TRUE(parsed.IsValid());
    EXPECT_EQ(code, defs.FindCode("tank"));
    // The definition is kept as written, in strokes, and not reduced to litres.
    EXPECT_STREQ(defs.GetDefinition(code), "120 stroke");
    EXPECT_STREQ(defs.GetName(code), "tank");
    double liters = 0.0;
    int liter = 0;
    ASSERT_EQ(tvu_unit_code("Liter", &liter), TVU_OK);
    EXPECT_EQ(defs.Convert(1.0, code, liters, liter), tivolen::platform::core::units::eOk);
    // 120 strokes of 0.5 L make 60 L.
    EXPECT_EQ(liters, 60.0);
    // 16 is the length of the whole text, newline included. The first line is good and the second
    // redefines the foot, so the count below stays at the five units loaded before.
    EXPECT_FALSE(defs.Load("x = 1 m\nft = 2 m", 16, error));
    EXPECT_EQ(error.problem, UnitDefinitions::eWordInUse);
    EXPECT_EQ(defs.GetCount(), 5u);
    // This asks only which range the number lies in, so it needs no object and does not tell
    // whether a loaded text defines the code.
    EXPECT_TRUE(UnitDefinitions::IsDefinedCode(code));
    EXPECT_FALSE(UnitDefinitions::IsDefinedCode(liter));
}

}  // namespace
