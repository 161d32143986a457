// The registry's lookups: converters by code, groups by tag, enumeration and
// global names of codes.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include <tivolen/units/Units.h>

#include "CatalogueFacts.h"

namespace {

using namespace tivolen::platform::core::units;

// Exercises the registry's lookups on the one shared instance: converters by code, groups by
// dimension tag, lists of codes, and names. Catalogue sizes and boundary codes come from the
// TVU_FACTS constants, so the tests can probe the last valid code and the one just past it. The
// lookups differ in strictness: FindConverter ignores a code's high bits, while GetGlobalName
// wants the exact code. Buffers are filled with marker values first, which shows what a call wrote
// and what it left alone.
const UnitsConfig& Registry() {
    return *UnitsConfig::GetInstance();
}

TEST(Registry, OneInstance) {
    ASSERT_NE(nullptr, UnitsConfig::GetInstance());
    EXPECT_EQ(UnitsConfig::GetInstance(), UnitsConfig::GetInstance());
}

// Symbol 0x202017 and 0xF0002017 both reduce to 0x2017 once the bits above the low twenty are
// dropped, and so must give the very same converter object as Foot.
TEST(Registry, FindConverter) {
    const UnitConverter* foot = Registry().FindConverter(0x2017);
    ASSERT_NE(nullptr, foot);
    // The tag holds seven exponents, and a 1 in the first place alone is Length. ConvertFrom takes
    // it along with the value, and 1 foot gives 0.3048.
    const DimTag length = {1, 0, 0, 0, 0, 0, 0};
    double r = 0.0;
    EXPECT_EQ(eOk, foot->ConvertFrom(1.0, r, length));
    EXPECT_EQ(0.3048, r);
    EXPECT_EQ(foot, Registry().FindConverter(0x202017));  // a symbol finds its type
    EXPECT_EQ(foot, Registry().FindConverter(static_cast<int>(0xF0002017u)));  // high bits ignored
    EXPECT_NE(nullptr,
              Registry().FindConverter(TVU_FACTS_LENGTH_LAST_UNIT));  // Bolt, the last length
    // These miss in different ways: a number past a group's last unit, a group code with no unit
    // number, a group past the last, a unit number without a group, and the plain values 0 and -1.
    const int missing[] = {
        TVU_FACTS_LENGTH_PAST_LAST_UNIT,    0x2000, (TVU_FACTS_PAST_LAST_GROUP + 1), 0x1, 0, -1,
        TVU_FACTS_LAST_GROUP_PAST_LAST_UNIT};
    for (int code : missing) {
        EXPECT_EQ(nullptr, Registry().FindConverter(code)) << std::hex << code;
    }
}

struct TagCase {
    DimTag tag;
    int group;
};

// The answer 0 covers two situations: no group has the tag, or more than one does. Voltage and
// ElectricPotential share theirs, so neither is chosen.
TEST(Registry, FindUnitGroup) {
    const TagCase cases[] = {
        {{1, 0, 0, 0, 0, 0, 0}, 0x2000},     // Length
        {{0, 0, 0, 0, 1, 0, 0}, 0x2A000},    // Temperature
        {{2, 1, -2, -1, 0, 0, 0}, 0x1C000},  // MagneticFlux
        {{0, 0, 0, 0, 0, 0, 0}, 0},          // five groups share it
        {{2, 1, -3, -1, 0, 0, 0}, 0},        // Voltage and ElectricPotential
        {{1, 1, -2, 0, 0, 0, 0}, 0},        {{-2, 0, 0, 0, 0, 0, 1}, 0},
        {{5, 0, 0, 0, 0, 0, 0}, 0},  // nobody's
        {{0, 0, 2, 0, 0, 0, 0}, 0},
    };
    for (const TagCase& c : cases) {
        EXPECT_EQ(c.group, Registry().FindUnitGroup(c.tag)) << std::hex << c.group;
    }
}

// A null buffer only asks for the count, which lets a caller size the array before the second
// call. Group codes step by 4096 without gaps: index 0 is 0x1000 and index 1 is 0x2000.
TEST(Registry, Enumeration) {
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_GROUPS), Registry().GetUnitGroups(nullptr));
    std::vector<int> groups(TVU_FACTS_GROUPS, 0);
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_GROUPS), Registry().GetUnitGroups(groups.data()));
    for (int i = 0; i < TVU_FACTS_GROUPS; ++i)
        EXPECT_EQ((i + 1) * 4096, groups[i]);

    // The buffer has room for the 94 units of group 0x4000, more than Length fills. The slot after
    // the last length must still be -1, so nothing is written beyond the returned count. With 94
    // units the last index is 93, giving 0x4001 + 93 = 0x405E.
    std::vector<int> types(94, -1);
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_LENGTH_UNITS),
              Registry().GetUnitTypes(0x2000, types.data()));
    for (int i = 0; i < TVU_FACTS_LENGTH_UNITS; ++i)
        EXPECT_EQ(0x2001 + i, types[i]);
    EXPECT_EQ(-1, types[TVU_FACTS_LENGTH_UNITS]);
    EXPECT_EQ(94u, Registry().GetUnitTypes(0x4000, types.data()));
    EXPECT_EQ(0x405E, types[93]);

    // A code of the wrong kind or past the catalogue returns 0 and must not touch the buffer. One
    // buffer serves all three calls and is compared once at the end.
    std::vector<int> untouched(4, -1);
    EXPECT_EQ(0u, Registry().GetUnitTypes(0x2001, untouched.data()));
    EXPECT_EQ(0u, Registry().GetUnitTypes(TVU_FACTS_PAST_LAST_GROUP, untouched.data()));
    EXPECT_EQ(0u, Registry().GetUnitSymbols(0x202017, untouched.data()));
    EXPECT_EQ(std::vector<int>(4, -1), untouched);

    std::vector<int> symbols(3, 0);
    EXPECT_EQ(3u, Registry().GetUnitSymbols(0x2017, symbols.data()));
    EXPECT_EQ((std::vector<int>{0x102017, 0x202017, 0x302017}), symbols);
    EXPECT_EQ(3u, Registry().GetUnitSymbols(0x2017, nullptr));
}

