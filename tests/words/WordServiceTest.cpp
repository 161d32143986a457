// The word service's C calls and their C++ twins, and the faults the issues
// on common words and on one answer per text named, each as the surface a
// host calls.
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "TestSupport.h"

namespace {

using namespace tivolen::platform::core::units;
using support::Bits;

const int kAll = TVU_RESOLVE_IGNORE_CASE | TVU_RESOLVE_EXPRESSIONS;

int Code(const char* name) {
    int code = 0;
    return tvu_unit_code(name, &code) == TVU_OK ? code : 0;
}

double Factor(const char* text) {
    tvu_unit_expression e;
    return tvu_parse_unit(text, &e, nullptr) == TVU_OK ? e.factor : 0.0;
}

std::string Notes(const char* text, int* answer = nullptr) {
    char buffer[4096];
    size_t needed = 0;
    const int result = tvu_unit_notes(text, buffer, sizeof buffer, &needed);
    if (answer != nullptr)
        *answer = result;
    return result == TVU_OK ? std::string(buffer) : std::string("<failed>");
}

// ---------------------------------------------------------------------------
// One text, one unit, everywhere.

TEST(OneOrder, ResolveReadsTheTextAsTheParserDoes) {
    int code = 0;
    size_t count = 0;
    // Mm2 is the square megametre, never the square millimetre.
    EXPECT_EQ(1e12, Factor("Mm2"));
    if (tvu_resolve("Mm2", kAll, &code, nullptr, 0, &count) == TVU_OK) {
        EXPECT_NE(Code("SquareMillimeter"), code & 0xFFFFF);
    }
    // ca is the centare, as the display text writes it, never the centiampere.
    ASSERT_EQ(TVU_OK, tvu_resolve("ca", kAll, &code, nullptr, 0, &count));
    EXPECT_EQ(Code("Centare"), code & 0xFFFFF);
    EXPECT_EQ(TVU_OK, tvu_resolve("ca", TVU_RESOLVE_IGNORE_CASE, &code, nullptr, 0, &count));
    EXPECT_EQ(Code("Centare"), code & 0xFFFFF);
    // cp is decided: the candlepower's display text, and the centipoise in viscosity data.
    EXPECT_EQ(TVU_AMBIGUOUS, tvu_resolve("cp", kAll, &code, nullptr, 0, &count));
    // nm3 is the cubic nanometre both ways.
    EXPECT_EQ(Bits(Factor("nm^3")), Bits(Factor("nm3")));
}

TEST(OneOrder, ATextOfDigitsIsANumberNeverACode) {
    int code = 0;
    size_t count = 0;
    EXPECT_EQ(TVU_FAILED, tvu_resolve("8215", kAll, &code, nullptr, 0, &count));
    EXPECT_EQ(TVU_FAILED, tvu_resolve("8215", TVU_RESOLVE_IGNORE_CASE, &code, nullptr, 0, &count));
    tvu_unit_expression e;
    ASSERT_EQ(TVU_OK, tvu_parse_unit("8215", &e, nullptr));
    EXPECT_EQ(8215.0, e.factor);
    EXPECT_EQ(0, e.unit);
    double result = 0.0;
    ASSERT_EQ(TVU_OK, tvu_convert_expression(1.0, "1000", "1", &result));
    EXPECT_EQ(1000.0, result);
}

// The case rule reads the whole text for the parser as for the resolver,
// even a name the grammar cannot read as one word: the global name of
// 0x3C002 ends in a comma and three blanks. Hexadecimal text is no code.
TEST(OneOrder, TheCaseRuleIsTheSameForParserAndResolver) {
    const int kip = 0x3C002;
    for (const char* text : {"KipFootPerDegreePerFoot,   ", "kipfootperdegreeperfoot,   ",
                             "KIPFOOTPERDEGREEPERFOOT,   ", "Kipfootperdegreeperfoot"}) {
        SCOPED_TRACE(text);
        int code = 0;
        size_t count = 0;
        ASSERT_EQ(TVU_OK, tvu_resolve(text, kAll, &code, nullptr, 0, &count));
        EXPECT_EQ(kip, code & 0xFFFFF);
        tvu_unit_expression e;
        ASSERT_EQ(TVU_OK, tvu_parse_unit(text, &e, nullptr));
        EXPECT_EQ(kip, e.unit);
        double result = 0.0;
        EXPECT_EQ(TVU_OK, tvu_convert_expression(1.0, text, "KipFootPerDegreePerFoot", &result));
        EXPECT_EQ(1.0, result);
    }
    // A comma or blanks the name does not have leave no name.
    for (const char* text : {"kipfootperdegreeperfoot,", "kipfootperdegreeperfoot,  ", "0x2017",
                             "0X2017", "0x3C002"}) {
        SCOPED_TRACE(text);
        int code = 0;
        size_t count = 0;
        EXPECT_EQ(TVU_FAILED, tvu_resolve(text, kAll, &code, nullptr, 0, &count));
        tvu_unit_expression e;
        EXPECT_EQ(TVU_FAILED, tvu_parse_unit(text, &e, nullptr));
    }
}
TEST(OneOrder, AnExpressionLongerThanAnyNameResolves) {
    // 58 bytes, longer than the longest global name, and exactly Kilogram.
    const std::string text = std::string(28, '(') + "kg" + std::string(28, ')');
    ASSERT_GT(text.size(), 56u);
    int code = 0;
    size_t count = 0;
    ASSERT_EQ(TVU_OK, tvu_resolve(text.c_str(), kAll, &code, nullptr, 0, &count));
    EXPECT_EQ(Code("Kilogram"), code);
    std::wstring wide(text.begin(), text.end());
    EXPECT_EQ(eOk, UnitsHost::Resolve(wide.c_str(), kAll, code, nullptr, 0, count));
    // Past the longest expression the text is refused without being read.
    const std::string huge((size_t(4) << 20) + 1, 'm');
    EXPECT_EQ(TVU_FAILED, tvu_resolve(huge.c_str(), kAll, &code, nullptr, 0, &count));
}

// ---------------------------------------------------------------------------
// Words of data files.

TEST(CommonWords, NoGuessChangesTheUnit) {
    int code = 0;
    size_t count = 0;
    // t is the tonne, and never the tesla.
    ASSERT_EQ(TVU_OK, tvu_resolve("t", kAll, &code, nullptr, 0, &count));
    EXPECT_EQ(Code("MegaGram"), code);
    EXPECT_EQ(1000.0, Factor("t"));
    // Short symbols in another case name nothing.
    for (const char* text : {"M", "Hg", "D", "FT", "KG", "S", "G", "T2"}) {
        SCOPED_TRACE(text);
        const int answer = tvu_resolve(text, kAll, &code, nullptr, 0, &count);
        EXPECT_TRUE(answer == TVU_FAILED ||
                    tvu_resolve(text, TVU_RESOLVE_EXACT, &code, nullptr, 0, &count) == TVU_OK);
    }
    // lb/ft3 is refused, with both pounds, where it was 10 % high.
    EXPECT_EQ(0.0, Factor("lb/ft3"));
    EXPECT_EQ(Bits(Factor("Pound_Avoirdupois/ft3")), Bits(Factor("lbm/ft3")));
    // ton is refused with its four readings; the catalogue's symbol keeps its code.
    std::vector<int> candidates(8);
    ASSERT_EQ(TVU_AMBIGUOUS, tvu_resolve("ton", kAll, &code, candidates.data(), 8, &count));
    candidates.resize(count);
    EXPECT_EQ((std::vector<int>{Code("MegaGram"), Code("ShortTon"), Code("LongTon"),
                                Code("TonOfRefrigeration")}),
              candidates);
    int symbol = 0;
    EXPECT_EQ(TVU_OK, tvu_symbol_code("ton", &symbol));
}

TEST(CommonWords, EverydayWordsAreRead) {
    struct Row {
        const char* text;
        const char* same;  // an expression of catalogue names
    };
    const Row rows[] = {
        {"tonne", "MegaGram"},
        {"hp", "Horsepower_Imperial_Mechanical"},
        {"lbm", "Pound_Avoirdupois"},
        {"l/min", "LiterPerMinute"},
        {"lpm", "LiterPerMinute"},
        {"MMBtu", "1e6*BritishThermalUnit_INT"},
        {"metre", "Meter"},
        {"litre", "Liter"},
        {"degF", "DegreeFahrenheit"},
        {"degR", "Rankine"},
        {"gal_US/min", "Gallon_US_fluid/Minute"},
        {"lbm/ft3", "Pound_Avoirdupois/CubicFoot"},
        {"kJ", "1000*Joule"},
        {"MJ", "1e6*Joule"},
        {"GJ", "1e9*Joule"},
        {"Wh", "Watt*Hour"},
        {"hPa", "100*Pascal"},
        {"dL", "Liter/10"},
        {"mK", "DegreeKelvin/1000"},
        {"kilojoule", "1000*Joule"},
        {"kJ/(kg*K)", "1000*Joule/(Kilogram*DegreeKelvin)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        tvu_unit_expression a, b;
        ASSERT_EQ(TVU_OK, tvu_parse_unit(row.text, &a, nullptr));
        ASSERT_EQ(TVU_OK, tvu_parse_unit(row.same, &b, nullptr));
        EXPECT_EQ(Bits(b.factor), Bits(a.factor));
        EXPECT_EQ(Bits(b.offset), Bits(a.offset));
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(b.dimension[i], a.dimension[i]);
    }
    // degF keeps its zero, as degC does.
    double result = 0.0;
    ASSERT_EQ(TVU_OK, tvu_convert_expression(212.0, "degF", "degC", &result));
    EXPECT_EQ(100.0, result);
}

TEST(CommonWords, PrefixesNeverShadowACatalogueWordNorTakeACustomaryUnit) {
    // "kt" is the catalogue's carat, not a kilotonne; "min" its minute.
    int code = 0;
    size_t count = 0;
    ASSERT_EQ(TVU_OK, tvu_resolve("kt", TVU_RESOLVE_EXACT, &code, nullptr, 0, &count));
    EXPECT_EQ(Code("Carat"), code & 0xFFFFF);
    EXPECT_EQ(60.0, Factor("min"));
    // No prefix on the foot, the pound or the Btu.
    for (const char* text : {"kft", "klbm", "MBtu", "mft", "kgal"})
        EXPECT_EQ(0.0, Factor(text)) << text;
    // pH is acidity, not the picohenry.
    EXPECT_EQ(0.0, Factor("pH"));
}

TEST(CommonWords, DisplayTextsReadAsAnotherUnitAreAmbiguous) {
    int code = 0;
    size_t count = 0;
    std::vector<int> candidates(4);
    ASSERT_EQ(TVU_AMBIGUOUS,
              tvu_resolve("\xE3\x8F\x84", kAll, &code, candidates.data(), 4, &count));  // ㏄
    candidates.resize(count);
    EXPECT_EQ((std::vector<int>{Code("CubicCentimeter"), Code("CubicMeter")}), candidates);
    EXPECT_EQ(TVU_AMBIGUOUS, tvu_resolve("\xE3\x8F\x94", kAll, &code, nullptr, 0, &count));  // ㏔
    // Their symbols still write the unit, with the reason beside them.
    int symbol = 0;
    ASSERT_EQ(TVU_OK, tvu_symbol_code("cc_OneChar", &symbol));
    ASSERT_NE(nullptr, UnitWords::GetSymbolNote(symbol));
    EXPECT_NE(nullptr, strstr(UnitWords::GetSymbolNote(symbol), "cubic centimetre"));
    ASSERT_EQ(TVU_OK, tvu_symbol_code("ft", &symbol));
    EXPECT_EQ(nullptr, UnitWords::GetSymbolNote(symbol));
}

// ---------------------------------------------------------------------------
// The expected quantity.

TEST(ResolveFor, TheExpectedGroupChoosesOrRefuses) {
    struct Row {
        const char* text;
        const char* group;
        int answer;
        const char* unit;  // TVU_OK: the unit; TVU_OTHER_GROUP: the group it has
        size_t count;
    };
    const Row rows[] = {
        {"t", "Mass", TVU_OK, "MegaGram", 1},
        {"ton", "Power", TVU_OK, "TonOfRefrigeration", 1},
        {"ton", "Mass", TVU_AMBIGUOUS, nullptr, 3},
        {"N*m", "Torque", TVU_OK, "NewtonMeter_Torque", 1},
        {"N*m", "Energy", TVU_AMBIGUOUS, nullptr, 2},
        {"lx", "Illuminance", TVU_OK, "Lux_I", 1},
        {"ft", "Mass", TVU_OTHER_GROUP, "Length", 1},
        {"t", "MagneticFluxDensity", TVU_OTHER_GROUP, "Mass", 1},
        {"gal", "Volume", TVU_AMBIGUOUS, nullptr, 2},
        {"furlongs", "Length", TVU_FAILED, nullptr, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " as " + row.group);
        int group = 0;
        ASSERT_EQ(TVU_OK, tvu_group_code(row.group, &group));
        int code = -1, candidates[8] = {0};
        size_t count = 99;
        EXPECT_EQ(row.answer, tvu_resolve_for(row.text, kAll, group, &code, candidates, 8, &count));
        EXPECT_EQ(row.count, count);
        if (row.answer == TVU_OK) {
            EXPECT_EQ(Code(row.unit), code & 0xFFFFF);
            EXPECT_EQ(code, candidates[0]);
        } else if (row.answer == TVU_OTHER_GROUP) {
            int expected = 0;
            tvu_group_code(row.unit, &expected);
            EXPECT_EQ(expected, code);
        } else {
            EXPECT_EQ(-1, code);
        }
        // The C++ twin answers the same.
        const std::wstring wide(row.text, row.text + strlen(row.text));
        int cppCode = -1;
        size_t cppCount = 0;
        EXPECT_EQ(row.answer, static_cast<int>(UnitWords::ResolveFor(
                                  wide.c_str(), kAll, group, cppCode, nullptr, 0, cppCount)));
        EXPECT_EQ(row.count, cppCount);
    }
    int code = 0;
    size_t count = 0;
    EXPECT_EQ(TVU_FAILED, tvu_resolve_for("ft", kAll, 0x2017, &code, nullptr, 0, &count));
    EXPECT_EQ(TVU_FAILED, tvu_resolve_for(nullptr, kAll, 0x2000, &code, nullptr, 0, &count));
    EXPECT_EQ(TVU_FAILED, tvu_resolve_for("ft", kAll, 0x2000, nullptr, nullptr, 0, &count));
    // No group: tvu_resolve itself.
    EXPECT_EQ(TVU_AMBIGUOUS, tvu_resolve_for("ton", kAll, 0, &code, nullptr, 0, &count));
}

// ---------------------------------------------------------------------------
// Notes.

TEST(UnitNotes, EveryNotedWordOnItsOwnLine) {
    int answer = 0;
    const std::string two = Notes("Pound*kN/PoundPerGallon", &answer);
    ASSERT_EQ(TVU_OK, answer);
    ASSERT_NE(std::string::npos, two.find('\n'));
    EXPECT_EQ(0u, two.find("Pound: "));
    EXPECT_NE(std::string::npos, two.find("\nPoundPerGallon: "));
    EXPECT_EQ(std::string::npos, two.find("kN:"));
    EXPECT_EQ(two.end(), std::find(two.begin() + two.find('\n') + 1, two.end(), '\n'));
    // A word used twice is noted once.
    EXPECT_EQ(Notes("Pound"), Notes("Pound*Pound/Pound"));
    // None: the empty text, TVU_OK.
    EXPECT_EQ("", Notes("kg/m3", &answer));
    EXPECT_EQ(TVU_OK, answer);
    // The notes of the units vocabulary words and symbols name travel with them.
    EXPECT_EQ(0u, Notes("lbm/ft3").find("lbm: "));
    EXPECT_EQ(0u, Notes("rpm").find("rpm: "));
    // Refused texts and bad buffers.
    EXPECT_EQ("<failed>", Notes("lb/ft3", &answer));
    EXPECT_EQ(TVU_FAILED, answer);
    size_t needed = 99;
    EXPECT_EQ(TVU_FAILED, tvu_unit_notes(nullptr, nullptr, 0, &needed));
    EXPECT_EQ(0u, needed);
    char small[4] = "abc";
    EXPECT_EQ(TVU_FAILED, tvu_unit_notes("Pound", small, sizeof small, &needed));
    EXPECT_STREQ("abc", small);
    EXPECT_GT(needed, 10u);
    // Why a word is decided ambiguous.
    char why[512];
    ASSERT_EQ(TVU_OK, tvu_word_note("gal", why, sizeof why, &needed));
    EXPECT_NE(nullptr, strstr(why, "imperial"));
    ASSERT_EQ(TVU_OK, tvu_word_note("ft", why, sizeof why, &needed));
    EXPECT_STREQ("", why);
    EXPECT_EQ(TVU_FAILED, tvu_word_note(nullptr, why, sizeof why, &needed));
}

// A text read two ways: tvu_unit_notes names both readings, tvu_resolve
// answers TVU_AMBIGUOUS with the units they name, as Python and JavaScript
// refuse it, with the same line.
TEST(UnitNotes, ATextReadTwoWaysNamesBothReadings) {
    const struct {
        const char* text;
        const char* line;
        const char* named;  // the unit a reading names, or null
    } cases[] = {
        {"W/m\xC2\xB7K",
         "W/m\xC2\xB7K: it may be (W/m)\xC2\xB7K or W/(m\xC2\xB7K); write the parentheses",
         nullptr},
        {"W/m K", "W/m K: it may be (W/m) K or W/(m K); write the parentheses", nullptr},
        {"kg/m*s", "kg/m*s: it may be (kg/m)*s or kg/(m*s); write the parentheses", "kg/(m*s)"},
        {"10*3", "10*3: it may be 10^3 or 30; write the power or the number", nullptr},
        {"m*10*3", "10*3: it may be m*10^3 or m*30; write the power or the number", "m*10^3"},
        {"(W/m*K)", "W/m*K: it may be ((W/m)*K) or (W/(m*K)); write the parentheses", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int answer = 0;
        char buffer[256];
        size_t needed = 0;
        answer = tvu_unit_notes(c.text, buffer, sizeof buffer, &needed);
        ASSERT_EQ(TVU_AMBIGUOUS, answer);
        EXPECT_STREQ(c.line, buffer);
        EXPECT_EQ(strlen(c.line) + 1, needed);
        // A short buffer is left alone, with the size it needs.
        char small[4] = "abc";
        EXPECT_EQ(TVU_AMBIGUOUS, tvu_unit_notes(c.text, small, sizeof small, &needed));
        EXPECT_STREQ("abc", small);
        EXPECT_EQ(strlen(c.line) + 1, needed);
        int code = -1, candidates[8] = {0};
        size_t count = 99;
        ASSERT_EQ(TVU_AMBIGUOUS, tvu_resolve(c.text, kAll, &code, candidates, 8, &count));
        EXPECT_EQ(-1, code);
        std::vector<int> want;
        tvu_unit_expression reading;
        if (c.named != nullptr && tvu_parse_unit(c.named, &reading, nullptr) == TVU_OK &&
            reading.unit != 0)
            want.push_back(reading.unit);
        EXPECT_EQ(want, std::vector<int>(candidates, candidates + std::min<size_t>(count, 8)));
        EXPECT_EQ(TVU_AMBIGUOUS, tvu_resolve_for(c.text, kAll, 0, &code, nullptr, 0, &count));
        // An expected group chooses among the readings' units; with none to
        // choose among, it is still ambiguous.
        int length = 0;
        ASSERT_EQ(TVU_OK, tvu_group_code("Length", &length));
        int wantGroup = 0;
        if (!want.empty())
            tvu_group_of_unit(want[0], &wantGroup);
        const int chosen = want.empty()          ? int(TVU_AMBIGUOUS)
                           : wantGroup == length ? int(TVU_OK)
                                                 : int(TVU_OTHER_GROUP);
        EXPECT_EQ(chosen, tvu_resolve_for(c.text, kAll, length, &code, nullptr, 0, &count));
        // Without expressions it is no word.
        EXPECT_EQ(TVU_FAILED,
                  tvu_resolve(c.text, TVU_RESOLVE_IGNORE_CASE, &code, nullptr, 0, &count));
    }
    // An unknown word stays a plain refusal.
    EXPECT_EQ("<failed>", Notes("x W/m\xC2\xB7K"));
}

// ---------------------------------------------------------------------------
// Suggestions and search.

TEST(SuggestAndSearch, CAndCppAgree) {
    int codes[8];
    const size_t found = tvu_suggest("fot", codes, 8);
    ASSERT_GE(found, 1u);
    EXPECT_LE(found, 8u);
    int ft = 0;
    tvu_symbol_code("ft", &ft);
    EXPECT_NE(codes + found, std::find(codes, codes + found, ft));
    int cpp[8];
    EXPECT_EQ(found, UnitWords::Suggest(L"fot", cpp, 8));
    EXPECT_TRUE(std::equal(codes, codes + found, cpp));
    // The first `capacity` only; the count is all found.
    int one[1] = {0};
    EXPECT_EQ(found, tvu_suggest("fot", one, 1));
    EXPECT_EQ(codes[0], one[0]);
    EXPECT_EQ(0u, tvu_suggest("qqqqqqqqqqqq", codes, 8));
    EXPECT_EQ(0u, tvu_suggest("", codes, 8));
    EXPECT_EQ(0u, tvu_suggest(nullptr, codes, 8));
    EXPECT_EQ(0u, tvu_suggest("\xC3\x28", codes, 8));

    // By how a symbol is written: °F finds the Fahrenheit units.
    std::vector<int> units(
        tvu_search("\xC2\xB0"
                   "F",
                   nullptr, 0));
    ASSERT_EQ(8u, units.size());
    tvu_search(
        "\xC2\xB0"
        "F",
        units.data(), units.size());
    EXPECT_NE(units.end(), std::find(units.begin(), units.end(), Code("DegreeFahrenheit")));
    EXPECT_TRUE(std::is_sorted(units.begin(), units.end()));
    EXPECT_EQ(units.size(), UnitWords::Search(L"\u00B0F", nullptr, 0));
    EXPECT_GE(tvu_search("fahrenheit", nullptr, 0), 4u);
    EXPECT_EQ(0u, tvu_search("zzzzzz", nullptr, 0));
    EXPECT_EQ(0u, tvu_search("", units.data(), units.size()));
    EXPECT_EQ(0u, tvu_search(nullptr, nullptr, 0));
    const wchar_t* matched[4];
    ASSERT_EQ(1u, UnitWords::GetSearchMatches(L"\u00B0F", Code("DegreeFahrenheit"), matched, 4));
    EXPECT_STREQ(L"\u00B0F", matched[0]);
}

// ---------------------------------------------------------------------------
// The expected quantity, as expected_texts.tsv says every surface answers.

std::string NameOf(int code) {
    char name[128];
    size_t needed = 0;
    return tvu_name(code & 0xFFFFF, name, sizeof name, &needed) == TVU_OK ? name : "?";
}

std::vector<std::vector<std::string>> ExpectedRows() {
    std::ifstream in(TIVOLEN_WORDS_EXPECTED, std::ios::binary);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        for (size_t at = 0;;) {
            const size_t tab = line.find('\t', at);
            fields.push_back(line.substr(at, tab - at));
            if (tab == std::string::npos)
                break;
            at = tab + 1;
        }
        rows.push_back(fields);
    }
    return rows;
}

TEST(ResolveFor, EachTextOfTheTableAnswersWhatItsRowSays) {
    const std::vector<std::vector<std::string>> rows = ExpectedRows();
    ASSERT_GE(rows.size(), 20u);
    for (const std::vector<std::string>& row : rows) {
        ASSERT_EQ(3u, row.size());
        const std::string &text = row[0], &answer = row[2];
        SCOPED_TRACE(text + " as " + row[1]);
        int group = 0, code = -1, candidates[16];
        size_t count = 0;
        ASSERT_EQ(TVU_OK, tvu_group_code(row[1].c_str(), &group));
        const int status =
            tvu_resolve_for(text.c_str(), kAll, group, &code, candidates, 16, &count);
        tvu_unit_expression parsed;
        if (answer == "other") {
            if (status == TVU_FAILED) {
                ASSERT_EQ(TVU_OK, tvu_parse_unit(text.c_str(), &parsed, nullptr));
                EXPECT_NE(group, tvu_group_of_dimension(parsed.dimension));
            } else {
                EXPECT_EQ(TVU_OTHER_GROUP, status);
            }
        } else if (answer == "expression") {
            EXPECT_EQ(TVU_FAILED, status);
            ASSERT_EQ(TVU_OK, tvu_parse_unit(text.c_str(), &parsed, nullptr));
            int si = 0, dimension[7];
            ASSERT_EQ(TVU_OK, tvu_si_unit(group, &si));
            ASSERT_EQ(TVU_OK, tvu_dimension(si, dimension));
            EXPECT_EQ(0, memcmp(dimension, parsed.dimension, sizeof dimension));
        } else if (answer.compare(0, 10, "ambiguous:") == 0) {
            ASSERT_EQ(TVU_AMBIGUOUS, status);
            std::string names;
            for (size_t i = 0; i < count && i < 16; ++i)
                names += (i > 0 ? "," : "") + NameOf(candidates[i]);
            EXPECT_EQ(answer.substr(10), names);
        } else {
            ASSERT_EQ(TVU_OK, status);
            EXPECT_EQ(Code(answer.c_str()), code & 0xFFFFF);
        }
    }
}

}  // namespace
