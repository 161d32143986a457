// Unit codes, their classification and derivations, and dimension tags.
#include <gtest/gtest.h>

#include <climits>

#include <tivolen/units/Units.h>

namespace {

using namespace tivolen::platform::core::units;

// Pins down the integer layout of unit codes and the arithmetic of dimension tags, mostly as
// tables of cases run through one loop. A code holds the unit number in its low 12 bits, the group
// number from bit 12 and the symbol number from bit 20. A tag holds seven signed exponents, which
// are ordered, added and subtracted place by place.
struct CodeCase {
    int code;
    bool group;
    bool type;
    bool symbolBits;
};

TEST(Codes, ClassificationIsPureBitTests) {
    // A group code has a group number and a zero unit number, a type code has a nonzero unit
    // number, and neither may carry symbol bits. Zero is therefore none of the three.
    const CodeCase cases[] = {
        {0x2000, true, false, false},    // Length
        {0x2017, false, true, false},    // Foot
        {0x202017, false, false, true},  // ft
        {0x5, false, true, false},       // unit 5 of no group still passes the type test
        {0x45000, true, false, false},   // group 69: the bits alone decide
        {0x102000, false, false, true},  // group code with a symbol number
        {0x102001, false, false, true},
        {0, false, false, false},
        {static_cast<int>(0xF0002017u), false, true, false},  // bits 28-31 are not examined
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code);
        EXPECT_EQ(c.group, IsGroupCode(c.code));
        EXPECT_EQ(c.type, IsTypeCode(c.code));
        EXPECT_EQ(c.symbolBits, HasSymbolBits(c.code));
        // The public utilities must give the same answers as the inline tests, also for codes that
        // no catalogue entry has.
        EXPECT_EQ(c.group, UnitsUtilities::IsGroup(c.code));
        EXPECT_EQ(c.type, UnitsUtilities::IsUnit(c.code));
    }
}

TEST(Codes, Derivations) {
    // 0x202017 splits into symbol 2, group 2 and unit 0x017, which is 23. Building works the other
    // way: group 68 is 0x44, giving 0x44000.
    EXPECT_EQ(0x2017, TypeCodeOf(0x202017));
    EXPECT_EQ(0x2000, GroupCodeOf(0x202017));
    EXPECT_EQ(2, GroupNumberOf(0x202017));
    EXPECT_EQ(23, UnitNumberOf(0x202017));
    EXPECT_EQ(2, SymbolNumberOf(0x202017));
    EXPECT_EQ(0x44000, MakeGroupCode(68));
    EXPECT_EQ(0x2017, MakeTypeCode(0x2000, 23));
    EXPECT_EQ(0x302017, MakeSymbolCode(0x2017, 3));
    EXPECT_TRUE(SameUnitType(0x2017, 0x302017));
    EXPECT_FALSE(SameUnitType(0x2017, 0x2016));
}

TEST(Codes, FixedValues) {
    EXPECT_EQ(0, eOk);
    EXPECT_EQ(1, eFailed);
    EXPECT_EQ(3, eNotInitialized);
    EXPECT_EQ(4, eIncompatibleUnits);
    // Listed in numeric order, so that the loop index is the expected value of each format.
    const NumberFormat formats[] = {eExponential, eExponentialLower, eFixedPoint,
                                    eGeneral,     eGeneralLower,     eNumber};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(i, formats[i]);
    EXPECT_EQ(0x7FFFFFFF, eNoNumberFormat);
    EXPECT_EQ(4, sizeof(ErrorCode));
    EXPECT_EQ(4, sizeof(NumberFormat));
    EXPECT_EQ(4, sizeof(ksv::IDesignPropertyUnits::teType));
}

struct OrderCase {
    DimTag a;
    DimTag b;
    bool less;
};

TEST(Tags, LexicographicOrder) {
    // The first exponent that differs decides, compared as a signed number: -1 against 0 makes the
    // third row less in spite of the fives after it. The INT_MIN row would fail if the order were
    // taken from the sign of a wrapped difference.
    const OrderCase cases[] = {
        {{0, 1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}, true},
        {{1, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0}, false},
        {{-1, 5, 5, 5, 5, 5, 5}, {0, 0, 0, 0, 0, 0, 0}, true},
        {{0, 0, 0, 0, 0, 0, -1}, {0, 0, 0, 0, 0, 0, 0}, true},
        {{2, 1, -2, 0, 0, 0, 0}, {2, 1, -2, 0, 0, 0, 0}, false},
        {{INT_MIN, 0, 0, 0, 0, 0, 0}, {INT_MAX, 0, 0, 0, 0, 0, 0}, true},
    };
    for (const OrderCase& c : cases) {
        EXPECT_EQ(c.less, TagLess(c.a, c.b));
    }
    const DimTag force = {1, 1, -2, 0, 0, 0, 0};
    DimTag copy;
    for (int i = 0; i < 7; ++i)
        copy[i] = force[i];
    EXPECT_TRUE(TagEqual(force, copy));
    // Equal tags must not be less than each other either way round; an ordered container would
    // otherwise treat them as different keys.
    EXPECT_FALSE(TagLess(force, copy));
    EXPECT_FALSE(TagLess(copy, force));
}

TEST(Tags, SumAndDifference) {
    const DimTag length = {1, 0, 0, 0, 0, 0, 0};
    const DimTag perLength = {-1, 0, 0, 0, 0, 0, 0};
    const DimTag none = {0, 0, 0, 0, 0, 0, 0};
    DimTag r;
    TagSum(r, length, perLength);
    EXPECT_TRUE(TagEqual(r, none));
    TagDifference(r, none, length);
    EXPECT_TRUE(TagEqual(r, perLength));
}

TEST(Tags, ExtremeExponentsWrapInsteadOfOverflowing) {
    const DimTag high = {INT_MAX, INT_MIN, 0, 0, 0, 0, 0};
    const DimTag one = {1, 1, 0, 0, 0, 0, 0};
    DimTag r;
    // Signed overflow is undefined in C++, so the sum has to wrap by other means: INT_MAX + 1
    // becomes INT_MIN, and INT_MIN - 1 below becomes INT_MAX.
    TagSum(r, high, one);
    EXPECT_EQ(INT_MIN, r[0]);
    EXPECT_EQ(INT_MIN + 1, r[1]);
    TagDifference(r, high, one);
    EXPECT_EQ(INT_MAX - 1, r[0]);
    EXPECT_EQ(INT_MAX, r[1]);
}

}  // namespace
