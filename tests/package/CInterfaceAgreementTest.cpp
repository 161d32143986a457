// The C interface answers what the C++ interface answers, for every group,
// unit type and symbol of the catalogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "CatalogueFacts.h"

namespace {

using namespace tivolen::platform::core::units;
using ksv::IDesignPropertyUnits::teGroup;
using ksv::IDesignPropertyUnits::teType;

// Every global name is ASCII, so its UTF-8 form is the same characters.
std::string Narrow(const wchar_t* wide) {
    std::string narrow;
    for (const wchar_t* p = wide; *p != L'\0'; ++p) {
        // The cast gives one unsigned comparison whether wchar_t is signed or not; a negative
        // value turns huge and fails. EXPECT is used because the fatal ASSERT macros cannot stand
        // in a function that returns a value.
        EXPECT_LT(static_cast<unsigned long>(*p), 0x80ul) << "non-ASCII name";
        narrow.push_back(static_cast<char>(*p));
    }
    return narrow;
}

// Reads a name through the C interface and tests the size rules on the way: ask for the size,
// offer one byte too few, then offer exactly enough.
std::string NameOf(int code) {
    size_t needed = 0;
    EXPECT_EQ(TVU_FAILED, tvu_name(code, nullptr, 0, &needed));
    // One byte more than needed, all 'x'. "Foot" needs 5, so the buffer has 6 and the byte at
    // index 5 must still be 'x' after the copy.
    std::vector<char> buffer(needed + 1, 'x');
    // The test for 0 must come first: needed - 1 would otherwise wrap to the largest size_t and be
    // passed as the buffer's size.
    if (needed == 0 || tvu_name(code, buffer.data(), needed - 1, nullptr) != TVU_FAILED ||
        tvu_name(code, buffer.data(), needed, nullptr) != TVU_OK) {
        ADD_FAILURE() << "tvu_name of 0x" << std::hex << code;
        return std::string();
    }
    EXPECT_EQ('x', buffer[needed]) << "wrote past the size it asked for";
    return std::string(buffer.data());
}

// units[i] holds the members of groups[i], so the two vectors must grow in step. The symbols are
// one flat list that no longer tells which unit each belongs to.
struct Catalogue {
    std::vector<int> groups;
    std::vector<std::vector<int>> units;  // per group
    std::vector<int> symbols;
};

// Built through the C++ interface on the first call and kept for the later tests, which use it as
// the expected side.
const Catalogue& AllCodes() {
    static const Catalogue catalogue = [] {
        Catalogue c;
        // A null array asks only for the count. The filling call is given no size, so the vector
        // must have its full length before data() is passed.
        c.groups.resize(UnitsUtilities::GetUnitGroups(nullptr));
        UnitsUtilities::GetUnitGroups(c.groups.data());
        for (int group : c.groups) {
            std::vector<int> types(UnitsUtilities::GetUnitTypes(group, nullptr));
            UnitsUtilities::GetUnitTypes(group, types.data());
            for (int type : types) {
                std::vector<int> symbols(UnitsUtilities::GetUnitSymbols(type, nullptr));
                UnitsUtilities::GetUnitSymbols(type, symbols.data());
                c.symbols.insert(c.symbols.end(), symbols.begin(), symbols.end());
            }
            // Pushed once for each group, even if it had no units, which keeps the index in step
            // with groups.
            c.units.push_back(types);
        }
        return c;
    }();
    return catalogue;
}

TEST(CInterfaceAgreement, Enumeration) {
    const Catalogue& c = AllCodes();
    ASSERT_EQ(c.groups.size(), tvu_groups(nullptr, 0));
    std::vector<int> groups(c.groups.size());
    ASSERT_EQ(groups.size(), tvu_groups(groups.data(), groups.size()));
    // Vectors compare element by element, so the order of the codes must agree as well as the set.
    EXPECT_EQ(c.groups, groups);
    size_t symbolCount = 0;
    for (size_t g = 0; g < c.groups.size(); ++g) {
        std::vector<int> units(c.units[g].size());
        ASSERT_EQ(units.size(), tvu_units(c.groups[g], units.data(), units.size()));
        EXPECT_EQ(c.units[g], units);
        for (int unit : units) {
            // Asked again for each unit because the flat list in the catalogue cannot say where
            // one unit's symbols end.
            std::vector<int> symbols(UnitsUtilities::GetUnitSymbols(unit, nullptr));
            UnitsUtilities::GetUnitSymbols(unit, symbols.data());
            std::vector<int> fromC(symbols.size());
            ASSERT_EQ(fromC.size(), tvu_symbols(unit, fromC.data(), fromC.size()));
            EXPECT_EQ(symbols, fromC);
            symbolCount += symbols.size();
        }
    }
    // Ties the sum over the units to the flat list, so symbols lost or doubled while collecting it
    // would show.
    EXPECT_EQ(c.symbols.size(), symbolCount);
}

TEST(CInterfaceAgreement, NamesAndCodes) {
    const Catalogue& c = AllCodes();
    const UnitsConfig* config = UnitsConfig::GetInstance();
    for (int group : c.groups) {
        SCOPED_TRACE(testing::Message() << "group 0x" << std::hex << group);
        const std::string name = Narrow(config->GetGlobalName(group));
        EXPECT_EQ(name, NameOf(group));
        // The expected code comes from the C++ lookup of the name, not from the loop variable:
        // what is tested is that both interfaces resolve a name alike, even if that is another
        // code.
        teGroup expected = ksv::IDesignPropertyUnits::eNoGroup;
        ASSERT_EQ(eOk, UnitsUtilities::GetUnitGroup(config->GetGlobalName(group), expected));
        int code = 0;
        EXPECT_EQ(TVU_OK, tvu_group_code(name.c_str(), &code));
        EXPECT_EQ(static_cast<int>(expected), code);
    }
    for (const std::vector<int>& units : c.units) {
        for (int unit : units) {
            SCOPED_TRACE(testing::Message() << "unit 0x" << std::hex << unit);
            const std::string name = Narrow(config->GetGlobalName(unit));
            EXPECT_EQ(name, NameOf(unit));
            teType expected = ksv::IDesignPropertyUnits::eNoType;
            // The same rule as for groups: C is held to what C++ finds for the name.
            ASSERT_EQ(eOk, UnitsUtilities::GetUnitType(config->GetGlobalName(unit), expected));
            int code = 0;
            EXPECT_EQ(TVU_OK, tvu_unit_code(name.c_str(), &code));
            EXPECT_EQ(static_cast<int>(expected), code);
        }
    }
    // A symbol name used twice finds the first code in both interfaces.
    for (int symbol : c.symbols) {
        SCOPED_TRACE(testing::Message() << "symbol 0x" << std::hex << symbol);
        const std::string name = Narrow(config->GetGlobalName(symbol));
        EXPECT_EQ(name, NameOf(symbol));
        UnitSymbol expected = eNoUnitSymbol;
        ASSERT_EQ(eOk, UnitsUtilities::GetUnitSymbol(config->GetGlobalName(symbol), expected));
        int code = 0;
        EXPECT_EQ(TVU_OK, tvu_symbol_code(name.c_str(), &code));
        EXPECT_EQ(static_cast<int>(expected), code);
    }
}

TEST(CInterfaceAgreement, Classification) {
    const Catalogue& c = AllCodes();
    std::vector<int> probes = c.groups;
    for (const std::vector<int>& units : c.units)
        probes.insert(probes.end(), units.begin(), units.end());
    probes.insert(probes.end(), c.symbols.begin(), c.symbols.end());
    // Neighbours of real codes, and codes no catalogue has.
    const size_t real = probes.size();
    // The bound is fixed beforehand because the loop appends to the vector it reads; testing
    // against size() would never end.
    for (size_t i = 0; i < real; ++i) {
        // From unit 0x2017 come 0x2018, 0x102017 and 0x10002017. The first two can be real codes
        // themselves, so the probes mix hits and misses; only the agreement is tested.
        probes.push_back(probes[i] + 1);
        probes.push_back(probes[i] + 0x100000);
        probes.push_back(probes[i] | 0x10000000);
    }
    const int odd[] = {
        0, -1, 0x7FFFFFFF, static_cast<int>(0x80000000u), TVU_FACTS_PAST_LAST_GROUP, 0xFF000};
    probes.insert(probes.end(), odd, odd + sizeof odd / sizeof odd[0]);

    for (int code : probes) {
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << code);
        // C must answer exactly 1 or 0, not just some nonzero value for true.
        EXPECT_EQ(UnitsUtilities::IsGroup(code) ? 1 : 0, tvu_is_group(code));
        EXPECT_EQ(UnitsUtilities::IsUnit(code) ? 1 : 0, tvu_is_unit(code));
        EXPECT_EQ(UnitsUtilities::IsUnitSymbol(code) ? 1 : 0, tvu_is_symbol(code));

        teGroup group = ksv::IDesignPropertyUnits::eNoGroup;
        // Many probes are no enumerator of teType; the cast hands the raw number to the same
        // lookup that C uses.
        const ErrorCode groupResult =
            UnitsUtilities::GetUnitGroup(static_cast<teType>(code), group);
        int cGroup = -5;
        // Comparing the numbers requires the C status values to equal those of ErrorCode, not
        // merely to mean the same.
        EXPECT_EQ(static_cast<int>(groupResult), tvu_group_of_unit(code, &cGroup));
        // On failure the C output must keep its -5; on success it must hold the group C++ found.
        EXPECT_EQ(groupResult == eOk ? static_cast<int>(group) : -5, cGroup);

        teType type = ksv::IDesignPropertyUnits::eNoType;
        const ErrorCode typeResult =
            UnitsUtilities::GetUnitType(static_cast<UnitSymbol>(code), type);
        int cType = -5;
        EXPECT_EQ(static_cast<int>(typeResult), tvu_unit_of_symbol(code, &cType));
        EXPECT_EQ(typeResult == eOk ? static_cast<int>(type) : -5, cType);

        const UnitConverter* converter = UnitsConfig::GetInstance()->FindConverter(code);
        int tag[7] = {-5, -5, -5, -5, -5, -5, -5};
        // A code without a converter has no dimension, and C reports that as incompatible units
        // rather than as a plain failure.
        if (converter == nullptr) {
            EXPECT_EQ(TVU_INCOMPATIBLE_UNITS, tvu_dimension(code, tag));
            EXPECT_EQ(-5, tag[0]);
        } else {
            ASSERT_EQ(TVU_OK, tvu_dimension(code, tag));
            EXPECT_TRUE(TagEqual(converter->GetDimTag(), tag));
            // The tag that C wrote is fed back to C, while C++ starts from the converter's own, so
            // the whole path from code to tag to group must agree.
            EXPECT_EQ(UnitsConfig::GetInstance()->FindUnitGroup(converter->GetDimTag()),
                      tvu_group_of_dimension(tag));
        }
    }
}

