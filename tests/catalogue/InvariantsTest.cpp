// Structural invariants of the whole catalogue, checked by walking every
// group, unit type and symbol through the public interface rather than by
// listing: they keep holding however the catalogue grows.
#include <gtest/gtest.h>

#include <wchar.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <tivolen/units/Units.h>

#include "CatalogueFacts.h"
#include "ReferenceTable.h"
#include "TestSupport.h"

namespace {

using namespace tivolen::platform::core::units;
using support::Hex;
using support::Narrow;

// Walks the registry from groups to unit types to symbols and holds what it finds against the
// TVU_FACTS totals and the reference table. Groups, TypesOf and SymbolsOf each fetch one level as
// a vector of codes, and the tests nest them or use AllTypes for a flat list. A code from one
// level is the key for the next, and also for converters and names. Tag holds seven dimension
// exponents as a value, so that tags can be compared and used as keys in sets and maps.
typedef std::array<int, 7> Tag;

// Taking a reference to an array of exactly seven keeps the length in the type, so an array of
// another size does not compile. The copy is needed because raw arrays would compare by address,
// not by content.
Tag TagOf(const int (&exponents)[7]) {
    Tag tag;
    for (int i = 0; i < 7; ++i)
        tag[static_cast<size_t>(i)] = exponents[i];
    return tag;
}

// Renders a tag for failure messages, with the separator put before each exponent but the first: 1
// followed by six zeros gives "(1, 0, 0, 0, 0, 0, 0)".
std::string TagText(const Tag& tag) {
    std::string text = "(";
    for (size_t i = 0; i < 7; ++i)
        text += (i > 0 ? ", " : "") + std::to_string(tag[i]);
    return text + ")";
}

const UnitsConfig& Registry() {
    return *UnitsConfig::GetInstance();
}

const UnitsGlobalNames& Names() {
    return Registry().GetGlobalNames();
}

// Asks twice: the null call returns the count that sizes the vector, the second fills it. The
// second call is given no capacity, so the vector must already have its full size by then.
std::vector<int> Groups() {
    std::vector<int> groups(Registry().GetUnitGroups(nullptr));
    Registry().GetUnitGroups(groups.data());
    return groups;
}

// Uses the same count-then-fill calls as Groups. The guard matters for a group without types:
// data() of an empty vector may be null, which would make the second call another count query.
std::vector<int> TypesOf(int group) {
    std::vector<int> types(Registry().GetUnitTypes(group, nullptr));
    if (!types.empty())
        Registry().GetUnitTypes(group, types.data());
    return types;
}

// Keeps the registry's order, group by group and then type by type. The test of the linear
// converters compares an ordered list and so depends on it.
std::vector<int> AllTypes() {
    std::vector<int> all;
    for (int group : Groups()) {
        const std::vector<int> types = TypesOf(group);
        all.insert(all.end(), types.begin(), types.end());
    }
    return all;
}

std::vector<int> SymbolsOf(int type) {
    std::vector<int> symbols(Registry().GetUnitSymbols(type, nullptr));
    if (!symbols.empty())
        Registry().GetUnitSymbols(type, symbols.data());
    return symbols;
}

// Answers null for a code the reference lacks. Callers walking registry codes must test for that;
// those whose codes came from kGroups itself may dereference directly.
const reference::Group* ReferenceGroup(int code) {
    for (const reference::Group& group : reference::kGroups) {
        if (group.code == code)
            return &group;
    }
    return nullptr;
}

TEST(CatalogueCounts, EveryFigureOfTheNameTables) {
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_GROUPS), Registry().GetUnitGroups(nullptr));
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_GROUPS), Names().GroupCount());

    size_t types = 0, symbols = 0, groupNames = 0;
    for (int group : Groups()) {
        // A group is counted only if it has a name, so a nameless one makes groupNames fall short
        // of the total checked below.
        if (Names().GroupName(static_cast<ksv::IDesignPropertyUnits::teGroup>(group)) != nullptr)
            ++groupNames;
        for (int type : TypesOf(group)) {
            ++types;
            symbols += SymbolsOf(type).size();
        }
    }
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_GROUPS), groupNames);
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_UNITS), types);
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_SYMBOLS), symbols);

    size_t formats = 0;
    // Nine values are tried and exactly six must have a name, so unnamed values in the range are
    // accepted but a seventh name is not.
    for (int format = -1; format <= 7; ++format) {
        if (Names().numericFormatName(static_cast<NumberFormat>(format)) != nullptr)
            ++formats;
    }
    EXPECT_EQ(6u, formats);

    // The unit names are the type names plus the aliases, which only the
    // reference can list; each must resolve to its code.
    size_t unitNames = 0;
    for (const reference::Unit& unit : reference::kUnits) {
        // A name adds 1 only when it resolves to its own code, so a wrong or missing entry shows
        // up as a total that is too low. A unit with an alias contributes up to 2.
        unitNames += Names().unit(unit.name) == unit.code ? 1 : 0;
        if (unit.alias != nullptr)
            unitNames += Names().unit(unit.alias) == unit.code ? 1 : 0;
    }
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_UNIT_NAMES), unitNames);
}

