// Display texts as words of the expression language, through the public
// interface: every symbol's text against the unit it belongs to, generated
// from the library's enumeration.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

namespace {

using namespace tivolen::platform::core::units;

struct Symbol {
    int code;
    std::string name;
    std::string text;
};

std::vector<Symbol> PlainSymbols() {
    std::vector<Symbol> out;
    std::vector<int> groups(UnitsUtilities::GetUnitGroups(nullptr));
    UnitsUtilities::GetUnitGroups(groups.data());
    for (int group : groups) {
        std::vector<int> types(UnitsUtilities::GetUnitTypes(group, nullptr));
        UnitsUtilities::GetUnitTypes(group, types.data());
        for (int type : types) {
            std::vector<int> symbols(UnitsUtilities::GetUnitSymbols(type, nullptr));
            UnitsUtilities::GetUnitSymbols(type, symbols.data());
            for (int symbol : symbols) {
                // Composite symbols write values; Unitless's "1" is a number.
                if (UnitsText::IsComposite(symbol) || symbol == 0x101001)
                    continue;
                char name[128];
                tvu_name(symbol, name, sizeof name, nullptr);
                out.push_back({symbol, name, UnitsText::GetSymbolTextUtf8(symbol)});
            }
        }
    }
    return out;
}

bool IsCatalogueWord(const std::string& text) {
    int code = 0;
    return tvu_unit_code(text.c_str(), &code) == TVU_OK ||
           tvu_symbol_code(text.c_str(), &code) == TVU_OK;
}

// A text the expression language reads as one word: no operator, space or
// parenthesis in it.
bool IsOneWord(const std::string& text) {
    return text.find_first_of(" /()*^") == std::string::npos &&
           text.find("\xC2\xB7") == std::string::npos;  // middle dot
}

TEST(TextWords, EveryUnsharedDisplayTextParsesToItsUnit) {
    const std::vector<Symbol> symbols = PlainSymbols();
    std::map<std::string, std::set<int> > unitsOfText;
    for (const Symbol& s : symbols)
        unitsOfText[s.text].insert(s.code & 0xFFFFF);
    size_t checked = 0;
    for (const Symbol& s : symbols) {
        SCOPED_TRACE(s.name + " \"" + s.text + "\"");
        tvu_unit_expression parsed;
        size_t offset = 0;
        const int result = tvu_parse_unit(s.text.c_str(), &parsed, &offset);
        if (unitsOfText[s.text].size() > 1) {
            // Shared: a catalogue word keeps its meaning, a compound text is
            // read as the expression it spells, and any other word is refused.
            if (!IsCatalogueWord(s.text) && IsOneWord(s.text)) {
                EXPECT_EQ(result, TVU_FAILED);
            }
            continue;
        }
        // A text decided as ambiguous in practice ("㏄", "cp") is refused as such.
        size_t noted = 0;
        if (tvu_word_note(s.text.c_str(), nullptr, 0, &noted) == TVU_FAILED && noted > 1) {
            EXPECT_EQ(result, TVU_FAILED);
            continue;
        }
        ++checked;
        ASSERT_EQ(result, TVU_OK) << "at " << offset;
        EXPECT_EQ(parsed.unit, s.code & 0xFFFFF);
    }
    EXPECT_GT(checked, 1700u);
}

TEST(TextWords, DisplayTextsJoinExpressions) {
    struct Case {
        const char* text;
        const char* unit;
    };
    const Case cases[] = {
        {"m²", "SquareMeter"},
        {"kg/cm²", "KilogramPerSquareCentimeter"},
        {"µm", "MicroMeter"},
        {"°F", "DegreeFahrenheit"},
        {"Ω", "Ohm"},
        {"㎏", "Kilogram"},
        {"℃", "DegreeCelsius"},
        {"W/(m²·K)", "WattPerSquareMeterKelvin"},
        {"㎏/㎥", "KilogramPerCubicMeter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        tvu_unit_expression parsed;
        ASSERT_EQ(tvu_parse_unit(c.text, &parsed, nullptr), TVU_OK);
        int expected = 0;
        ASSERT_EQ(tvu_unit_code(c.unit, &expected), TVU_OK);
        EXPECT_EQ(parsed.unit, expected);
    }
    // A display text keeps its offset where a catalogue word would.
    double fahrenheit = 0.0;
    ASSERT_EQ(tvu_convert_expression(100.0, "℃", "°F", &fahrenheit), TVU_OK);
    double direct = 0.0;
    int celsius = 0, degreeF = 0;
    ASSERT_EQ(tvu_unit_code("DegreeCelsius", &celsius), TVU_OK);
    ASSERT_EQ(tvu_unit_code("DegreeFahrenheit", &degreeF), TVU_OK);
    ASSERT_EQ(tvu_convert(100.0, celsius, degreeF, &direct), TVU_OK);
    EXPECT_EQ(fahrenheit, direct);
}

TEST(TextWords, ASharedTextIsAmbiguousWithItsCandidates) {
    const UnitExpression hp = UnitExpression::Parse(L"\u33CB");  // ㏋
    ASSERT_EQ(hp.GetProblem(), UnitExpression::eAmbiguousWord);
    std::vector<int> candidates(hp.GetCandidates(nullptr));
    hp.GetCandidates(candidates.data());
    std::vector<int> expected;
    for (const char* name : {"Horsepower_Metric", "Horsepower_European_Electrical",
                             "Horsepower_Imperial_Mechanical", "Horsepower_Imperial_Electrical"}) {
        int code = 0;
        ASSERT_EQ(tvu_unit_code(name, &code), TVU_OK) << name;
        expected.push_back(code);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(candidates, expected);

    tvu_unit_expression parsed;
    size_t offset = 99;
    EXPECT_EQ(tvu_parse_unit("kW/㏋", &parsed, &offset), TVU_FAILED);
    EXPECT_EQ(offset, 3u);  // the shared word, after "kW/"
    // The prime is the foot's, the minute's and the angle's.
    EXPECT_EQ(UnitExpression::Parse(L"\u2032").GetProblem(), UnitExpression::eAmbiguousWord);
}

}  // namespace