// Every pair of units within a group, and each unit against the first unit of
// every other group: the same status, the same bits.
TEST(CInterfaceAgreement, ConversionsAndFactors) {
    const Catalogue& c = AllCodes();
    std::vector<int> firsts;
    // front() needs at least one unit in each group.
    for (const std::vector<int>& units : c.units)
        firsts.push_back(units.front());
    size_t pairs = 0;
    for (const std::vector<int>& units : c.units) {
        for (int from : units) {
            std::vector<int> targets = units;
            // The group's own first unit is in both lists, so that pair simply runs twice.
            targets.insert(targets.end(), firsts.begin(), firsts.end());
            for (int to : targets) {
                double expected = -1.0;
                const ErrorCode code = UnitsConverter::Convert(3.25, from, expected, to);
                // The two results start from different values, -1 and -2. Where units do not
                // match, the comparison below therefore passes only if the calls really wrote the
                // same number.
                double result = -2.0;
                ASSERT_EQ(static_cast<int>(code), tvu_convert(3.25, from, to, &result))
                    << std::hex << from << " to " << to;
                // Exact equality, since C must not add a rounding of its own. The fatal form stops
                // at the first bad pair instead of reporting thousands.
                ASSERT_EQ(expected, result) << std::hex << from << " to " << to;
                ASSERT_EQ(UnitsConverter::Factor(from, to), tvu_factor(from, to))
                    << std::hex << from << " to " << to;
                ++pairs;
            }
        }
    }
    // Each unit meets every group's first unit, which makes units times groups pairs, and its own
    // group's members on top, so the count must come out strictly larger.
    EXPECT_GT(pairs, static_cast<size_t>(TVU_FACTS_UNITS) * TVU_FACTS_GROUPS);
}

}  // namespace