TEST(CatalogueInvariants, EveryTypeHasItsOwnConverterWithItsGroupsTag) {
    std::set<const UnitConverter*> seen;
    for (int group : Groups()) {
        const reference::Group* expected = ReferenceGroup(group);
        // Has to be an ASSERT, since expected is dereferenced below.
        ASSERT_NE(nullptr, expected) << Hex(group);
        const std::vector<int> types = TypesOf(group);
        EXPECT_EQ(expected->units, types.size()) << Hex(group);
        for (int type : types) {
            const UnitConverter* converter = Registry().FindConverter(type);
            ASSERT_NE(nullptr, converter) << Hex(type);
            // The set spans all groups, so insert() reports a converter already seen under any
            // earlier type, not just one in the same group.
            EXPECT_TRUE(seen.insert(converter).second) << Hex(type) << " shares a converter";
            EXPECT_EQ(TagOf(expected->tag), TagOf(converter->GetDimTag()))
                << Hex(type) << " has " << TagText(TagOf(converter->GetDimTag()));
            // Every symbol of the type reaches the very same converter.
            for (int symbol : SymbolsOf(type))
                EXPECT_EQ(converter, Registry().FindConverter(symbol)) << Hex(symbol);
        }
        // Assumes the types of a group are numbered upwards from group + 1: with four types the
        // last is group + 4, and group + 5 must find nothing.
        EXPECT_EQ(nullptr, Registry().FindConverter(group + static_cast<int>(types.size()) + 1))
            << "one past the last unit of " << Hex(group);
    }
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_UNITS), seen.size());
}

TEST(CatalogueInvariants, FindUnitGroupAnswersTheSoleGroupOfATag) {
    std::map<Tag, std::set<int> > groupsOfTag;
    // Inverts the reference table, from group to tag into tag to groups. A tag whose set ends up
    // with more than one code is ambiguous.
    for (const reference::Group& group : reference::kGroups)
        groupsOfTag[TagOf(group.tag)].insert(group.code);

    size_t ambiguous = 0;
    for (const auto& entry : groupsOfTag) {
        const bool shared = entry.second.size() > 1;
        ambiguous += shared ? 1 : 0;
        for (int group : entry.second) {
            // The shared flag stored in the reference is checked against what the tags themselves
            // show.
            EXPECT_EQ(shared, ReferenceGroup(group)->shared) << Hex(group);
        }
    }
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_TAGS), groupsOfTag.size());
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_SHARED_TAGS), ambiguous);

    // The tag of every converter, as the registry sees it.
    std::set<Tag> tags;
    size_t answeringZero = 0;
    for (int group : Groups()) {
        for (int type : TypesOf(group)) {
            const UnitConverter* converter = Registry().FindConverter(type);
            ASSERT_NE(nullptr, converter) << Hex(type);
            const Tag tag = TagOf(converter->GetDimTag());
            // The expected answer is the group itself if no other group has its tag, and 0 if
            // several do. Indexing with a tag missing from the reference would add an empty set,
            // which is why the size of groupsOfTag is checked before this walk.
            const int sole = groupsOfTag[tag].size() == 1 ? group : 0;
            EXPECT_EQ(sole, Registry().FindUnitGroup(converter->GetDimTag()))
                << Hex(type) << " " << TagText(tag);
            // The insertion comes first so that each tag counts once, however many types carry it:
            // two groups with 3 and 2 types on one shared tag add 1, not 5.
            if (tags.insert(tag).second && Registry().FindUnitGroup(converter->GetDimTag()) == 0)
                ++answeringZero;
        }
    }
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_TAGS), tags.size());
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_SHARED_TAGS), answeringZero);
}

