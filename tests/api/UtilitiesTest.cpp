// The static facade: enumeration, names into buffers, lookups by name and
// classification.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include <tivolen/units/Units.h>

#include "CatalogueFacts.h"

namespace {

using namespace tivolen::platform::core::units;
// Tests the static UnitsUtilities calls, which return an error code and pass their answer through
// a reference or a caller's buffer. Much of the checking is about what a failed call leaves
// behind: outputs start from values such as -5 or #, and most failures must leave them as they
// were. Two calls differ and write a zero before refusing. Some classification and derivation
// calls read only the bits of a code, whereas those on symbols also need the symbol to exist.
typedef UnitsUtilities U;
typedef U::teGroup teGroup;
typedef U::teType teType;

// Unit lists are asked for by a group code and symbol lists by a unit code. 0x2a001 and 0x102017
// are one level too deep, so they return 0 and write nothing.
TEST(Utilities, Enumeration) {
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_GROUPS), U::GetUnitGroups(nullptr));
    std::vector<int> groups(TVU_FACTS_GROUPS);
    U::GetUnitGroups(groups.data());
    EXPECT_EQ(0x1000, groups.front());
    EXPECT_EQ(TVU_FACTS_LAST_GROUP, groups.back());
    std::vector<int> types(4, -1);
    EXPECT_EQ(4u, U::GetUnitTypes(0x2a000, types.data()));
    EXPECT_EQ((std::vector<int>{0x2A001, 0x2A002, 0x2A003, 0x2A004}), types);
    std::vector<int> untouched(4, -1);
    EXPECT_EQ(0u, U::GetUnitTypes(0x2a001, untouched.data()));
    EXPECT_EQ(0u, U::GetUnitTypes(TVU_FACTS_PAST_LAST_GROUP, untouched.data()));
    EXPECT_EQ(0u, U::GetUnitSymbols(0x102017, untouched.data()));
    EXPECT_EQ(std::vector<int>(4, -1), untouched);
    std::vector<int> symbols(3);
    EXPECT_EQ(3u, U::GetUnitSymbols(0x2017, symbols.data()));
    EXPECT_EQ((std::vector<int>{0x102017, 0x202017, 0x302017}), symbols);
}

// Lengths include the terminating null, so ft needs 3 and Length needs 7. The two overloads fail
// differently: the one for codes leaves n alone, while the one for number formats sets it to 0.
TEST(Utilities, NameLengths) {
    size_t n = 0;
    EXPECT_EQ(eOk, U::GetGlobalNameLength(0x2017, n));
    EXPECT_EQ(5u, n);
    EXPECT_EQ(eOk, U::GetGlobalNameLength(0x202017, n));
    EXPECT_EQ(3u, n);
    EXPECT_EQ(eOk, U::GetGlobalNameLength(0x2000, n));
    EXPECT_EQ(7u, n);
    EXPECT_EQ(eFailed, U::GetGlobalNameLength(TVU_FACTS_LENGTH_PAST_LAST_UNIT, n));
    EXPECT_EQ(7u, n);  // unchanged
    EXPECT_EQ(eOk, U::GetGlobalNameLength(eFixedPoint, n));
    EXPECT_EQ(11u, n);
    EXPECT_EQ(eFailed, U::GetGlobalNameLength(static_cast<NumberFormat>(6), n));
    EXPECT_EQ(0u, n);  // the format overload clears it
}

TEST(Utilities, NamesIntoBuffers) {
    wchar_t out[16];
    wmemset(out, L'#', 16);
    EXPECT_EQ(eFailed, U::GetGlobalName(0x2017, out, 4));
    EXPECT_EQ(L'#', out[0]);
    EXPECT_EQ(eFailed, U::GetGlobalName(0x2017, nullptr, 16));
    EXPECT_EQ(eOk, U::GetGlobalName(0x2017, out, 5));
    EXPECT_EQ(std::wstring(L"Foot"), out);

    // The successful call above wrote Foot into the buffer, so the markers are laid again before
    // the next refusal is checked.
    wmemset(out, L'#', 16);
    // General has 7 characters and no room for its null in a buffer of 7. It must be refused
    // whole, and 8 is the smallest size that works.
    EXPECT_EQ(eFailed, U::GetGlobalName(eGeneral, out, 7));
    EXPECT_EQ(L'#', out[0]);
    EXPECT_EQ(eOk, U::GetGlobalName(eGeneral, out, 8));
    EXPECT_EQ(std::wstring(L"General"), out);
    EXPECT_EQ(eFailed, U::GetGlobalName(static_cast<NumberFormat>(6), out, 16));
    EXPECT_EQ(eFailed, U::GetGlobalName(eGeneral, nullptr, 16));
}

