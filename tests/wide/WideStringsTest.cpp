// Lengths and buffer sizes count wchar_t code units, whatever their width
// (16 bits on Windows, 32 on Linux), and the C interface's UTF-8 never lets
// a character beyond U+FFFF pass for another one.
#include <string.h>
#include <wchar.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "CatalogueFacts.h"

namespace {

using namespace tivolen::platform::core::units;
using ksv::IDesignPropertyUnits::teType;

// The longest-looking name of the catalogue, with its three trailing spaces:
// 27 code units in either width, 28 with the NUL.
TEST(WideStrings, NameOf0x3C002Counts27CodeUnits) {
    size_t length = 0;
    ASSERT_EQ(UnitsUtilities::GetGlobalNameLength(0x3C002, length), eOk);
    EXPECT_EQ(length, 28u);

    std::vector<wchar_t> buffer(length + 1, L'#');
    EXPECT_EQ(UnitsUtilities::GetGlobalName(0x3C002, buffer.data(), length - 1), eFailed);
    EXPECT_EQ(buffer[0], L'#');
    ASSERT_EQ(UnitsUtilities::GetGlobalName(0x3C002, buffer.data(), length), eOk);
    EXPECT_EQ(wcslen(buffer.data()), 27u);
    EXPECT_EQ(std::wstring(buffer.data()), L"KipFootPerDegreePerFoot,   ");
    EXPECT_EQ(buffer[length], L'#') << "wrote past the size it was given";

    char utf8[64];
    size_t needed = 0;
    ASSERT_EQ(tvu_name(0x3C002, utf8, sizeof utf8, &needed), TVU_OK);
    EXPECT_EQ(needed, 28u);
    EXPECT_EQ(strlen(utf8), 27u);
}

// Characters of the supplementary planes whose low 16 bits spell a real name
// ("Foot", "ft", "Length"): a 16-bit wchar_t that kept only those bits would
// find the unit. Neither interface may.
TEST(WideStrings, SupplementaryCharactersNeverPassForOthers) {
    struct Lookalike {
        const char* utf8;
        const wchar_t* wide;
    };
    const Lookalike unitNames[] = {
        {"\xF0\x90\x81\x86\xF0\x90\x81\xAF\xF0\x90\x81\xAF\xF0\x90\x81\xB4",
         L"\U00010046\U0001006F\U0001006F\U00010074"},
        {"Foo\xF0\x90\x81\xB4", L"Foo\U00010074"},
    };
    for (const Lookalike& name : unitNames) {
        int code = -1;
        EXPECT_EQ(tvu_unit_code(name.utf8, &code), TVU_FAILED);
        EXPECT_EQ(code, -1);
        teType type = static_cast<teType>(-1);
        EXPECT_EQ(UnitsUtilities::GetUnitType(name.wide, type), eFailed);
        EXPECT_EQ(type, -1);
    }
    // Nor may a unit expression read from UTF-8.
    tvu_unit_expression expression;
    for (const char* text :
         {unitNames[0].utf8, unitNames[1].utf8, "\xF0\x90\x81\xA6\xF0\x90\x81\xB4",
          "1/\xF0\x90\x81\xA6\xF0\x90\x81\xB4"}) {
        size_t offset = 0;
        EXPECT_NE(tvu_parse_unit(text, &expression, &offset), TVU_OK) << text;
    }
    int code = -1;
    EXPECT_EQ(tvu_symbol_code("\xF0\x90\x81\xA6\xF0\x90\x81\xB4", &code), TVU_FAILED);  // "ft"
    EXPECT_EQ(tvu_group_code("Lengt\xF0\x90\x81\xA8", &code), TVU_FAILED);
    EXPECT_EQ(code, -1);
    // The real names still answer.
    ASSERT_EQ(tvu_unit_code("Foot", &code), TVU_OK);
    EXPECT_EQ(code, 0x2017);
}

// Every name comes back through the C interface as the same characters in
// UTF-8, and its length in bytes is its length in code units (all ASCII).
TEST(WideStrings, EveryNameRoundTripsThroughUtf8) {
    std::vector<int> groups(tvu_groups(nullptr, 0));
    tvu_groups(groups.data(), groups.size());
    std::vector<int> codes(groups);
    for (int group : groups) {
        std::vector<int> units(tvu_units(group, nullptr, 0));
        tvu_units(group, units.data(), units.size());
        for (int unit : units) {
            codes.push_back(unit);
            std::vector<int> symbols(tvu_symbols(unit, nullptr, 0));
            tvu_symbols(unit, symbols.data(), symbols.size());
            codes.insert(codes.end(), symbols.begin(), symbols.end());
        }
    }
    ASSERT_EQ(codes.size(),
              static_cast<size_t>(TVU_FACTS_GROUPS + TVU_FACTS_UNITS + TVU_FACTS_SYMBOLS));
    for (int c : codes) {
        size_t units = 0;
        ASSERT_EQ(UnitsUtilities::GetGlobalNameLength(c, units), eOk) << c;
        std::vector<wchar_t> wide(units);
        ASSERT_EQ(UnitsUtilities::GetGlobalName(c, wide.data(), units), eOk) << c;
        char utf8[256];
        size_t bytes = 0;
        ASSERT_EQ(tvu_name(c, utf8, sizeof utf8, &bytes), TVU_OK) << c;
        EXPECT_EQ(bytes, units) << c;
        std::wstring back;
        for (const char* p = utf8; *p != '\0'; ++p)
            back.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*p)));
        EXPECT_EQ(back, std::wstring(wide.data())) << c;
    }
}

}  // namespace
