// The library's catalogue against the reference table, character for
// character and bit for bit: codes, global names, aliases, symbols in order,
// group tags and the factor of every unit type.
#include <gtest/gtest.h>

#include <wchar.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include <tivolen/units/Units.h>

#include "CatalogueFacts.h"
#include "ReferenceTable.h"
#include "TestSupport.h"

namespace {

using namespace tivolen::platform::core::units;
using ksv::IDesignPropertyUnits::teGroup;
using ksv::IDesignPropertyUnits::teType;
using support::G17;
using support::Hex;
using support::Narrow;

// Looks up each row of the reference table in the library, by code and by name, and expects
// exactly equal answers. The first test counts the table's own rows, so that a row missing on this
// side is noticed before the others rely on it. The next ones go through the global names, the
// host-facing utilities and the converters. The last one parses the public header as text and
// compares its enumerators with the same rows. The tests share no mutable state of their own and
// can run in any order.
const UnitsGlobalNames& Names() {
    return UnitsConfig::GetInstance()->GetGlobalNames();
}

// Names are compared as wide strings so that a difference in any one
// character, trailing spaces included, fails.
::testing::AssertionResult SameName(const wchar_t* expected, const wchar_t* actual) {
    if (expected == nullptr && actual == nullptr)
        return ::testing::AssertionSuccess();
    // With exactly one null pointer this test is skipped and the failure below is returned, where
    // Narrow prints the null side as (null). The pointers are checked first because wcscmp must
    // not receive null.
    if (expected != nullptr && actual != nullptr && wcscmp(expected, actual) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected \"" << Narrow(expected) << "\", got \"" << Narrow(actual) << "\"";
}

// Ties the table to the published totals. Without this, a row left out of the table would simply
// not be looked up by the loops over it.
TEST(ReferenceTable, IsComplete) {
    std::set<int> codes;
    size_t names = 0, symbols = 0;
    for (const reference::Unit& unit : reference::kUnits) {
        // insert answers false in second when the code is already present, so a row entered twice
        // is reported with its code.
        EXPECT_TRUE(codes.insert(unit.code).second) << Hex(unit.code);
        // A unit without an alias adds one name record and a unit with one adds two, which must
        // sum to the total of unit-name records.
        names += unit.alias != nullptr ? 2 : 1;
        symbols += reference::SymbolCount(unit);
    }
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_UNITS), codes.size());
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_UNIT_NAMES), names);
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_SYMBOLS), symbols);

    size_t units = 0;
    for (const reference::Group& group : reference::kGroups)
        units += group.units;
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_UNITS), units);
}

TEST(ReferenceTable, Groups) {
    int groups[TVU_FACTS_GROUPS] = {};
    // The count is asserted before the array is read. The comparison by index below also fixes the
    // order: the library must list its groups by ascending code, as the table does.
    ASSERT_EQ(static_cast<size_t>(TVU_FACTS_GROUPS), UnitsUtilities::GetUnitGroups(groups));
    for (size_t i = 0; i < reference::kGroupCount; ++i) {
        const reference::Group& group = reference::kGroups[i];
        SCOPED_TRACE(Narrow(group.name));
        EXPECT_EQ(group.code, groups[i]);
        EXPECT_TRUE(SameName(group.name, Names().GroupName(static_cast<teGroup>(group.code))));
        EXPECT_EQ(group.code, Names().group(group.name));
        EXPECT_EQ(group.units, Names().unitCount(static_cast<teGroup>(group.code)));
        // With a null array GetUnitTypes only answers the count, which must agree with the count
        // from the global names.
        EXPECT_EQ(group.units, UnitsUtilities::GetUnitTypes(group.code, nullptr));
        // A tag that several groups register cannot identify one of them, so the search must
        // answer 0 for it. Only a tag with a single owner leads back to its group code.
        EXPECT_EQ(group.shared ? 0 : group.code,
                  UnitsConfig::GetInstance()->FindUnitGroup(group.tag));
    }
}

// Covers the direction the other loops miss: they start from the table, so a type that only the
// library has would go unnoticed there. Comparing the two sets shows extras on either side.
TEST(ReferenceTable, EveryLibraryTypeIsInTheReference) {
    std::set<int> expected;
    for (const reference::Unit& unit : reference::kUnits)
        expected.insert(unit.code);
    std::set<int> actual;
    int groups[TVU_FACTS_GROUPS] = {};
    UnitsUtilities::GetUnitGroups(groups);
    for (int group : groups) {
        int types[128] = {};
        const size_t count = UnitsUtilities::GetUnitTypes(group, nullptr);
        // The size is asked for and checked first because the filling call gets only a pointer and
        // cannot know that the array ends at 128 entries.
        ASSERT_LE(count, sizeof types / sizeof types[0]);
        UnitsUtilities::GetUnitTypes(group, types);
        actual.insert(types, types + count);
    }
    EXPECT_EQ(expected, actual);
}

