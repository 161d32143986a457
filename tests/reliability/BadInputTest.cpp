// The answer of every entry point to bad input: null pointers, codes that
// name nothing, short buffers, empty and unknown names, NaN and infinities.
// One test per row of the README's table of bad inputs, named after it.
#include <limits.h>
#include <math.h>
#include <string.h>
#include <wchar.h>

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "CatalogueFacts.h"

namespace {

using namespace tivolen::platform::core::units;
// These enums convert implicitly to int, which is how the tests can hold codes as plain int, cast
// them on the way in and compare the outputs with kSentinel directly.
typedef ksv::IDesignPropertyUnits::teGroup teGroup;
typedef ksv::IDesignPropertyUnits::teType teType;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const double kMax = std::numeric_limits<double>::max();

// In a unit code the low 12 bits number the unit and the bits above them name its group: 0x2017 is
// unit 0x17 of group 0x2000, as 0x2016 and 0x2001 are.
const int kMeter = 0x2001;
const int kInch = 0x2016;
const int kFoot = 0x2017;
const int kSecond = 0x2C001;
const int kKelvin = 0x2A001;
const int kCelsius = 0x2A002;
const int kFahrenheit = 0x2A003;
const int kUnitless = 0x1001;
// Put into an output argument before a call that must leave it alone. A refused call that stored
// anything, even 0, would change it.
const int kSentinel = 0x5EED;

// Codes without a converter: no group or unit number, past the catalogue,
// and the extremes of int.
const int kNoUnit[] = {0,
                       -1,
                       0x5,
                       0x2000,
                       TVU_FACTS_LENGTH_PAST_LAST_UNIT,
                       TVU_FACTS_PAST_LAST_GROUP,
                       (TVU_FACTS_PAST_LAST_GROUP + 1),
                       INT_MAX,
                       INT_MIN};
// Codes without a global name: besides those, symbol numbers past a unit's
// last symbol and codes with bits 28-31 set (names match the exact code).
const int kNoName[] = {0,
                       -1,
                       0x5,
                       TVU_FACTS_LENGTH_PAST_LAST_UNIT,
                       TVU_FACTS_PAST_LAST_GROUP,
                       (TVU_FACTS_PAST_LAST_GROUP + 1),
                       0x402017,
                       0x10002017,
                       0x10002000,
                       0x70202017,
                       INT_MIN,
                       INT_MAX};
const int kNoFormat[] = {-1, 6, 0x7FFFFFFF, INT_MIN};

// A dimension tag is seven exponents, one per base dimension. Length is at index 0 and time at
// index 2, so an area is {2, 0, ...} and length divided by length is all zeros.
const int kLengthTag[7] = {1, 0, 0, 0, 0, 0, 0};
const int kTimeTag[7] = {0, 0, 1, 0, 0, 0, 0};
const int kNoTag[7] = {0, 0, 0, 0, 0, 0, 0};

// Compares results where operator== would mislead: it calls 0.0 and -0.0 equal and a NaN unequal
// to itself. Here two NaNs match whatever their payload, a NaN never matches a number, and all
// else must agree bit for bit, so a failure that left -0.0 instead of 0.0 is caught.
bool SameDouble(double a, double b) {
    if (isnan(a) || isnan(b))
        return isnan(a) && isnan(b);
    return memcmp(&a, &b, sizeof a) == 0;
}

const UnitsConfig& Config() {
    return *UnitsConfig::GetInstance();
}
const UnitsGlobalNames& Names() {
    return Config().GetGlobalNames();
}

// The two ways to copy a code's name, the facade's and the registry's.
struct NameCopier {
    // Printed with a failure, since both copiers run through the same loops and the assertion line
    // alone would not tell them apart.
    const char* what;
    ErrorCode (*length)(int, size_t&);
    // The size counts wchar_t elements, terminator included, not bytes.
    ErrorCode (*copy)(int, wchar_t*, size_t);
};
// The facade's functions are static, so their addresses fit the struct, and the field types pick
// the int overloads over the NumberFormat ones. The registry's are members that need an instance,
// hence the lambdas; they must stay without captures, or they no longer convert to function
// pointers.
const NameCopier kCopiers[] = {
    {"UnitsUtilities", &UnitsUtilities::GetGlobalNameLength, &UnitsUtilities::GetGlobalName},
    {"UnitsConfig",
     [](int code, size_t& length) { return Config().GetGlobalNameLength(code, length); },
     [](int code, wchar_t* buffer, size_t size) {
         return Config().GetGlobalName(code, buffer, size);
     }},
};

// ---------------------------------------------------------------------------
// UnitsConverter

TEST(BadInput, ConvertScalar) {
    // Each code stands once as source and once as target, beside the SI unit and beside a scaled
    // one, so a check made on one side only would show.
    for (int bad : kNoUnit) {
        for (int good : {kMeter, kFoot}) {
            // Starts away from zero because a failed static Convert must overwrite its result with
            // 0.0. The converters' own methods behave differently: on a wrong tag they leave the
            // result as it was.
            double result = 99.0;
            EXPECT_EQ(UnitsConverter::Convert(1.0, bad, result, good), eIncompatibleUnits) << bad;
            EXPECT_TRUE(SameDouble(result, 0.0)) << bad;
            result = 99.0;
            EXPECT_EQ(UnitsConverter::Convert(1.0, good, result, bad), eIncompatibleUnits) << bad;
            EXPECT_TRUE(SameDouble(result, 0.0)) << bad;
        }
        // Equal codes pass the value through without a lookup, known or not.
        double same = 99.0;
        // The equality test comes before any lookup, so 5.0 comes back with eOk even for -1 or
        // INT_MIN. Looking the codes up first would turn this into eIncompatibleUnits.
        EXPECT_EQ(UnitsConverter::Convert(5.0, bad, same, bad), eOk);
        EXPECT_EQ(same, 5.0);
        // So does Unitless on either side, unless the caller turns that off.
        double unitless = 99.0;
        EXPECT_EQ(UnitsConverter::Convert(2.5, kUnitless, unitless, bad), eOk);
        EXPECT_EQ(unitless, 2.5);
        // With the last argument false, Unitless is a unit like any other, the missing partner is
        // looked up, and the call fails with a zeroed result.
        EXPECT_EQ(UnitsConverter::Convert(2.5, kUnitless, unitless, bad, false),
                  eIncompatibleUnits);
        EXPECT_TRUE(SameDouble(unitless, 0.0));
    }
    double result = 99.0;
    // Both codes have converters here; the refusal comes from their dimensions alone.
    EXPECT_EQ(UnitsConverter::Convert(1.0, kMeter, result, kSecond), eIncompatibleUnits);
    EXPECT_TRUE(SameDouble(result, 0.0));

    // Values are not checked: NaN and infinities go through the arithmetic.
    struct Case {
        double value;
        int from;
        int to;
        ErrorCode code;
        double result;
    };
    // Only the units decide the error code, never the value. Foot to inch multiplies by 12, so the
    // largest double, about 1.8e308, leaves the range and becomes infinity with eOk. The last row
    // has no converter on either side, yet its equal codes skip the lookup and hand the NaN back.
    const Case cases[] = {
        {kNaN, kFoot, kMeter, eOk, kNaN},
        {kInf, kFoot, kMeter, eOk, kInf},
        {-kInf, kFoot, kMeter, eOk, -kInf},
        {-0.0, kFoot, kMeter, eOk, -0.0},
        {kMax, kFoot, kInch, eOk, kInf},  // overflows to infinity, still eOk
        {kInf, kCelsius, kFahrenheit, eOk, kInf},
        {-kInf, kCelsius, kKelvin, eOk, -kInf},
        {kNaN, kCelsius, kFahrenheit, eOk, kNaN},
        {kNaN, kMeter, kSecond, eIncompatibleUnits, 0.0},  // a failure is 0.0, never NaN
        {kInf, (TVU_FACTS_PAST_LAST_GROUP + 1), kMeter, eIncompatibleUnits, 0.0},
        {kNaN, (TVU_FACTS_PAST_LAST_GROUP + 1), (TVU_FACTS_PAST_LAST_GROUP + 1), eOk, kNaN},
    };
    for (const Case& c : cases) {
        // Set anew for each row, so that a call that writes nothing cannot pass on the result of
        // the row before.
        double r = 99.0;
        EXPECT_EQ(UnitsConverter::Convert(c.value, c.from, r, c.to), c.code) << c.value;
        EXPECT_TRUE(SameDouble(r, c.result)) << c.value << " gave " << r;
    }
}

// Two separate checks decide the answer. A missing array with a nonzero count gives eFailed, and a
// pair that cannot be converted gives eIncompatibleUnits. A count of 0 lifts the first check but
// not the second.
TEST(BadInput, ConvertArray) {
    double results[3] = {9.0, 9.0, 9.0};
    const double values[3] = {1.0, kNaN, -kInf};
    // A missing array with a count: refused, and results that are there zeroed.
    EXPECT_EQ(UnitsConverter::Convert(nullptr, kFoot, results, kMeter, 3), eFailed);
    for (double r : results)
        EXPECT_TRUE(SameDouble(r, 0.0));
    // With no results array there is nothing to zero, so the call has to return before its
    // clearing step.
    EXPECT_EQ(UnitsConverter::Convert(values, kFoot, nullptr, kMeter, 3), eFailed);
    // A count of 0 touches nothing and answers what the pair would answer.
    EXPECT_EQ(UnitsConverter::Convert(nullptr, kFoot, nullptr, kMeter, 0), eOk);
    // A caller can use a count of 0 and null arrays to ask whether a pair converts at all.
    EXPECT_EQ(UnitsConverter::Convert(nullptr, (TVU_FACTS_PAST_LAST_GROUP + 1), nullptr, kMeter, 0),
              eIncompatibleUnits);
    double untouched[1] = {9.0};
    EXPECT_EQ(UnitsConverter::Convert(values, kFoot, untouched, kMeter, 0), eOk);
    EXPECT_EQ(untouched[0], 9.0);
    // Codes without a unit: every result 0.0.
    for (int bad : kNoUnit) {
        double out[3] = {9.0, 9.0, 9.0};
        EXPECT_EQ(UnitsConverter::Convert(values, bad, out, kMeter, 3), eIncompatibleUnits);
        for (double r : out)
            EXPECT_TRUE(SameDouble(r, 0.0)) << bad;
    }
    // NaN and infinities element by element, as the scalar Convert gives them.
    for (int to : {kMeter, kInch}) {
        double out[3];
        // An ASSERT, because out is uninitialized until the call succeeds, and the loop below
        // would read it.
        ASSERT_EQ(UnitsConverter::Convert(values, kFoot, out, to, 3), eOk);
        for (int i = 0; i < 3; ++i) {
            double scalar = 0.0;
            // The return code is not needed: the array call has just accepted the same pair, and
            // only the values are compared.
            UnitsConverter::Convert(values[i], kFoot, scalar, to);
            EXPECT_TRUE(SameDouble(out[i], scalar)) << i;
        }
    }
    // The object's member: an unset object copies the values.
    const UnitsConverter unset;
    double copied[3];
    EXPECT_EQ(unset.Convert(values, copied, 3), eOk);
    // Compared as raw bytes, stricter than SameDouble: an unset object does no arithmetic, so even
    // the bits of the NaN must survive.
    EXPECT_EQ(memcmp(copied, values, sizeof values), 0);
    // Being unset does not excuse a missing array: the null check applies even when the work would
    // be a plain copy.
    EXPECT_EQ(unset.Convert(nullptr, copied, 3), eFailed);
}

// A converter object either holds a convertible pair or is unset, which GetUnit reports as -1 for
// both codes. No failure may leave it half set, with one good code and one bad.
TEST(BadInput, ConverterObject) {
    for (int bad : kNoUnit) {
        // A constructor returns no error code, so GetUnit is the way to see that the pair was
        // refused.
        const UnitsConverter constructed(kMeter, bad);
        int from = kSentinel;
        int to = kSentinel;
        constructed.GetUnit(&from, &to);
        // The target stays -1, the pair is refused and the object ends unset like the others. The
        // rest of the loop body must be skipped for 0: SetUnit(0, kMeter) on a foot-to-meter
        // object keeps foot, asks for a good pair and would not fail.
        if (bad == 0) {
            // 0 keeps the current code, which for a new object is -1.
            EXPECT_EQ(from, -1);
            EXPECT_EQ(to, -1);
            continue;
        }
        EXPECT_EQ(from, -1) << bad;
        EXPECT_EQ(to, -1) << bad;

        // A failed SetUnit leaves even a set object unset.
        UnitsConverter set(kFoot, kMeter);
        EXPECT_EQ(set.SetUnit(bad, kMeter), eIncompatibleUnits) << bad;
        set.GetUnit(&from, &to);
        // The old foot-to-meter pair is gone as well: a caller that ignores the error gets an
        // unset object, not one that goes on converting with the former units.
        EXPECT_EQ(from, -1);
        EXPECT_EQ(to, -1);
    }
    UnitsConverter set(kFoot, kMeter);
    // The 0 is replaced by the current source before the pair is checked, so this asks for foot to
    // second and fails on the dimension.
    EXPECT_EQ(set.SetUnit(0, kSecond), eIncompatibleUnits);

    // GetUnit skips a null pointer.
    const UnitsConverter foot(kFoot, kMeter);
    int to = kSentinel;
    foot.GetUnit(nullptr, nullptr);
    foot.GetUnit(nullptr, &to);
    EXPECT_EQ(to, kMeter);

    // Unset: the value comes back unchanged, the factor is 0.0.
    const UnitsConverter unset;
    EXPECT_EQ(unset.Convert(7.0), 7.0);
    EXPECT_TRUE(SameDouble(unset.Convert(kNaN), kNaN));
    // Convert on an unset object acts as the identity, but Factor answers 0.0 and not 1.0, so
    // multiplying by Factor cannot stand in for Convert here.
    EXPECT_EQ(unset.Factor(), 0.0);
    EXPECT_TRUE(SameDouble(foot.Convert(kNaN), kNaN));
    EXPECT_EQ(foot.Convert(-kInf), -kInf);
}

// Factor returns a bare double, so 0.0 is its only sign of failure, and a caller has to test for
// it before multiplying.
TEST(BadInput, Factor) {
    // The pair of -1 and -1 is equal and still answers 0.0: for Factor the unset code is refused
    // ahead of the equal-code shortcut, while Convert passes a value through for the same pair.
    // Celsius and Fahrenheit share a dimension, but 0 degrees Celsius is 32 degrees Fahrenheit,
    // which no single factor can express.
    const int pairs[][2] = {
        {-1, kMeter},
        {kMeter, -1},
        {-1, -1},
        {kMeter, kSecond},
        {kCelsius, kFahrenheit},  // different zero points
        {kKelvin, kCelsius},
        {kUnitless, kMeter},  // no unitless pass-through
        {(TVU_FACTS_PAST_LAST_GROUP + 1), kMeter},
        {0x2000, kMeter},
        {0, kMeter},
        {INT_MIN, kMeter},
        {kMeter, TVU_FACTS_LENGTH_PAST_LAST_UNIT},
    };
    for (const auto& p : pairs)
        EXPECT_TRUE(SameDouble(UnitsConverter::Factor(p[0], p[1]), 0.0)) << p[0] << " " << p[1];
    // Equal codes answer 1.0 without a lookup, known or not.
    EXPECT_EQ(UnitsConverter::Factor(0x123, 0x123), 1.0);
    // The shortcut holds for units with an offset too, since a unit converts to itself with factor
    // 1 whatever its zero point.
    EXPECT_EQ(UnitsConverter::Factor(kCelsius, kCelsius), 1.0);
}

// ---------------------------------------------------------------------------
// Enumeration and names by code

TEST(BadInput, Enumeration) {
    // A null array asks for the count alone, so a caller can size its array before a second call
    // fills it.
    EXPECT_EQ(UnitsUtilities::GetUnitGroups(nullptr), static_cast<size_t>(TVU_FACTS_GROUPS));
    EXPECT_EQ(Config().GetUnitGroups(nullptr), static_cast<size_t>(TVU_FACTS_GROUPS));
    EXPECT_EQ(UnitsUtilities::GetUnitTypes(0x2000, nullptr),
              static_cast<size_t>(TVU_FACTS_LENGTH_UNITS));
    EXPECT_EQ(UnitsUtilities::GetUnitSymbols(kFoot, nullptr), 3u);

    // Codes of the wrong kind have no members, and nothing is written.
    const int notGroups[] = {0,          -1,       kMeter, 0x202017, TVU_FACTS_PAST_LAST_GROUP,
                             0x10002000, 0x102000, INT_MIN};
    for (int code : notGroups) {
        // One slot is enough only because each code in the list must have no members. These
        // functions take no capacity, so a real group such as 0x2000 added to the list would be
        // written past this variable.
        int out = kSentinel;
        EXPECT_EQ(UnitsUtilities::GetUnitTypes(code, &out), 0u) << code;
        EXPECT_EQ(Config().GetUnitTypes(code, &out), 0u) << code;
        EXPECT_EQ(out, kSentinel);
    }
    const int notTypes[] = {0,          -1,  0x2000, 0x102017, TVU_FACTS_LENGTH_PAST_LAST_UNIT,
                            0x10002017, 0x5, INT_MAX};
    // Passing the bit test is not enough to have symbols: IsUnit accepts 0x10002017, yet the
    // enumeration wants the exact code and finds nothing.
    for (int code : notTypes) {
        int out = kSentinel;
        EXPECT_EQ(UnitsUtilities::GetUnitSymbols(code, &out), 0u) << code;
        EXPECT_EQ(Config().GetUnitSymbols(code, &out), 0u) << code;
        EXPECT_EQ(out, kSentinel);
    }
}

// On failure the int overloads leave the length as it was, so a caller must look at the return
// code and not at the length. The NumberFormat overload sets it to 0 instead.
TEST(BadInput, NameLengthOfCode) {
    for (const NameCopier& c : kCopiers) {
        for (int code : kNoName) {
            size_t length = 12345;
            EXPECT_EQ(c.length(code, length), eFailed) << c.what << " " << code;
            EXPECT_EQ(length, 12345u);
        }
    }
}

TEST(BadInput, NameCopyOfCode) {
    for (const NameCopier& c : kCopiers) {
        EXPECT_EQ(c.copy(kFoot, nullptr, 64), eFailed) << c.what;
        for (int code : kNoName) {
            std::vector<wchar_t> buffer(64, L'#');
            EXPECT_EQ(c.copy(code, buffer.data(), buffer.size()), eFailed) << c.what << code;
            // The whole buffer is compared, so a terminator written to the first element on
            // failure would be caught as well.
            EXPECT_EQ(std::wstring(buffer.begin(), buffer.end()), std::wstring(64, L'#'));
        }
        // "Foot" needs 5: every smaller size, 0 included, is refused untouched.
        for (size_t size = 0; size <= 5; ++size) {
            // The extra element is a guard behind the size passed in. It also keeps data()
            // pointing at real storage when size is 0, so that the refusal comes from the size and
            // not from a null pointer.
            std::vector<wchar_t> buffer(size + 1, L'#');
            const ErrorCode rc = c.copy(kFoot, buffer.data(), size);
            if (size < 5) {
                EXPECT_EQ(rc, eFailed) << c.what << " size " << size;
                EXPECT_EQ(std::wstring(buffer.begin(), buffer.end()), std::wstring(size + 1, L'#'));
            } else {
                EXPECT_EQ(rc, eOk);
                EXPECT_STREQ(buffer.data(), L"Foot");
                // The copy writes four letters and the terminator, elements 0 to 4, and must stop
                // there.
                EXPECT_EQ(buffer[5], L'#');
            }
        }
    }
}

TEST(BadInput, NamePointerOfCode) {
    for (int code : kNoName)
        EXPECT_EQ(Config().GetGlobalName(code), nullptr) << code;
    for (int format : kNoFormat)
        EXPECT_EQ(Config().GetGlobalName(static_cast<NumberFormat>(format)), nullptr) << format;
}

TEST(BadInput, FormatNameLength) {
    for (int format : kNoFormat) {
        size_t length = 12345;
        EXPECT_EQ(UnitsUtilities::GetGlobalNameLength(static_cast<NumberFormat>(format), length),
                  eFailed);
        EXPECT_EQ(length, 0u) << format;  // this overload clears the length
    }
}

TEST(BadInput, FormatNameCopy) {
    wchar_t buffer[16];
    wmemset(buffer, L'#', 16);
    EXPECT_EQ(UnitsUtilities::GetGlobalName(eGeneral, nullptr, 16), eFailed);
    for (int format : kNoFormat) {
        EXPECT_EQ(UnitsUtilities::GetGlobalName(static_cast<NumberFormat>(format), buffer, 16),
                  eFailed);
    }
    // "General" needs 8.
    EXPECT_EQ(UnitsUtilities::GetGlobalName(eGeneral, buffer, 7), eFailed);
    EXPECT_EQ(UnitsUtilities::GetGlobalName(eGeneral, buffer, 0), eFailed);
    // This one check covers every refused call above that was given the buffer, so it has to stand
    // before the successful copy that overwrites it.
    EXPECT_EQ(std::wstring(buffer, 16), std::wstring(16, L'#'));
    EXPECT_EQ(UnitsUtilities::GetGlobalName(eGeneral, buffer, 8), eOk);
    EXPECT_STREQ(buffer, L"General");
}

// ---------------------------------------------------------------------------
// Names

TEST(BadInput, LookupByName) {
    // Near misses of real names: case, spaces, a prefix, a name of another
    // table, a non-ASCII look-alike; and the null and empty names.
    const wchar_t* const misses[] = {nullptr,      L"",           L"length",  L"LENGTH",
                                     L"Length ",   L" Foot",      L"Foo",     L"Foots",
                                     L"Fo\u00f6t", L"Foot\u00a0", L"GENERAL", L"Kg\U0010FFFF"};
    for (const wchar_t* name : misses) {
        teGroup group = static_cast<teGroup>(kSentinel);
        teType type = static_cast<teType>(kSentinel);
        UnitSymbol symbol = static_cast<UnitSymbol>(kSentinel);
        NumberFormat format = static_cast<NumberFormat>(kSentinel);
        // The messages say only whether the name was null; the name itself is not printed.
        const bool named = name != nullptr;
        EXPECT_EQ(UnitsUtilities::GetUnitGroup(name, group), eFailed) << named;
        EXPECT_EQ(UnitsUtilities::GetUnitType(name, type), eFailed) << named;
        EXPECT_EQ(UnitsUtilities::GetUnitSymbol(name, symbol), eFailed) << named;
        EXPECT_EQ(UnitsUtilities::GetNumericFormat(name, format), eFailed) << named;
        EXPECT_EQ(group, kSentinel);
        EXPECT_EQ(type, kSentinel);
        EXPECT_EQ(symbol, kSentinel);
        EXPECT_EQ(format, kSentinel);
    }
    // A name of one table is not found in another.
    teType type = static_cast<teType>(kSentinel);
    EXPECT_EQ(UnitsUtilities::GetUnitType(L"ft", type), eFailed);
    teGroup group = static_cast<teGroup>(kSentinel);
    EXPECT_EQ(UnitsUtilities::GetUnitGroup(L"Foot", group), eFailed);
    EXPECT_EQ(UnitsUtilities::GetUnitType(L"KipFootPerDegreePerFoot", type), eFailed);
    // Checked after the last lookup, so it covers both failed type lookups above.
    EXPECT_EQ(type, kSentinel);
    EXPECT_EQ(group, kSentinel);
}

TEST(BadInput, GlobalNamesByName) {
    // The cast gives the braced list one element type. With a bare nullptr beside the string
    // literals the type could not be deduced and the loop would not compile.
    for (const wchar_t* name : {static_cast<const wchar_t*>(nullptr), L"", L"length", L"Foot "}) {
        // These lookups return the code itself, so 0, which is no group, unit or symbol, stands
        // for "not found". The UnitsUtilities versions return eFailed and leave their output
        // alone.
        EXPECT_EQ(Names().group(name), 0);
        EXPECT_EQ(Names().unit(name), 0);
        EXPECT_EQ(Names().symbol(name), 0);
        EXPECT_EQ(Names().GetNumericFormat(name), eNoNumberFormat);
    }
}

// Each code goes through all three tables, because the cast to an enum checks nothing and any int
// can arrive as any kind of code. 0x10002000 differs from a real group only in bit 28, and the
// exact match still refuses it.
TEST(BadInput, GlobalNamesByCode) {
    for (int code : kNoName) {
        EXPECT_EQ(Names().GroupName(static_cast<teGroup>(code)), nullptr) << code;
        EXPECT_EQ(Names().unitName(static_cast<teType>(code)), nullptr) << code;
        EXPECT_EQ(Names().symbolName(static_cast<UnitSymbol>(code)), nullptr) << code;
        EXPECT_EQ(Names().unitCount(static_cast<teGroup>(code)), 0u) << code;
        EXPECT_EQ(Names().symbolCount(static_cast<teType>(code)), 0u) << code;
    }
    for (int format : kNoFormat)
        EXPECT_EQ(Names().numericFormatName(static_cast<NumberFormat>(format)), nullptr);
    // A code of one kind is not looked up in another kind's table.
    EXPECT_EQ(Names().unitName(static_cast<teType>(0x202017)), nullptr);
    // kMeter is a good unit code with a name of its own, but not in the table of groups.
    EXPECT_EQ(Names().GroupName(static_cast<teGroup>(kMeter)), nullptr);
}

// ---------------------------------------------------------------------------
// Classification

TEST(BadInput, Classification) {
    struct Case {
        int code;
        bool group;
        bool unit;
        bool symbol;
    };
    // Bit tests only: bits 28-31 are not examined, and groups need not exist.
    const Case cases[] = {
        {0, false, false, false},         {-1, false, false, false},
        {INT_MIN, false, false, false},   {INT_MAX, false, false, false},
        {0x2000, true, false, false},     {TVU_FACTS_PAST_LAST_GROUP, true, false, false},
        {0x10002000, true, false, false}, {0x5, false, true, false},
        {0x10002017, false, true, false}, {0x102017, false, false, true},
        {0x402017, false, false, false},  {0x10102017, false, false, false},
    };
    // 0x102017 is a symbol, but with bit 28 set, as 0x10102017, it is none of the three. The same
    // bit does not change the answers for the group 0x10002000 and the unit 0x10002017. A code may
    // also fail all three tests, as 0x402017 does, so "not a group and not a unit" does not mean
    // symbol.
    for (const Case& c : cases) {
        EXPECT_EQ(UnitsUtilities::IsGroup(c.code), c.group) << c.code;
        EXPECT_EQ(UnitsUtilities::IsUnit(c.code), c.unit) << c.code;
        EXPECT_EQ(UnitsUtilities::IsUnitSymbol(c.code), c.symbol) << c.code;
    }
}

TEST(BadInput, GroupOfType) {
    struct Case {
        int type;
        ErrorCode code;
        // What the output holds after the call; kSentinel means it was not written.
        int written;
    };
    // The group is the type code with its low 12 bits cleared: 0x99001 gives 0x99000, and 0x5
    // gives 0. A code that is not a unit is refused before the output is touched, while for 0x5
    // the write comes first and the refusal after it.
    const Case cases[] = {
        {0x2000, eFailed, kSentinel},    // a group code
        {0x102017, eFailed, kSentinel},  // a symbol code
        {0, eFailed, kSentinel},
        {-1, eFailed, kSentinel},
        {0x5, eFailed, 0},        // no group bits: 0 is written, and refused
        {0x99001, eOk, 0x99000},  // the bit field, whether or not the group exists
    };
    for (const Case& c : cases) {
        teGroup group = static_cast<teGroup>(kSentinel);
        EXPECT_EQ(UnitsUtilities::GetUnitGroup(static_cast<teType>(c.type), group), c.code)
            << c.type;
        EXPECT_EQ(group, c.written) << c.type;
    }
}

// A unit code is no shortcut here: kFoot already names the type, but it is refused because it
// carries no symbol number.
TEST(BadInput, TypeOfSymbol) {
    for (int code : {kFoot, 0x402017, 0, -1, 0x10102017, INT_MIN, 0x2000}) {
        teType type = static_cast<teType>(kSentinel);
        EXPECT_EQ(UnitsUtilities::GetUnitType(static_cast<UnitSymbol>(code), type), eFailed)
            << code;
        EXPECT_EQ(type, kSentinel);
    }
}

// ---------------------------------------------------------------------------
// Registry

TEST(BadInput, FindConverter) {
    for (int code : kNoUnit)
        EXPECT_EQ(Config().FindConverter(code), nullptr) << code;
    // The symbol field and bits 28-31 are ignored.
    EXPECT_EQ(Config().FindConverter(0x70002017), Config().FindConverter(kFoot));
    // Conversion and naming differ here: 0x402017 has no name, yet it converts as foot. Comparing
    // pointers shows that both codes reach the same converter object.
    EXPECT_EQ(Config().FindConverter(0x402017), Config().FindConverter(kFoot));
}

// An answer of 0 covers two cases that a caller cannot tell apart: no group has the tag, or
// several do and the tag alone cannot choose.
TEST(BadInput, FindUnitGroup) {
    const int tags[][7] = {
        {5, 0, 0, 0, 0, 0, 0},               // no group
        {0, 0, 0, 0, 0, 0, 0},               // shared by five groups
        {1, 1, -2, 0, 0, 0, 0},              // shared by three
        {INT_MAX, INT_MIN, 0, 0, 0, 0, -1},  // extremes
    };
    for (const auto& tag : tags)
        EXPECT_EQ(Config().FindUnitGroup(tag), 0);
}

// ---------------------------------------------------------------------------
// Converters

TEST(BadInput, ConverterTagMismatch) {
    const UnitConverter* foot = Config().FindConverter(kFoot);
    const UnitConverter* celsius = Config().FindConverter(kCelsius);
    // ASSERT and not EXPECT, since both pointers are dereferenced next.
    ASSERT_NE(foot, nullptr);
    ASSERT_NE(celsius, nullptr);
    // Foot has only a factor and Celsius has an offset as well; both must check the tag before any
    // arithmetic, so that the result stays as it was.
    for (const UnitConverter* c : {foot, celsius}) {
        for (double value : {1.0, kNaN, kInf}) {
            double result = 99.0;
            EXPECT_EQ(c->ConvertTo(value, kTimeTag, result), eIncompatibleUnits);
            EXPECT_EQ(c->ConvertFrom(value, result, kTimeTag), eIncompatibleUnits);
            EXPECT_EQ(result, 99.0);
        }
    }
    // NaN and infinite values, and zero or NaN factors, are plain arithmetic.
    double result = 0.0;
    EXPECT_EQ(foot->ConvertFrom(kNaN, result, kLengthTag), eOk);
    EXPECT_TRUE(isnan(result));
    EXPECT_EQ(foot->ConvertTo(-kInf, kLengthTag, result), eOk);
    EXPECT_EQ(result, -kInf);
    const GenericConverter zero(0.0, kLengthTag);
    // ConvertTo goes from SI to the unit by dividing by the factor: 1.0 / 0.0 is infinity, and 0.0
    // / 0.0 below is NaN. Neither counts as an error.
    EXPECT_EQ(zero.ConvertTo(1.0, kLengthTag, result), eOk);
    EXPECT_EQ(result, kInf);
    EXPECT_EQ(zero.ConvertTo(0.0, kLengthTag, result), eOk);
    EXPECT_TRUE(isnan(result));
    const GenericConverter nan(kNaN);
    // A converter built from a factor alone has no dimension, which is why the all-zero tag is
    // accepted.
    EXPECT_EQ(nan.ConvertFrom(1.0, result, kNoTag), eOk);
    EXPECT_TRUE(isnan(result));
}

TEST(BadInput, ConverterToTarget) {
    const UnitConverter* foot = Config().FindConverter(kFoot);
    const UnitConverter* second = Config().FindConverter(kSecond);
    const UnitConverter* celsius = Config().FindConverter(kCelsius);
    for (const UnitConverter* c : {foot, celsius}) {
        // A missing target is refused before anything is written.
        double result = 99.0;
        EXPECT_EQ(c->ConvertFrom(12.0, result, nullptr), eIncompatibleUnits);
        EXPECT_EQ(result, 99.0);
    }
    // Another dimension: refused, with the SI value left in the result.
    double result = 99.0;
    // The conversion takes two steps: foot turns 12 into meters, 12 * 0.3048, and stores that,
    // then the target refuses the tag. A caller that ignores the error would read meters as if
    // they were seconds.
    EXPECT_EQ(foot->ConvertFrom(12.0, result, second), eIncompatibleUnits);
    EXPECT_EQ(result, 3.6576000000000004);
    EXPECT_EQ(celsius->ConvertFrom(25.0, result, second), eIncompatibleUnits);
    // The same two steps with an offset: 25 + 273.15 kelvin remains.
    EXPECT_EQ(result, 298.15);
}

TEST(BadInput, ConverterFactor) {
    const UnitConverter* foot = Config().FindConverter(kFoot);
    const UnitConverter* second = Config().FindConverter(kSecond);
    const UnitConverter* kelvin = Config().FindConverter(kKelvin);
    const UnitConverter* celsius = Config().FindConverter(kCelsius);
    const UnitConverter* fahrenheit = Config().FindConverter(kFahrenheit);
    // Kelvin and Celsius have degrees of the same size, but their zero points are 273.15 apart, so
    // a factor of 1 would be wrong and both directions are refused.
    const UnitConverter* const pairs[][2] = {
        {foot, nullptr},   {celsius, nullptr}, {foot, second},
        {kelvin, celsius}, {celsius, kelvin},  {celsius, fahrenheit},
    };
    for (const auto& p : pairs) {
        double factor = 99.0;
        EXPECT_EQ(p[0]->GetFactor(p[1], factor), eFailed);
        EXPECT_EQ(factor, 99.0);
    }
    // Zero and NaN factors answer their arithmetic with eOk.
    const GenericConverter zero(0.0, kLengthTag);
    double factor = 0.0;
    // The factor is this unit's divided by the target's: 0.3048 / 0.0 is infinity, and zero
    // against itself below is 0.0 / 0.0, a NaN.
    EXPECT_EQ(foot->GetFactor(&zero, factor), eOk);
    EXPECT_EQ(factor, kInf);
    EXPECT_EQ(zero.GetFactor(&zero, factor), eOk);
    EXPECT_TRUE(isnan(factor));
}

TEST(BadInput, ConverterProductAndQuotient) {
    const GenericConverter infinite(kInf, kLengthTag);
    const GenericConverter zero(0.0, kLengthTag);
    double si = 0.0;
    const int area[7] = {2, 0, 0, 0, 0, 0, 0};
    const GenericConverter product = infinite * zero;
    // Converting 1.0 yields the combined factor itself, here infinity * 0.0, which is NaN. The
    // product adds the exponents, 1 + 1 = 2, so it answers to the area tag; the quotient below
    // subtracts them, 1 - 1 = 0, and answers to the empty one.
    EXPECT_EQ(product.ConvertFrom(1.0, si, area), eOk);
    EXPECT_TRUE(isnan(si));
    const GenericConverter quotient = infinite / zero;
    EXPECT_EQ(quotient.ConvertFrom(1.0, si, kNoTag), eOk);
    EXPECT_EQ(si, kInf);
    // Exponents wrap in two's complement instead of overflowing.
    const int extreme[7] = {INT_MAX, INT_MIN, 1, 0, 0, 0, 0};
    const GenericConverter big(1.0, extreme);
    const GenericConverter sum = big * big;
    const GenericConverter difference = GenericConverter(1.0) / big;
    // INT_MAX + INT_MAX is 2^32 - 2, which wraps to -2, and INT_MIN + INT_MIN is -2^32, which
    // wraps to 0. The quotient computes 0 - INT_MAX, which fits, and 0 - INT_MIN, which wraps back
    // to INT_MIN. Plain signed arithmetic would be undefined behavior in the three that wrap.
    EXPECT_EQ(sum.GetDimTag()[0], -2);
    EXPECT_EQ(sum.GetDimTag()[1], 0);
    EXPECT_EQ(difference.GetDimTag()[0], -INT_MAX);
    EXPECT_EQ(difference.GetDimTag()[1], INT_MIN);
}

// ---------------------------------------------------------------------------
// Numeric helpers

TEST(BadInput, Rounding) {
    typedef MathUtilities M;
    // INT_MIN is the answer for whatever does not round into an int. 2147483647.5 belongs here
    // because it rounds to 2147483648, one more than INT_MAX.
    for (double v : {kNaN, kInf, -kInf, 3.0e9, -3.0e9, 2147483647.5, kMax})
        EXPECT_EQ(M::_round(v), INT_MIN) << v;
    // INT_MIN is therefore not proof of a failure: this value rounds to it properly.
    EXPECT_EQ(M::_round(-2147483648.4), INT_MIN);  // in range: the true answer
    EXPECT_EQ(M::_round(2147483647.4), INT_MAX);
    for (M::RoundingType t : {M::eRoundNearest, M::eRoundUp, M::eRoundDown}) {
        EXPECT_TRUE(isnan(M::_round(kNaN, 0.0, t)));
        // Dividing infinity by -0.0 would give minus infinity, so the expected positive sign shows
        // that a zero second argument is not divided by.
        EXPECT_EQ(M::_round(kInf, -0.0, t), kInf);
        EXPECT_TRUE(isnan(M::_round(5.0, kNaN, t)));
        EXPECT_EQ(M::_round(kInf, 1.0, t), kInf);
    }
    // A rounding type outside 0 to 2 answers the unrounded quotient.
    EXPECT_EQ(M::_round(7.0, 2.0, static_cast<M::RoundingType>(7)), 3.5);
    EXPECT_TRUE(isnan(M::_sqrt(-1.0)));
    EXPECT_FALSE(M::_isFinite(kNaN));
    EXPECT_FALSE(M::_isNaN(kInf));
}

// ---------------------------------------------------------------------------
// The C interface

TEST(BadInput, CConvert) {
    // The units are good here, so the null pointer alone causes the failure, and it has a code
    // different from that of a bad pair.
    EXPECT_EQ(tvu_convert(12.0, kFoot, kMeter, nullptr), TVU_FAILED);
    for (int bad : kNoUnit) {
        double result = 99.0;
        EXPECT_EQ(tvu_convert(1.0, bad, kMeter, &result), TVU_INCOMPATIBLE_UNITS);
        EXPECT_TRUE(SameDouble(result, 0.0));
        EXPECT_TRUE(SameDouble(tvu_factor(bad, kMeter), 0.0));
    }
    double result = 0.0;
    EXPECT_EQ(tvu_convert(kNaN, kFoot, kMeter, &result), TVU_OK);
    EXPECT_TRUE(isnan(result));
}

TEST(BadInput, CLookupByName) {
    // The three lookups share one signature, so each bad name runs through all of them.
    int (*const lookups[])(const char*, int*) = {tvu_group_code, tvu_unit_code, tvu_symbol_code};
    // Null, empty, near misses, and malformed UTF-8 (an overlong "F",
    // a lone continuation byte, a truncated sequence, an encoded surrogate).
    const char* const misses[] = {nullptr,       "",           "length",     "Foot ",
                                  "\xc1\x86oot", "\x80Length", "Length\xc3", "\xed\xa0\x80",
                                  "Fo\xc3\xb6t"};
    for (auto lookup : lookups) {
        for (const char* name : misses) {
            int code = kSentinel;
            EXPECT_EQ(lookup(name, &code), TVU_FAILED) << (name != nullptr ? name : "(null)");
            EXPECT_EQ(code, kSentinel);
        }
        EXPECT_EQ(lookup("Length", nullptr), TVU_FAILED);
    }
}

TEST(BadInput, CName) {
    size_t needed = 12345;
    // A null buffer is refused, and tells the size needed.
    EXPECT_EQ(tvu_name(kFoot, nullptr, 0, &needed), TVU_FAILED);
    // Four letters and the terminator. Here the size counts bytes of char, not wchar_t.
    EXPECT_EQ(needed, 5u);
    char buffer[8];
    memset(buffer, '#', sizeof buffer);
    for (size_t size = 0; size < 5; ++size) {
        needed = 12345;
        EXPECT_EQ(tvu_name(kFoot, buffer, size, &needed), TVU_FAILED);
        EXPECT_EQ(needed, 5u);
    }
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '#'));
    for (int code : kNoName) {
        needed = 12345;
        EXPECT_EQ(tvu_name(code, buffer, sizeof buffer, &needed), TVU_FAILED);
        // The needed size tells the two failures apart: a short buffer reports what to allocate,
        // while a code without a name reports 0, so retrying is pointless.
        EXPECT_EQ(needed, 0u);
    }
    // An exact fit is enough, and a caller that does not want the needed size may pass null for
    // it.
    EXPECT_EQ(tvu_name(kFoot, buffer, 5, nullptr), TVU_OK);
    EXPECT_STREQ(buffer, "Foot");
}

