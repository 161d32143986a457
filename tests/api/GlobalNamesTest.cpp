// The name tables' lookups in both directions.
#include <gtest/gtest.h>

#include <string>

#include <tivolen/units/Units.h>

#include "CatalogueFacts.h"

namespace {

using namespace tivolen::platform::core::units;
using namespace ksv::IDesignPropertyUnits;

// Checks the lookups between names and codes for groups, units, symbols and number formats, all on
// the name tables reached through the single UnitsConfig instance. Names must match exactly, and a
// miss answers 0, a null pointer or eNoNumberFormat, depending on the lookup. The casts to enum
// types pass in codes of the wrong kind or outside the catalogue, which must miss as well.
const UnitsGlobalNames& Names() {
    return UnitsConfig::GetInstance()->GetGlobalNames();
}

std::wstring Text(const wchar_t* s) {
    return s != nullptr ? s : L"<null>";
}

// Neither case nor a trailing space is forgiven. In the other direction only a group's own code
// has a name: 0x2001 lies inside Length but is a unit, so it gets null.
TEST(GlobalNames, Groups) {
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_GROUPS), Names().GroupCount());
    EXPECT_EQ(0x2000, Names().group(L"Length"));
    EXPECT_EQ(0, Names().group(L"length"));
    EXPECT_EQ(0, Names().group(L"Length "));
    EXPECT_EQ(0, Names().group(L""));
    EXPECT_EQ(0, Names().group(nullptr));
    EXPECT_EQ(L"Length", Text(Names().GroupName(eLength)));
    EXPECT_EQ(nullptr, Names().GroupName(static_cast<teGroup>(0x2001)));
    EXPECT_EQ(nullptr, Names().GroupName(static_cast<teGroup>(TVU_FACTS_PAST_LAST_GROUP)));
    EXPECT_EQ(nullptr, Names().GroupName(static_cast<teGroup>(0)));
    EXPECT_EQ(L"MagneticFieldIntensity", Text(Names().GroupName(static_cast<teGroup>(0x44000))));
    // The last group has its name too, whichever group that is.
    EXPECT_NE(nullptr, Names().GroupName(static_cast<teGroup>(TVU_FACTS_LAST_GROUP)));
}

// Several names may lead to one code, but a code leads back to one name: Quart finds 0x400C, and
// 0x400C answers Quart_US_fluid. Symbols are kept apart from unit names, so ft is not found as a
// unit.
TEST(GlobalNames, UnitsAndAliases) {
    EXPECT_EQ(0x400C, Names().unit(L"Quart"));
    EXPECT_EQ(0x400C, Names().unit(L"Quart_US_fluid"));
    EXPECT_EQ(L"Quart_US_fluid", Text(Names().unitName(static_cast<teType>(0x400c))));
    EXPECT_EQ(2u, Names().symbolCount(static_cast<teType>(0x400c)));
    EXPECT_EQ(0x37001, Names().unit(L"Nit"));
    EXPECT_EQ(L"CandelasPerSquareMeter", Text(Names().unitName(static_cast<teType>(0x37001))));
    EXPECT_EQ(nullptr, Names().unitName(static_cast<teType>(0x202017)));
    EXPECT_EQ(0, Names().unit(L"ft"));
    EXPECT_EQ(0, Names().unit(nullptr));
    EXPECT_EQ(0, Names().unit(L""));
}

// A symbol code is its unit's code with the symbol's number above bit 20: 0x202017 is symbol 2 of
// 0x2017. Number 4 misses because Foot has three symbols, 0x2017 has number 0, and 0x10202017
// carries a further high bit that is not masked away.
TEST(GlobalNames, Symbols) {
    EXPECT_EQ(L"ft", Text(Names().symbolName(static_cast<UnitSymbol>(0x202017))));
    EXPECT_EQ(0x202017, Names().symbol(L"ft"));
    EXPECT_EQ(0x102017, Names().symbol(L"Foot"));
    EXPECT_EQ(0x437001, Names().symbol(L"Nit"));  // also symbol 4 of its unit
    EXPECT_EQ(nullptr, Names().symbolName(static_cast<UnitSymbol>(0x402017)));
    EXPECT_EQ(nullptr, Names().symbolName(static_cast<UnitSymbol>(0x2017)));
    EXPECT_EQ(nullptr, Names().symbolName(static_cast<UnitSymbol>(0x10202017)));
    EXPECT_EQ(0, Names().symbol(nullptr));
}

// Units are counted by distinct code, so aliases add nothing. A code of the wrong kind counts as 0
// and is not reduced to the unit or group it contains.
TEST(GlobalNames, Counts) {
    EXPECT_EQ(94u, Names().unitCount(eVolume));  // 98 name records, 94 types
    EXPECT_EQ(0u, Names().unitCount(static_cast<teGroup>(0x2001)));
    EXPECT_EQ(3u, Names().symbolCount(eFoot));
    EXPECT_EQ(0u, Names().symbolCount(static_cast<teType>(0x102017)));
    EXPECT_EQ(0u, Names().symbolCount(static_cast<teType>(TVU_FACTS_LENGTH_PAST_LAST_UNIT)));
}

// General and general are two different formats, so a lookup that ignored case could not tell them
// apart.
TEST(GlobalNames, NumberFormats) {
    EXPECT_EQ(eGeneral, Names().GetNumericFormat(L"General"));
    EXPECT_EQ(eGeneralLower, Names().GetNumericFormat(L"general"));
    EXPECT_EQ(eExponential, Names().GetNumericFormat(L"Exponential"));
    EXPECT_EQ(eNoNumberFormat, Names().GetNumericFormat(L"GENERAL"));
    EXPECT_EQ(eNoNumberFormat, Names().GetNumericFormat(nullptr));
    EXPECT_EQ(L"Number", Text(Names().numericFormatName(eNumber)));
    EXPECT_EQ(nullptr, Names().numericFormatName(static_cast<NumberFormat>(6)));
}

// The comma and three spaces belong to the unit's name, and a lookup without them misses. The
// plain spelling exists only as the unit's first symbol, 0x13C002. Trimming the table entry would
// break both the name and its lookup.
TEST(GlobalNames, TheNameWithTrailingSpaces) {
    const wchar_t* name = Names().unitName(eKipFootPerDegreePerFoot);
    // The comparison below builds on this pointer, so the test has to stop here if it is null.
    ASSERT_NE(nullptr, name);
    EXPECT_EQ(std::wstring(L"KipFootPerDegreePerFoot,   "), name);
    EXPECT_EQ(0x3C002, Names().unit(L"KipFootPerDegreePerFoot,   "));
    EXPECT_EQ(0, Names().unit(L"KipFootPerDegreePerFoot"));
    EXPECT_EQ(0x13C002, Names().symbol(L"KipFootPerDegreePerFoot"));
}

TEST(GlobalNames, AnswersPointIntoTheStaticTables) {
    // The same pointer every time, from every path.
    EXPECT_EQ(Names().unitName(eFoot), Names().unitName(eFoot));
    // For wchar_t pointers EXPECT_EQ compares addresses, not text. Both routes must hand out the
    // same stored string, so a copy with equal characters would fail.
    EXPECT_EQ(Names().unitName(eFoot), UnitsConfig::GetInstance()->GetGlobalName(eFoot));
}

}  // namespace