TEST(ReferenceTable, NamesAndAliases) {
    for (const reference::Unit& unit : reference::kUnits) {
        SCOPED_TRACE(Hex(unit.code) + " " + Narrow(unit.name));
        const teType code = static_cast<teType>(unit.code);
        EXPECT_TRUE(SameName(unit.name, Names().unitName(code)));
        EXPECT_EQ(unit.code, Names().unit(unit.name));
        if (unit.alias != nullptr) {
            // An alias leads to the same code as the main name, but the way back from the code
            // gives the first name only, as checked above.
            EXPECT_EQ(unit.code, Names().unit(unit.alias)) << Narrow(unit.alias);
        }

        // What a host copies into its buffer.
        size_t length = 0;
        ASSERT_EQ(eOk, UnitsUtilities::GetGlobalNameLength(unit.code, length));
        // The length includes the terminating null, so a host can use it directly as its buffer
        // size: a name of 4 characters answers 5.
        EXPECT_EQ(wcslen(unit.name) + 1, length);
        wchar_t buffer[64];
        ASSERT_LE(length, sizeof buffer / sizeof buffer[0]);
        ASSERT_EQ(eOk, UnitsUtilities::GetGlobalName(unit.code, buffer, length));
        EXPECT_TRUE(SameName(unit.name, buffer));
    }
}

TEST(ReferenceTable, SymbolsInOrder) {
    for (const reference::Unit& unit : reference::kUnits) {
        SCOPED_TRACE(Hex(unit.code) + " " + Narrow(unit.name));
        const size_t count = reference::SymbolCount(unit);
        EXPECT_EQ(count, Names().symbolCount(static_cast<teType>(unit.code)));
        for (size_t k = 1; k <= count; ++k) {
            // Symbol numbers start at 1 while the array starts at 0, hence k - 1 below. The number
            // sits above the type code: symbol 2 of 0x2017 is 0x202017.
            const int symbol = MakeSymbolCode(unit.code, static_cast<int>(k));
            EXPECT_TRUE(
                SameName(unit.symbols[k - 1], Names().symbolName(static_cast<UnitSymbol>(symbol))))
                << "symbol " << k;
            EXPECT_EQ(symbol, Names().symbol(unit.symbols[k - 1])) << Narrow(unit.symbols[k - 1]);
        }
        // One past the last symbol must give null, which catches a symbol the library has in
        // excess of the table.
        EXPECT_EQ(nullptr, Names().symbolName(static_cast<UnitSymbol>(
                               MakeSymbolCode(unit.code, static_cast<int>(count + 1)))));
    }
}

TEST(ReferenceTable, Factors) {
    for (const reference::Unit& unit : reference::kUnits) {
        double factor = -1.0, offset = -1.0;
        ASSERT_TRUE(support::ReadFactor(unit.code, factor, offset)) << Hex(unit.code);
        // The comparison is exact, without a tolerance, so a factor that differs only in its last
        // bit fails. G17 prints enough digits to make such a difference visible.
        EXPECT_EQ(unit.factor, factor)
            << Hex(unit.code) << " " << Narrow(unit.name) << ": expected " << G17(unit.factor)
            << ", got " << G17(factor);
    }
}

// The two irregular records: a global name with a comma and three spaces
// whose symbol 1 is the bare name, and an alias that is also a symbol.
TEST(ReferenceTable, IrregularNames) {
    const wchar_t* const padded = L"KipFootPerDegreePerFoot,   ";
    // 23 letters, the comma and three spaces make 27 characters; the length reported further down
    // is 28 because it counts the terminator.
    EXPECT_EQ(27u, wcslen(padded));
    EXPECT_EQ(0x3C002, Names().unit(padded));
    EXPECT_EQ(0, Names().unit(L"KipFootPerDegreePerFoot"));
    EXPECT_EQ(0, Names().unit(L"KipFootPerDegreePerFoot,"));
    // Unit names and symbols are looked up separately: the bare name is unknown as a unit but is
    // symbol 1 of 0x3C002, and the padded name is the reverse.
    EXPECT_EQ(0x13C002, Names().symbol(L"KipFootPerDegreePerFoot"));
    EXPECT_EQ(0, Names().symbol(padded));
    size_t length = 0;
    ASSERT_EQ(eOk, UnitsUtilities::GetGlobalNameLength(0x3C002, length));
    EXPECT_EQ(28u, length);

    EXPECT_EQ(0x37001, Names().unit(L"Nit"));
    EXPECT_EQ(0x37001, Names().unit(L"CandelasPerSquareMeter"));
    EXPECT_TRUE(
        SameName(L"CandelasPerSquareMeter", Names().unitName(static_cast<teType>(0x37001))));
    // The same text found as a symbol gives 0x437001, which is symbol 4 of type 0x37001, whereas
    // the unit lookup above gives the type itself.
    EXPECT_EQ(0x437001, Names().symbol(L"Nit"));
}

