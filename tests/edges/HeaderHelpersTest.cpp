// The inline helpers of UnitTypes.h with every kind of argument: negative,
// zero, ordinary, too large for the field, and the extremes of int. Built with
// -fsanitize=undefined -fno-sanitize-recover=all under each C++ standard, so
// an overflowing shift or sum stops the program as well as a wrong answer.
// Plain C++11 (no test framework), so that it compiles under every standard.
#include <limits.h>
#include <stdio.h>

#include <tivolen/units/UnitTypes.h>

#include "PlainCheck.h"

using namespace tivolen::platform::core::units;

namespace {

// Holds the header's code, tag and Quantity helpers against literal answers. The four checks run
// in turn and record mismatches through plain_check, and main turns a nonzero count into exit
// status 1 at the end. The expected codes share one layout: unit number in bits 0 to 11, group
// number in bits 12 to 19, symbol number in bits 20 to 27. So 0x202017 is symbol 2 of unit 0x17 in
// group 2, and bits 28 and up belong to no field.
#define EXPECT_EQ_INT(actual, expected) \
    ::plain_check::Expect((actual) == (expected), #actual " == " #expected, __LINE__)

// One row holds the answers of all the helpers for one argument. The Make columns show how much of
// a number survives: 8 bits for a group or symbol, 12 for a unit, so 256 becomes group 0 but unit
// 0x100. Reading -4097, which is 0xFFFFEFFF, gives unit 0xFFF, group 254 and symbol 255.
struct OneArgument {
    int argument;
    int groupCode;     // MakeGroupCode(argument)
    int symbolCode;    // MakeSymbolCode(0x2017, argument)
    int typeCode;      // MakeTypeCode(0x2000, argument)
    int groupNumber;   // GroupNumberOf(argument)
    int unitNumber;    // UnitNumberOf(argument)
    int symbolNumber;  // SymbolNumberOf(argument)
    int typeOf;        // TypeCodeOf(argument)
    int groupOf;       // GroupCodeOf(argument)
    // In these rows a group code has a group number but no unit or symbol number, a type code has
    // a unit number but no symbol number, and a nonzero symbol number rules out both. Group 0 does
    // not stop a code from being a type, as the row for 1 shows. All three are false when the
    // three fields are zero, even if higher bits are set.
    bool isGroup, isType, hasSymbol;
};

// clang-format off
const OneArgument kArguments[] = {
    // argument     group    symbol      type     g#   u#    s#   type     group    grp    type   sym
    {INT_MIN,       0,       0x2017,     0x2000,  0,   0,    0,   0,       0,       false, false, false},
    {INT_MIN + 1,   0x1000,  0x102017,   0x2001,  0,   1,    0,   1,       0,       false, true,  false},
    {-4097,         0xFF000, 0xFF02017,  0x2FFF,  254, 0xFFF, 255, 0xFEFFF, 0xFE000, false, false, true},
    {-1,            0xFF000, 0xFF02017,  0x2FFF,  255, 0xFFF, 255, 0xFFFFF, 0xFF000, false, false, true},
    {0,             0,       0x2017,     0x2000,  0,   0,    0,   0,       0,       false, false, false},
    {1,             0x1000,  0x102017,   0x2001,  0,   1,    0,   1,       0,       false, true,  false},
    {2,             0x2000,  0x202017,   0x2002,  0,   2,    0,   2,       0,       false, true,  false},
    {68,            0x44000, 0x4402017,  0x2044,  0,   68,   0,   68,      0,       false, true,  false},
    {255,           0xFF000, 0xFF02017,  0x20FF,  0,   255,  0,   255,     0,       false, true,  false},
    {256,           0,       0x2017,     0x2100,  0,   256,  0,   256,     0,       false, true,  false},
    {0x2000,        0,       0x2017,     0x2000,  2,   0,    0,   0x2000,  0x2000,  true,  false, false},
    {0x202017,      0x17000, 0x1702017,  0x2017,  2,   0x17, 2,   0x2017,  0x2000,  false, false, true},
    {0x7FFFF,       0xFF000, 0xFF02017,  0x2FFF,  0x7F, 0xFFF, 0,  0x7FFFF, 0x7F000, false, true,  false},
    {0x10000000,    0,       0x2017,     0x2000,  0,   0,    0,   0,       0,       false, false, false},
    {0x10044000,    0,       0x2017,     0x2000,  0x44, 0,   0,   0x44000, 0x44000, true,  false, false},
    {INT_MAX - 1,   0xFE000, 0xFE02017,  0x2FFE,  255, 0xFFE, 255, 0xFFFFE, 0xFF000, false, false, true},
    {INT_MAX,       0xFF000, 0xFF02017,  0x2FFF,  255, 0xFFF, 255, 0xFFFFF, 0xFF000, false, false, true},
};
// clang-format on

void CheckOneArgument() {
    for (size_t i = 0; i < sizeof kArguments / sizeof kArguments[0]; ++i) {
        const OneArgument& row = kArguments[i];
        // The chain stops at the first helper that disagrees, so a bad row counts as one failure
        // and the message names the argument, not the helper.
        if (MakeGroupCode(row.argument) != row.groupCode ||
            MakeSymbolCode(0x2017, row.argument) != row.symbolCode ||
            MakeTypeCode(0x2000, row.argument) != row.typeCode ||
            GroupNumberOf(row.argument) != row.groupNumber ||
            UnitNumberOf(row.argument) != row.unitNumber ||
            SymbolNumberOf(row.argument) != row.symbolNumber ||
            TypeCodeOf(row.argument) != row.typeOf || GroupCodeOf(row.argument) != row.groupOf ||
            IsGroupCode(row.argument) != row.isGroup || IsTypeCode(row.argument) != row.isType ||
            HasSymbolBits(row.argument) != row.hasSymbol) {
            // The cast is there because %x expects an unsigned int; it also shows negative
            // arguments as their bit pattern.
            fprintf(stderr, "helpers disagree for argument %d (0x%x)\n", row.argument,
                    static_cast<unsigned>(row.argument));
            ++plain_check::FailureCount();
        }
    }
}

// Codes whose other fields are full: a helper keeps them and only sets its own.
void CheckCombinations() {
    EXPECT_EQ_INT(MakeSymbolCode(-1, -1), -1);
    // INT_MAX is cut to its low 8 bits, 0xFF, which land in bits 20 to 27, while the sign bit of
    // the first argument stays: 0x80000000 with 0x0FF00000 gives 0x8FF00000.
    EXPECT_EQ_INT(MakeSymbolCode(INT_MIN, INT_MAX), static_cast<int>(0x8FF00000u));
    // A zero number does not clear a field that is already filled: the symbol bits of INT_MAX stay
    // set.
    EXPECT_EQ_INT(MakeSymbolCode(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ_INT(MakeTypeCode(INT_MIN, INT_MIN), INT_MIN);
    EXPECT_EQ_INT(MakeTypeCode(-1, 0), -1);
    EXPECT_EQ_INT(MakeTypeCode(MakeGroupCode(68), 2), 0x44002);
    EXPECT_EQ_INT(MakeSymbolCode(MakeTypeCode(MakeGroupCode(2), 0x17), 2), 0x202017);

    // Only the low 20 bits count, and both arguments have 0x2017 there.
    plain_check::Expect(SameUnitType(INT_MIN | 0x2017, 0x302017),
                        "SameUnitType ignores high and symbol bits", __LINE__);
    plain_check::Expect(SameUnitType(-1, 0xFFFFF), "SameUnitType(-1, 0xFFFFF)", __LINE__);
    plain_check::Expect(!SameUnitType(INT_MIN, INT_MAX), "!SameUnitType(INT_MIN, INT_MAX)",
                        __LINE__);
    // The low 20 bits of INT_MIN are zero, so it matches 0 although neither is a type code.
    plain_check::Expect(SameUnitType(0, INT_MIN), "SameUnitType(0, INT_MIN)", __LINE__);
}

// A tag is an array of seven int exponents. The sums must wrap as two's complement without a
// signed overflow on the way, which the sanitizer would stop.
void CheckTags() {
    const int extremes[7] = {INT_MAX, INT_MIN, -1, 0, 1, INT_MAX, INT_MIN};
    const int ones[7] = {1, 1, 1, 1, 1, 1, 1};
    const int minusOnes[7] = {-1, -1, -1, -1, -1, -1, -1};
    int sum[7];
    int difference[7];

    TagSum(sum, extremes, ones);
    const int wrappedSum[7] = {INT_MIN, INT_MIN + 1, 0, 1, 2, INT_MIN, INT_MIN + 1};
    plain_check::Expect(TagEqual(sum, wrappedSum), "TagSum wraps at INT_MAX", __LINE__);

    // In the second place INT_MIN minus 1 wraps to INT_MAX; the other places stay in range.
    TagDifference(difference, extremes, ones);
    const int wrappedDifference[7] = {INT_MAX - 1, INT_MAX, -2, -1, 0, INT_MAX - 1, INT_MAX};
    plain_check::Expect(TagEqual(difference, wrappedDifference), "TagDifference wraps at INT_MIN",
                        __LINE__);

    // Twice INT_MAX is 2^32 - 2, which wraps to -2, and twice INT_MIN is -2^32, which wraps to 0.
    TagSum(sum, extremes, extremes);
    const int doubled[7] = {-2, 0, -2, 0, 2, -2, 0};
    plain_check::Expect(TagEqual(sum, doubled), "TagSum of the extremes with themselves", __LINE__);

    // These results reach both ends of int without wrapping: -1 minus INT_MAX is INT_MIN, and -1
    // minus INT_MIN is INT_MAX. Negating the second operand first would overflow for INT_MIN.
    TagDifference(difference, minusOnes, extremes);
    const int fromMinusOne[7] = {INT_MIN, INT_MAX, 0, -1, -2, INT_MIN, INT_MAX};
    plain_check::Expect(TagEqual(difference, fromMinusOne), "TagDifference of -1 and the extremes",
                        __LINE__);

    // Sum and difference undo each other whatever wraps on the way.
    TagSum(sum, extremes, extremes);
    TagDifference(difference, sum, extremes);
    plain_check::Expect(TagEqual(difference, extremes), "TagDifference undoes TagSum", __LINE__);

    plain_check::Expect(TagLess(minusOnes, ones), "TagLess(-1..., 1...)", __LINE__);
    plain_check::Expect(!TagLess(ones, minusOnes), "!TagLess(1..., -1...)", __LINE__);
    plain_check::Expect(!TagLess(extremes, extremes), "!TagLess(a, a)", __LINE__);
    // An ordering made by subtracting would fail here, since INT_MIN minus INT_MAX wraps to 1 and
    // looks positive.
    const int low[7] = {INT_MIN, 0, 0, 0, 0, 0, 0};
    const int high[7] = {INT_MAX, 0, 0, 0, 0, 0, 0};
    plain_check::Expect(TagLess(low, high) && !TagLess(high, low), "TagLess at the extremes",
                        __LINE__);
    // The first six exponents are equal, so a loop that ended one step early would call these two
    // tags the same.
    const int lastDiffers[7] = {0, 0, 0, 0, 0, 0, INT_MIN};
    const int zeros[7] = {0, 0, 0, 0, 0, 0, 0};
    plain_check::Expect(TagLess(lastDiffers, zeros) && !TagEqual(lastDiffers, zeros),
                        "TagLess and TagEqual read the seventh exponent", __LINE__);
}

void CheckQuantity() {
    typedef Quantity<INT_MAX, INT_MIN, -1, 0, 1, 2, 3> Odd;
    const int expected[7] = {INT_MAX, INT_MIN, -1, 0, 1, 2, 3};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ_INT(Odd::Exponent(i), expected[i]);
    // Indexes past the last answer the last exponent rather than reading out of bounds.
    EXPECT_EQ_INT(Odd::Exponent(7), 3);
    EXPECT_EQ_INT(Odd::Exponent(INT_MAX), 3);
    // A negative index also gets the last exponent, not the first.
    EXPECT_EQ_INT(Odd::Exponent(-1), 3);
    // -0.5 is exact in binary, so comparing with == is sound.
    plain_check::Expect(Odd(-0.5).Value() == -0.5, "Quantity keeps its value", __LINE__);
}

}  // namespace

int main() {
    CheckOneArgument();
    CheckCombinations();
    CheckTags();
    CheckQuantity();
    if (plain_check::Failures() != 0)
        return 1;
    // Printing the standard tells apart the runs of the same source built under different ones.
    printf("header helpers: every case holds (C++ %ld)\n", static_cast<long>(__cplusplus));
    return 0;
}