TEST(CatalogueInvariants, EveryNameAndSymbolLooksUpBackToItsCode) {
    for (int group : Groups()) {
        const wchar_t* groupName =
            Names().GroupName(static_cast<ksv::IDesignPropertyUnits::teGroup>(group));
        ASSERT_NE(nullptr, groupName) << Hex(group);
        EXPECT_EQ(group, Names().group(groupName)) << Narrow(groupName);
        // EXPECT_EQ on wchar_t pointers compares addresses, so both routes must return the same
        // stored string, not merely equal text. The same holds for the unit and symbol names
        // below.
        EXPECT_EQ(groupName, Registry().GetGlobalName(group));

        for (int type : TypesOf(group)) {
            const wchar_t* name =
                Names().unitName(static_cast<ksv::IDesignPropertyUnits::teType>(type));
            ASSERT_NE(nullptr, name) << Hex(type);
            EXPECT_EQ(type, Names().unit(name)) << Narrow(name);
            EXPECT_EQ(name, Registry().GetGlobalName(type)) << Hex(type);

            for (int symbol : SymbolsOf(type)) {
                const wchar_t* symbolName = Names().symbolName(static_cast<UnitSymbol>(symbol));
                ASSERT_NE(nullptr, symbolName) << Hex(symbol);
                EXPECT_EQ(symbol, Names().symbol(symbolName)) << Narrow(symbolName);
                EXPECT_EQ(symbolName, Registry().GetGlobalName(symbol)) << Hex(symbol);
                EXPECT_TRUE(UnitsUtilities::IsUnitSymbol(symbol)) << Hex(symbol);
            }
        }
    }
}

TEST(CatalogueInvariants, NoNameOccursTwiceWithinATable) {
    // Holding std::wstring makes the sets compare text rather than pointers, and case counts. With
    // one set per table, a unit and a symbol may still have the same name.
    std::set<std::wstring> groupNames, unitNames, symbolNames;
    size_t units = 0, symbols = 0;
    for (int group : Groups()) {
        const wchar_t* groupName =
            Names().GroupName(static_cast<ksv::IDesignPropertyUnits::teGroup>(group));
        ASSERT_NE(nullptr, groupName);
        EXPECT_TRUE(groupNames.insert(groupName).second) << Narrow(groupName);
        for (int type : TypesOf(group)) {
            ++units;
            const wchar_t* name =
                Names().unitName(static_cast<ksv::IDesignPropertyUnits::teType>(type));
            ASSERT_NE(nullptr, name);
            EXPECT_TRUE(unitNames.insert(name).second) << Narrow(name) << " twice";
            for (int symbol : SymbolsOf(type)) {
                ++symbols;
                const wchar_t* symbolName = Names().symbolName(static_cast<UnitSymbol>(symbol));
                ASSERT_NE(nullptr, symbolName);
                EXPECT_TRUE(symbolNames.insert(symbolName).second)
                    << Narrow(symbolName) << " twice";
            }
        }
    }
    // The aliases are unit names too, and no type's name.
    for (const reference::Unit& unit : reference::kUnits) {
        if (unit.alias != nullptr) {
            EXPECT_TRUE(unitNames.insert(unit.alias).second) << Narrow(unit.alias) << " twice";
        }
    }
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_GROUPS), groupNames.size());
    // The 7 is the number of aliases, which the alias test below also expects; adding an alias
    // means changing both.
    EXPECT_EQ(units + 7, unitNames.size());
    EXPECT_EQ(symbols, symbolNames.size());
}