// The unit with a global name that is no identifier keeps the bare name as
// its enumerator.
std::string EnumeratorName(const wchar_t* name) {
    std::string text = Narrow(name);
    const size_t comma = text.find(',');
    return comma == std::string::npos ? text : text.substr(0, comma);
}

// The enumerators of one enumeration in the public header, as written:
// `eName = 0x...,` or `eAlias = eName,`. Answers name (without the e) -> value.
std::map<std::string, int> EnumeratorsIn(const std::string& enumeration) {
    // If the header cannot be opened, the loop ends at once and the map stays empty; the
    // comparison then reports every expected enumerator as absent.
    std::ifstream header(TIVOLEN_UNITS_TYPES_HEADER);
    std::map<std::string, int> values;
    std::string line;
    bool inside = false;
    while (std::getline(header, line)) {
        if (!inside) {
            // The space after the name keeps a longer name with the same beginning from matching.
            // The opening line itself is not parsed.
            inside = line.find("enum " + enumeration + " ") != std::string::npos;
            continue;
        }
        if (line.find("};") != std::string::npos)
            break;
        const size_t e = line.find_first_not_of(' ');
        const size_t equals = line.find(" = ");
        // Passes over lines that do not have the form of an enumerator with a value, such as blank
        // lines and comments.
        if (e == std::string::npos || line[e] != 'e' || equals == std::string::npos)
            continue;
        // For "    eFoot = 0x2017," e is 4 and equals is 9, so the name is the 4 characters "Foot"
        // and the value, cut at its comma, is "0x2017".
        const std::string name = line.substr(e + 1, equals - e - 1);
        std::string value = line.substr(equals + 3);
        value = value.substr(0, value.find(','));
        if (value.compare(0, 2, "0x") == 0 || value == "0") {
            // Base 0 lets stol take the 0x prefix as hexadecimal.
            values[name] = static_cast<int>(std::stol(value, nullptr, 0));
        } else if (value[0] == 'e' && values.count(value.substr(1)) != 0) {
            values[name] = values[value.substr(1)];
        } else {
            ADD_FAILURE() << "cannot read the enumerator " << name << " = " << value;
        }
    }
    return values;
}

// Lists each name that one side lacks or that has another value.
void ExpectSameEnumerators(const std::map<std::string, int>& expected,
                           const std::map<std::string, int>& actual) {
    for (const auto& entry : expected) {
        const auto found = actual.find(entry.first);
        if (found == actual.end())
            ADD_FAILURE() << "no enumerator e" << entry.first;
        else if (found->second != entry.second)
            ADD_FAILURE() << "e" << entry.first << " is " << Hex(found->second) << ", not "
                          << Hex(entry.second);
    }
    // The first loop already compared values, so this one looks only for names that the expected
    // side lacks.
    for (const auto& entry : actual) {
        if (expected.count(entry.first) == 0)
            ADD_FAILURE() << "e" << entry.first << " names nothing in the catalogue";
    }
}

// The header's enumerators are the catalogue's names with their codes: none
// missing, none extra, none with another value.
TEST(ReferenceTable, EnumeratorsOfTheHeader) {
    std::map<std::string, int> expectedTypes = {{"NoType", 0}};
    for (const reference::Unit& unit : reference::kUnits) {
        expectedTypes[EnumeratorName(unit.name)] = unit.code;
        if (unit.alias != nullptr)
            expectedTypes[Narrow(unit.alias)] = unit.code;
    }
    // Two names that coincide would merge into one map entry and hide a record; the size check
    // exposes that.
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_UNIT_NAMES) + 1, expectedTypes.size());  // and NoType
    ExpectSameEnumerators(expectedTypes, EnumeratorsIn("teType"));

    std::map<std::string, int> expectedGroups = {{"NoGroup", 0}};
    for (const reference::Group& group : reference::kGroups)
        expectedGroups[Narrow(group.name)] = group.code;
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_GROUPS) + 1, expectedGroups.size());  // and NoGroup
    ExpectSameEnumerators(expectedGroups, EnumeratorsIn("teGroup"));
}

}  // namespace