TEST(BadInput, CEnumeration) {
    // A null or short array: the count, nothing written.
    int codes[4] = {kSentinel, kSentinel, kSentinel, kSentinel};
    EXPECT_EQ(tvu_groups(nullptr, 100), static_cast<size_t>(TVU_FACTS_GROUPS));
    // The array is filled completely or not at all. A return value above the capacity passed in
    // means that nothing was stored, so callers must compare the two before they read the array.
    EXPECT_EQ(tvu_groups(codes, 4), static_cast<size_t>(TVU_FACTS_GROUPS));
    EXPECT_EQ(tvu_units(0x2000, codes, 4), static_cast<size_t>(TVU_FACTS_LENGTH_UNITS));
    EXPECT_EQ(tvu_symbols(kFoot, codes, 2), 3u);
    for (int c : codes)
        EXPECT_EQ(c, kSentinel);
    // The wrong kind of code: no members.
    EXPECT_EQ(tvu_units(kMeter, codes, 4), 0u);
    EXPECT_EQ(tvu_units(-1, codes, 4), 0u);
    EXPECT_EQ(tvu_symbols(0x2000, codes, 4), 0u);
    EXPECT_EQ(tvu_symbols(0x102017, codes, 4), 0u);
    for (int c : codes)
        EXPECT_EQ(c, kSentinel);
}