// A miss returns eFailed and keeps the caller's value. The code -5 belongs to no group, so any
// write by a failed call would show.
TEST(Utilities, LookupsByName) {
    teGroup g = static_cast<teGroup>(-5);
    EXPECT_EQ(eOk, U::GetUnitGroup(L"Length", g));
    EXPECT_EQ(0x2000, g);
    g = static_cast<teGroup>(-5);
    const wchar_t* misses[] = {L"", nullptr, L"Lengths", L"length"};
    for (const wchar_t* name : misses) {
        EXPECT_EQ(eFailed, U::GetUnitGroup(name, g));
        EXPECT_EQ(-5, g);
    }
    teType t = static_cast<teType>(0);
    EXPECT_EQ(eOk, U::GetUnitType(L"Quart", t));
    // Quart is an alias, and it yields the code it shares with Quart_US_fluid.
    EXPECT_EQ(0x400C, t);
    EXPECT_EQ(eFailed, U::GetUnitType(L"ft", t));
    UnitSymbol s = eNoUnitSymbol;
    EXPECT_EQ(eOk, U::GetUnitSymbol(L"ft", s));
    EXPECT_EQ(0x202017, s);
    EXPECT_EQ(eFailed, U::GetUnitSymbol(L"", s));
    NumberFormat f = eNumber;
    EXPECT_EQ(eOk, U::GetNumericFormat(L"Exponential", f));
    EXPECT_EQ(eExponential, f);
    // The lookup before this changed f, so it is set back to eNumber to show that neither failing
    // call writes to it.
    f = eNumber;
    EXPECT_EQ(eFailed, U::GetNumericFormat(L"EXPONENTIAL", f));
    EXPECT_EQ(eFailed, U::GetNumericFormat(nullptr, f));
    EXPECT_EQ(eNumber, f);
}

// IsGroup and IsUnit look at the shape of a code, not the catalogue: a group past the last still
// counts as a group, and 0x5 counts as a unit although its group bits are zero. IsUnitSymbol is
// stricter and refuses 0x402017, since Foot has no fourth symbol.
TEST(Utilities, Classification) {
    EXPECT_TRUE(U::IsGroup(0x2000));
    EXPECT_TRUE(U::IsGroup(TVU_FACTS_PAST_LAST_GROUP));
    EXPECT_FALSE(U::IsGroup(0));
    EXPECT_FALSE(U::IsGroup(0x2001));
    EXPECT_FALSE(U::IsGroup(0x102000));
    EXPECT_TRUE(U::IsUnit(0x2001));
    EXPECT_TRUE(U::IsUnit(0x5));
    EXPECT_FALSE(U::IsUnit(0x2000));
    EXPECT_FALSE(U::IsUnit(0x102001));
    EXPECT_TRUE(U::IsUnitSymbol(0x102017));
    EXPECT_FALSE(U::IsUnitSymbol(0x2017));
    EXPECT_FALSE(U::IsUnitSymbol(0x402017));
    EXPECT_FALSE(U::IsUnitSymbol(static_cast<int>(0x10102017u)));
}

// The group of a unit is its code with the low twelve bits cleared, so 0x2017 gives 0x2000. A
// symbol code is refused before anything is written, but 0x5 gives group 0, which is stored first
// and then reported as a failure. Callers must go by the return value, not by whether the output
// changed.
TEST(Utilities, Derivation) {
    teGroup g = static_cast<teGroup>(-5);
    EXPECT_EQ(eOk, U::GetUnitGroup(static_cast<teType>(0x2017), g));
    EXPECT_EQ(0x2000, g);
    g = static_cast<teGroup>(-5);
    EXPECT_EQ(eFailed, U::GetUnitGroup(static_cast<teType>(0x102017), g));
    EXPECT_EQ(-5, g);
    EXPECT_EQ(eOk, U::GetUnitGroup(static_cast<teType>(0x99001), g));
    EXPECT_EQ(0x99000, g);  // bit fields only
    EXPECT_EQ(eFailed, U::GetUnitGroup(static_cast<teType>(0x5), g));
    EXPECT_EQ(0, g);  // written, then refused

    // Going from symbol to unit drops the symbol number, so 0x202017 gives 0x2017. The symbol must
    // exist, though: 0x402017 would reduce to the same unit but is refused, and t stays at -5.
    teType t = static_cast<teType>(-5);
    EXPECT_EQ(eOk, U::GetUnitType(static_cast<UnitSymbol>(0x202017), t));
    EXPECT_EQ(0x2017, t);
    t = static_cast<teType>(-5);
    EXPECT_EQ(eFailed, U::GetUnitType(static_cast<UnitSymbol>(0x2017), t));
    EXPECT_EQ(eFailed, U::GetUnitType(static_cast<UnitSymbol>(0x402017), t));
    EXPECT_EQ(-5, t);
}

}  // namespace