TEST(CatalogueInvariants, SymbolCountsMatchTheSymbolsThere) {
    for (int type : AllTypes()) {
        // Three routes must agree on the count: the name tables, the registry and the static
        // utilities.
        const size_t count =
            Names().symbolCount(static_cast<ksv::IDesignPropertyUnits::teType>(type));
        EXPECT_GE(count, 1u) << Hex(type);
        EXPECT_EQ(count, Registry().GetUnitSymbols(type, nullptr)) << Hex(type);
        EXPECT_EQ(count, UnitsUtilities::GetUnitSymbols(type, nullptr)) << Hex(type);
        // Symbols 1 to count exist, without gaps; the next one does not.
        for (size_t k = 1; k <= count + 1; ++k) {
            // With a count of 3, k runs from 1 to 4: the first three codes must have names and the
            // fourth must not.
            const int symbol = MakeSymbolCode(type, static_cast<int>(k));
            const bool there = Names().symbolName(static_cast<UnitSymbol>(symbol)) != nullptr;
            EXPECT_EQ(k <= count, there) << Hex(symbol);
        }
    }
}

TEST(CatalogueInvariants, AnAliasCodesNameIsItsFirstRecord) {
    size_t aliases = 0;
    for (const reference::Unit& unit : reference::kUnits) {
        if (unit.alias == nullptr)
            continue;
        ++aliases;
        const auto code = static_cast<ksv::IDesignPropertyUnits::teType>(unit.code);
        EXPECT_EQ(unit.code, Names().unit(unit.alias)) << Narrow(unit.alias);
        EXPECT_EQ(unit.code, Names().unit(unit.name)) << Narrow(unit.name);
        ASSERT_NE(nullptr, Names().unitName(code)) << Hex(unit.code);
        // Compares text, because the reference table holds its own copy of the name. The code must
        // give back the type's name even though the alias resolves to that code too.
        EXPECT_EQ(0, wcscmp(unit.name, Names().unitName(code))) << Hex(unit.code);
        // The alias record carries the symbol count of the record it aliases.
        EXPECT_EQ(reference::SymbolCount(unit), Names().symbolCount(code)) << Hex(unit.code);
        ksv::IDesignPropertyUnits::teType found = ksv::IDesignPropertyUnits::eNoType;
        EXPECT_EQ(eOk, UnitsUtilities::GetUnitType(unit.alias, found));
        EXPECT_EQ(unit.code, found);
    }
    EXPECT_EQ(7u, aliases);
}

TEST(CatalogueInvariants, OnlyTheTwoOffsetTemperaturesAreLinear) {
    std::vector<int> linear;
    for (int type : AllTypes()) {
        const UnitConverter* converter = Registry().FindConverter(type);
        ASSERT_NE(nullptr, converter) << Hex(type);
        // typeid of the dereferenced pointer gives the object's exact class, so a converter of a
        // class derived from either of these two would fail the test.
        if (typeid(*converter) == typeid(LinearConverter))
            linear.push_back(type);
        else
            EXPECT_TRUE(typeid(*converter) == typeid(GenericConverter)) << Hex(type);
    }
    // The order counts here: Celsius has to come before Fahrenheit in the walk. The extra
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ((std::vector<int>{ksv::IDesignPropertyUnits::eDegreeCelsius,
                                ksv::IDesignPropertyUnits::eDegreeFahrenheit}),
              linear);
}

// A definition that could not be resolved would leave a NaN behind.
TEST(CatalogueInvariants, EveryFactorIsFiniteAndPositive) {
    for (int type : AllTypes()) {
        // Starting at 0.0 means a factor that was never written fails the positive check.
        double factor = 0.0, offset = 0.0;
        ASSERT_TRUE(support::ReadFactor(type, factor, offset)) << Hex(type);
        // Both halves are needed: positive infinity passes factor > 0.0, while zero and negative
        // factors are finite. The offset is only tested for being finite, since it may be zero or
        // negative.
        EXPECT_TRUE(MathUtilities::_isFinite(factor) && factor > 0.0)
            << Hex(type) << " " << support::G17(factor);
        EXPECT_TRUE(MathUtilities::_isFinite(offset)) << Hex(type);
    }
}

}  // namespace
