// The library's catalogue against the reference table, character for
// character and bit for bit: codes, global names, aliases, symbols in order,
// group tags and the factor of every unit type.
#include <gtest/gtest.h>

#include <wchar.h>

#include <set>

#include <tivolen/units/Units.h>

#include "ReferenceTable.h"
#include "Support.h"

namespace {

using namespace tivolen::platform::core::units;
using ksv::IDesignPropertyUnits::teGroup;
using ksv::IDesignPropertyUnits::teType;
using support::G17;
using support::Hex;
using support::Narrow;

const UnitsGlobalNames& Names() {
    return UnitsConfig::GetInstance()->GetGlobalNames();
}

// Names are compared as wide strings so that a difference in any one
// character, trailing spaces included, fails.
::testing::AssertionResult SameName(const wchar_t* expected, const wchar_t* actual) {
    if (expected == nullptr && actual == nullptr)
        return ::testing::AssertionSuccess();
    if (expected != nullptr && actual != nullptr && wcscmp(expected, actual) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected \"" << Narrow(expected) << "\", got \"" << Narrow(actual) << "\"";
}

TEST(ReferenceTable, IsComplete) {
    std::set<int> codes;
    size_t names = 0, symbols = 0;
    for (const reference::Unit& unit : reference::kUnits) {
        EXPECT_TRUE(codes.insert(unit.code).second) << Hex(unit.code);
        names += unit.alias != nullptr ? 2 : 1;
        symbols += reference::SymbolCount(unit);
    }
    EXPECT_EQ(773u, codes.size());
    EXPECT_EQ(780u, names);
    EXPECT_EQ(1846u, symbols);

    size_t units = 0;
    for (const reference::Group& group : reference::kGroups)
        units += group.units;
    EXPECT_EQ(773u, units);
}

TEST(ReferenceTable, Groups) {
    int groups[68] = {};
    ASSERT_EQ(68u, UnitsUtilities::GetUnitGroups(groups));
    for (size_t i = 0; i < reference::kGroupCount; ++i) {
        const reference::Group& group = reference::kGroups[i];
        SCOPED_TRACE(Narrow(group.name));
        EXPECT_EQ(group.code, groups[i]);
        EXPECT_TRUE(SameName(group.name, Names().GroupName(static_cast<teGroup>(group.code))));
        EXPECT_EQ(group.code, Names().group(group.name));
        EXPECT_EQ(group.units, Names().unitCount(static_cast<teGroup>(group.code)));
        EXPECT_EQ(group.units, UnitsUtilities::GetUnitTypes(group.code, nullptr));
        EXPECT_EQ(group.shared ? 0 : group.code,
                  UnitsConfig::GetInstance()->FindUnitGroup(group.tag));
    }
}

TEST(ReferenceTable, EveryLibraryTypeIsInTheReference) {
    std::set<int> expected;
    for (const reference::Unit& unit : reference::kUnits)
        expected.insert(unit.code);
    std::set<int> actual;
    int groups[68] = {};
    UnitsUtilities::GetUnitGroups(groups);
    for (int group : groups) {
        int types[128] = {};
        const size_t count = UnitsUtilities::GetUnitTypes(group, nullptr);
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
            EXPECT_EQ(unit.code, Names().unit(unit.alias)) << Narrow(unit.alias);
        }

        // What a host copies into its buffer.
        size_t length = 0;
        ASSERT_EQ(eOk, UnitsUtilities::GetGlobalNameLength(unit.code, length));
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
            const int symbol = MakeSymbolCode(unit.code, static_cast<int>(k));
            EXPECT_TRUE(
                SameName(unit.symbols[k - 1], Names().symbolName(static_cast<UnitSymbol>(symbol))))
                << "symbol " << k;
            EXPECT_EQ(symbol, Names().symbol(unit.symbols[k - 1])) << Narrow(unit.symbols[k - 1]);
        }
        EXPECT_EQ(nullptr, Names().symbolName(static_cast<UnitSymbol>(
                               MakeSymbolCode(unit.code, static_cast<int>(count + 1)))));
    }
}

TEST(ReferenceTable, Factors) {
    for (const reference::Unit& unit : reference::kUnits) {
        double factor = -1.0, offset = -1.0;
        ASSERT_TRUE(support::ReadFactor(unit.code, factor, offset)) << Hex(unit.code);
        EXPECT_EQ(unit.factor, factor)
            << Hex(unit.code) << " " << Narrow(unit.name) << ": expected " << G17(unit.factor)
            << ", got " << G17(factor);
    }
}

}  // namespace
