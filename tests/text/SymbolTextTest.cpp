// Display texts of every symbol, through the public interface as a host
// reads them: one table over the whole catalogue, generated from the
// library's own enumeration.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "CatalogueFacts.h"
#include "TestSupport.h"

namespace {

using namespace tivolen::platform::core::units;
using support::Utf8;

// Walks groups, then types, then symbols. Each level is called twice, first with null for the
// count that sizes the vector, then with its data to fill it. Codes keep the library's enumeration
// order and are not deduplicated, so a code listed twice would change the size that the first test
// checks.
std::vector<int> AllSymbols() {
    std::vector<int> symbols;
    std::vector<int> groups(UnitsUtilities::GetUnitGroups(nullptr));
    UnitsUtilities::GetUnitGroups(groups.data());
    for (int group : groups) {
        std::vector<int> types(UnitsUtilities::GetUnitTypes(group, nullptr));
        UnitsUtilities::GetUnitTypes(group, types.data());
        for (int type : types) {
            std::vector<int> own(UnitsUtilities::GetUnitSymbols(type, nullptr));
            UnitsUtilities::GetUnitSymbols(type, own.data());
            symbols.insert(symbols.end(), own.begin(), own.end());
        }
    }
    return symbols;
}

// Gives an empty string when the name cannot be had. In the one-character test such a symbol does
// not match "_OneChar", so it is skipped and the final count comes out short.
std::string Name(int code) {
    char buffer[128];
    return tvu_name(code, buffer, sizeof(buffer), nullptr) == TVU_OK ? buffer : "";
}

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx). "㎏" is E3 8E 8F: E3
// masks to C0 and counts, 8E and 8F mask to 80 and do not, which gives 1. The text must not be
// null.
size_t CodePoints(const char* utf8) {
    size_t count = 0;
    for (const char* p = utf8; *p != '\0'; ++p)
        count += (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
    return count;
}

TEST(SymbolText, EverySymbolHasATextInAllThreeForms) {
    const std::vector<int> symbols = AllSymbols();
    // Stops here on a wrong count, because the loop below would pass without checking anything if
    // the list were empty.
    ASSERT_EQ(symbols.size(), static_cast<size_t>(TVU_FACTS_SYMBOLS));
    for (int symbol : symbols) {
        SCOPED_TRACE(Name(symbol));
        const char* utf8 = UnitsText::GetSymbolTextUtf8(symbol);
        const char* ascii = UnitsText::GetSymbolTextAscii(symbol);
        const wchar_t* wide = UnitsText::GetSymbolText(symbol);
        // Fatal checks, since strlen and the byte loop below read through these pointers.
        ASSERT_NE(utf8, nullptr);
        ASSERT_NE(ascii, nullptr);
        ASSERT_NE(wide, nullptr);
        EXPECT_GT(strlen(utf8), 0u);
        EXPECT_GT(strlen(ascii), 0u);
        EXPECT_EQ(Utf8(wide), utf8);
        // The cast matters where char is signed: a byte of 0x80 or above would be negative and
        // pass the comparison.
        for (const char* p = ascii; *p != '\0'; ++p)
            EXPECT_LT(static_cast<unsigned char>(*p), 0x80) << ascii;
        // The same pointer every time: the text lives in the library.
        EXPECT_EQ(UnitsText::GetSymbolText(symbol), wide);
    }
}

// Symbols are picked by identifier, with "_OneChar" at any position, so hp_OneChar_Metric counts
// too. The wide check counts code units, so it also demands a character that fits in one wchar_t.
TEST(SymbolText, OneCharSymbolsAreOneCharacter) {
    size_t count = 0;
    for (int symbol : AllSymbols()) {
        const std::string name = Name(symbol);
        if (name.find("_OneChar") == std::string::npos)
            continue;
        ++count;
        SCOPED_TRACE(name);
        EXPECT_EQ(CodePoints(UnitsText::GetSymbolTextUtf8(symbol)), 1u);
        EXPECT_EQ(wcslen(UnitsText::GetSymbolText(symbol)), 1u);
    }
    // A fixed total, to be updated when such a symbol is added or removed; it also keeps the loop
    // from passing with no match.
    EXPECT_EQ(count, 75u);
}

TEST(SymbolText, KnownTexts) {
    struct Case {
        const char* symbol;
        const char* text;
        const char* ascii;
    };
    const Case cases[] = {
        {"kgPercm2", "kg/cm²", "kg/cm^2"},
        {"kg_OneChar", "㎏", "kg"},
        {"kPa_OneChar", "㎪", "kPa"},
        {"mPers2_OneChar", "㎨", "m/s^2"},
        {"degreeF_OneChar", "℉", "deg F"},
        {"mum_OneChar", "㎛", "um"},
        {"degreeF", "°F", "deg F"},
        {"Foot_Prime", "′", "'"},
        {"Second_DoublePrime", "″", "\""},
        {"Omega", "Ω", "Ohm"},
        {"kOmega", "kΩ", "kOhm"},
        {"mum", "µm", "um"},
        {"um", "µm", "um"},
        {"m2", "m²", "m^2"},
        {"sqft", "ft²", "ft^2"},
        {"cuft", "ft³", "ft^3"},
        {"WPerm2K", "W/(m²·K)", "W/(m^2*K)"},
        {"BTUPerhcuft", "BTU/(h·ft³)", "BTU/(h*ft^3)"},
        {"Meter", "m", "m"},  // a global name is the usual symbol
        {"KilogramPerSquareCentimeter", "kg/cm²", "kg/cm^2"},
        {"Lbforce", "lbf", "lbf"},  // a code name too
        {"AWithRingAbove", "Å", "Ang"},
        {"ldotydot", "l.y.", "l.y."},
        {"gal_US_fluid", "gal (US fluid)", "gal (US fluid)"},
        {"Inch_FootPrimeDashInchDoublePrime_Fraction", "′-″", "'-\""},
        {"Degree_DegreeDegreeMinutePrimeSecondDoublePrime", "°′″", "d'\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        int code = 0;
        // Fatal, so that a code that was not found never reaches the text look-ups.
        ASSERT_EQ(tvu_symbol_code(c.symbol, &code), TVU_OK);
        EXPECT_STREQ(UnitsText::GetSymbolTextUtf8(code), c.text);
        EXPECT_STREQ(UnitsText::GetSymbolTextAscii(code), c.ascii);
    }
}

// Four different units write the same character, so a display text alone does not identify a unit.
TEST(SymbolText, TheHorsepowersShareOneCharacter) {
    const char* const names[] = {"hp_OneChar_Metric", "hp_OneChar_European_Electrical",
                                 "hp_OneChar_Imperial_Mechanical",
                                 "hp_OneChar_Imperial_Electrical"};
    for (const char* name : names) {
        int code = 0;
        ASSERT_EQ(tvu_symbol_code(name, &code), TVU_OK);
        EXPECT_STREQ(UnitsText::GetSymbolTextUtf8(code), "㏋") << name;
    }
}

// The low 20 bits hold the unit and the bits above them the symbol number. 0x2017 therefore has no
// symbol number, while 0x902017 asks the same unit for symbol 9.
TEST(SymbolText, CodesThatAreNoSymbolHaveNoText) {
    const int codes[] = {0,          0x2000, 0x2017,     0x902017, 0x5202017,
                         0x10202017, -1,     0x7FFFFFFF, 0x100000};
    for (int code : codes) {
        SCOPED_TRACE(code);
        EXPECT_EQ(UnitsText::GetSymbolText(code), nullptr);
        EXPECT_EQ(UnitsText::GetSymbolTextUtf8(code), nullptr);
        EXPECT_EQ(UnitsText::GetSymbolTextAscii(code), nullptr);
        // False is also the answer for a code that is no symbol, so it does not prove that the
        // code is a plain symbol.
        EXPECT_FALSE(UnitsText::IsComposite(code));
    }
}

TEST(SymbolText, CInterfaceFollowsTheBufferRules) {
    int code = 0;
    ASSERT_EQ(tvu_symbol_code("kgPercm2", &code), TVU_OK);
    const char expected[] = "kg/cm²";  // 8 bytes with the NUL
    char buffer[16];
    memset(buffer, 'x', sizeof(buffer));
    size_t needed = 0;
    // Short by one: refused, untouched, the size reported.
    EXPECT_EQ(tvu_symbol_text(code, 0, buffer, sizeof(expected) - 1, &needed), TVU_FAILED);
    EXPECT_EQ(needed, sizeof(expected));
    EXPECT_EQ(buffer[0], 'x');
    // Asking for the size with a null buffer still returns TVU_FAILED; the caller has to read
    // needed, not the result.
    EXPECT_EQ(tvu_symbol_text(code, 0, nullptr, 0, &needed), TVU_FAILED);
    EXPECT_EQ(needed, sizeof(expected));
    EXPECT_EQ(tvu_symbol_text(code, 0, buffer, sizeof(expected), &needed), TVU_OK);
    EXPECT_STREQ(buffer, expected);
    EXPECT_EQ(tvu_symbol_text(code, 1, buffer, sizeof(buffer), nullptr), TVU_OK);
    EXPECT_STREQ(buffer, "kg/cm^2");
    // No symbol: 0 needed.
    needed = 99;
    // The 99 set before the call shows that the 0 was written by it. A needed size of 0 tells an
    // unknown symbol from a buffer that is too short.
    EXPECT_EQ(tvu_symbol_text(0x2017, 0, buffer, sizeof(buffer), &needed), TVU_FAILED);
    EXPECT_EQ(needed, 0u);
}

}  // namespace