struct NameCase {
    int code;
    const wchar_t* name;  // null: no name
};

// 0x10002017 has no name here, though FindConverter would ignore its high bits. Group, unit and
// symbol codes all go through this one call.
TEST(Registry, GlobalNameOfACode) {
    const NameCase cases[] = {
        {0x2000, L"Length"},
        {0x2017, L"Foot"},
        {0x202017, L"ft"},
        {0x400C, L"Quart_US_fluid"},  // an alias's code answers the first name
        {0x3C002, L"KipFootPerDegreePerFoot,   "},
        {0x13C002, L"KipFootPerDegreePerFoot"},
        {0, nullptr},
        {0x5, nullptr},
        {TVU_FACTS_PAST_LAST_GROUP, nullptr},
        {TVU_FACTS_LENGTH_PAST_LAST_UNIT, nullptr},
        {0x402017, nullptr},
        {static_cast<int>(0x10002017u), nullptr},  // exact codes only
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code);
        const wchar_t* name = Registry().GetGlobalName(c.code);
        // Missing names are handled apart because the other branch builds a std::wstring from
        // c.name, which must not be null.
        if (c.name == nullptr) {
            EXPECT_EQ(nullptr, name);
        } else {
            ASSERT_NE(nullptr, name);
            EXPECT_EQ(std::wstring(c.name), name);
        }
    }
}

// The length counts the terminating null: Foot needs 4 + 1 = 5, and the name with the comma and
// three spaces needs 27 + 1 = 28. On failure n keeps its old value, here 99.
TEST(Registry, GlobalNameLength) {
    size_t n = 0;
    EXPECT_EQ(eOk, Registry().GetGlobalNameLength(0x2017, n));
    EXPECT_EQ(5u, n);
    EXPECT_EQ(eOk, Registry().GetGlobalNameLength(0x3C002, n));
    EXPECT_EQ(28u, n);
    n = 99;
    EXPECT_EQ(eFailed, Registry().GetGlobalNameLength(TVU_FACTS_PAST_LAST_GROUP, n));
    EXPECT_EQ(99u, n);
}

// A buffer that is too small gets nothing at all, not a shortened name: Foot needs 5 characters,
// so 4 is refused and the first # survives. Size 5 is the exact fit.
TEST(Registry, GlobalNameIntoABuffer) {
    wchar_t buffer[8];
    wmemset(buffer, L'#', 8);
    EXPECT_EQ(eFailed, Registry().GetGlobalName(0x2017, buffer, 4));
    EXPECT_EQ(L'#', buffer[0]);
    EXPECT_EQ(eFailed, Registry().GetGlobalName(0x2017, buffer, 0));
    EXPECT_EQ(eFailed, Registry().GetGlobalName(0x2017, nullptr, 8));
    EXPECT_EQ(eFailed, Registry().GetGlobalName(TVU_FACTS_PAST_LAST_GROUP, buffer, 8));
    EXPECT_EQ(L'#', buffer[0]);
    EXPECT_EQ(eOk, Registry().GetGlobalName(0x2017, buffer, 5));
    EXPECT_EQ(std::wstring(L"Foot"), buffer);
    EXPECT_EQ(L'#', buffer[5]);  // exactly length + 1 written
}

// The argument's type selects the number format overload. Without the cast a plain 6 would be
// looked up as a unit code.
TEST(Registry, NumberFormatNames) {
    EXPECT_EQ(std::wstring(L"FixedPoint"), Registry().GetGlobalName(eFixedPoint));
    EXPECT_EQ(nullptr, Registry().GetGlobalName(static_cast<NumberFormat>(6)));
    EXPECT_EQ(nullptr, Registry().GetGlobalName(static_cast<NumberFormat>(-1)));
    EXPECT_EQ(nullptr, Registry().GetGlobalName(eNoNumberFormat));
}

}  // namespace