TEST(BadInput, CClassification) {
    int out = kSentinel;
    EXPECT_EQ(tvu_group_of_unit(kFoot, nullptr), TVU_FAILED);
    EXPECT_EQ(tvu_unit_of_symbol(0x202017, nullptr), TVU_FAILED);
    // The C function leaves its output alone for 0x5 too, unlike GetUnitGroup, which stores 0
    // there before it refuses.
    for (int bad : {0x2000, 0x102017, 0, -1, 0x5}) {
        EXPECT_EQ(tvu_group_of_unit(bad, &out), TVU_FAILED) << bad;
        EXPECT_EQ(out, kSentinel);
    }
    for (int bad : {kFoot, 0x402017, 0, -1, 0x10102017}) {
        EXPECT_EQ(tvu_unit_of_symbol(bad, &out), TVU_FAILED) << bad;
        EXPECT_EQ(out, kSentinel);
    }
    for (int code : {0, -1, INT_MIN}) {
        EXPECT_EQ(tvu_is_group(code), 0);
        EXPECT_EQ(tvu_is_unit(code), 0);
        EXPECT_EQ(tvu_is_symbol(code), 0);
    }
}

TEST(BadInput, CDimension) {
    int exponents[7] = {kSentinel, kSentinel, kSentinel, kSentinel,
                        kSentinel, kSentinel, kSentinel};
    // A null array gives TVU_FAILED even for a good unit, while the loop below gets
    // TVU_INCOMPATIBLE_UNITS for a bad unit with a good array.
    EXPECT_EQ(tvu_dimension(kFoot, nullptr), TVU_FAILED);
    for (int bad : kNoUnit) {
        EXPECT_EQ(tvu_dimension(bad, exponents), TVU_INCOMPATIBLE_UNITS) << bad;
        for (int e : exponents)
            EXPECT_EQ(e, kSentinel);
    }
    // A null tag gets the same 0 as a tag that matches no group.
    EXPECT_EQ(tvu_group_of_dimension(nullptr), 0);
    const int none[7] = {5, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(tvu_group_of_dimension(none), 0);
}

}  // namespace
