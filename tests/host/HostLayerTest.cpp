// The host layer, C++ and C side by side: every unit's SI value and factor,
// the SI unit of every group, the strict answers, every note and alias, the
// display symbol of every unit, and the resolver's table.
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "CatalogueFacts.h"
#include "TestSupport.h"

namespace {

using namespace tivolen::platform::core::units;
using support::Bits;
using support::Hex;

// Uses the list calls' two-step protocol: a null buffer with capacity 0 returns the count, then a
// second call fills a vector of exactly that size. The lists are all or nothing, so a smaller
// buffer would receive no codes. It suits calls without a group argument; tvu_units needs one, so
// its callers repeat the two steps by hand.
std::vector<int> Codes(size_t (*list)(int*, size_t)) {
    std::vector<int> codes(list(nullptr, 0));
    list(codes.data(), codes.size());
    return codes;
}

// Walks the groups in the order tvu_groups lists them and appends the members of each, so units of
// one group stay together. The sweeps below take their units from here and therefore cover new
// catalogue entries without being edited.
std::vector<int> AllUnits() {
    std::vector<int> units;
    for (int group : Codes(&tvu_groups)) {
        std::vector<int> members(tvu_units(group, nullptr, 0));
        tvu_units(group, members.data(), members.size());
        units.insert(units.end(), members.begin(), members.end());
    }
    return units;
}

// The status is ignored and the buffer starts as an empty string, so a call that writes nothing
// yields empty text. Most callers use the result to label failures, but the alias and resolver
// tests use it as data, so a name must fit in 128 bytes with its terminator.
std::string Name(int code) {
    char name[128] = "";
    tvu_name(code, name, sizeof name, nullptr);
    return name;
}

// ---------------------------------------------------------------------------
// SI values and factors

TEST(HostSi, EveryUnitAgreesWithItsConverterAndTheConversions) {
    for (int unit : AllUnits()) {
        // Adds the unit's name to every failure reported in this pass of the loop, since the codes
        // alone say little.
        SCOPED_TRACE(Name(unit));
        double factor = 0.0, offset = 0.0;
        ASSERT_EQ(UnitsHost::GetUnitFactor(unit, factor, offset), eOk);
        double expectedFactor = 0.0, expectedOffset = 0.0;
        ASSERT_TRUE(support::ReadFactor(unit, expectedFactor, expectedOffset));
        // The comparisons go through Bits because the promise is equality bit for bit; a plain ==
        // would let -0.0 pass for 0.0.
        EXPECT_EQ(Bits(factor), Bits(expectedFactor));
        EXPECT_EQ(Bits(offset), Bits(expectedOffset));
        double cFactor = 0.0, cOffset = 0.0;
        ASSERT_EQ(tvu_unit_factor(unit, &cFactor, &cOffset), TVU_OK);
        EXPECT_EQ(Bits(cFactor), Bits(factor));
        EXPECT_EQ(Bits(cOffset), Bits(offset));

        // The last value lies near the top of the double range: a factor above about 1.8e8 takes
        // it to infinity. The check still holds then, because the expected expression overflows in
        // the same way.
        for (double value : {1.0, -40.0, 12.5, 1e300}) {
            double si = 0.0, cSi = 0.0;
            ASSERT_EQ(UnitsHost::ToSi(value, unit, si), eOk);
            ASSERT_EQ(tvu_to_si(value, unit, &cSi), TVU_OK);
            // Pins the arithmetic as well as the result: multiply first, then add the offset. A
            // fused multiply-add in the library would round once instead of twice and could change
            // the last bit.
            EXPECT_EQ(Bits(si), Bits(value * factor + offset)) << value;
            EXPECT_EQ(Bits(cSi), Bits(si));
            double back = 0.0, cBack = 0.0;
            ASSERT_EQ(UnitsHost::FromSi(si, unit, back), eOk);
            ASSERT_EQ(tvu_from_si(si, unit, &cBack), TVU_OK);
            // The way back must subtract and then divide; multiplying by a reciprocal rounds
            // differently. The result is compared with this formula and not with the starting
            // value, because a round trip may miss it: 12.5 in unit 0x2003 comes back as
            // 12.499999999999998.
            EXPECT_EQ(Bits(back), Bits((si - offset) / factor));
            EXPECT_EQ(Bits(cBack), Bits(back));
        }
    }
}

// FromSi(ToSi(v, a), b) is the conversion itself, bit for bit.
TEST(HostSi, ToSiThenFromSiIsConvert) {
    // Each pair is source, then target, and the two always differ: for equal units a conversion
    // passes the value through, while the trip through SI may change its last bit. The temperature
    // pairs bring offsets into play, in both directions between 0x2A002 and 0x2A003.
    const int pairs[][2] = {{0x2017, 0x2001},   {0x2A003, 0x2A002}, {0x2A002, 0x2A003},
                            {0x21012, 0x21008}, {0x13004, 0x13010}, {0x4016, 0x400E},
                            {0x2A004, 0x2A003}, {0x8002, 0x8001}};
    for (const auto& pair : pairs) {
        // -459.67 is absolute zero in Fahrenheit, so for 0x2A003 the product and the offset nearly
        // cancel. A different order of operations would show most clearly there.
        for (double value : {0.0, 1.0, 98.6, -459.67, 1234.5678}) {
            double si = 0.0, through = 0.0, direct = 0.0;
            ASSERT_EQ(UnitsHost::ToSi(value, pair[0], si), eOk);
            ASSERT_EQ(UnitsHost::FromSi(si, pair[1], through), eOk);
            // The C++ call takes the output before the target unit; tvu_convert takes the target
            // first and the output last.
            ASSERT_EQ(UnitsConverter::Convert(value, pair[0], direct, pair[1]), eOk);
            EXPECT_EQ(Bits(through), Bits(direct)) << Hex(pair[0]) << " " << value;
        }
    }
}

TEST(HostSi, KnownValues) {
    struct Row {
        int unit;
        double value;
        double si;
    };
    // These results are written out as literals. The sweep above computes its expectations from
    // the factors it reads, so it cannot tell when a factor and its expectation change together;
    // these rows can.
    const Row rows[] = {
        {0x2017, 12.0, 3.6576000000000004},    // Foot
        {0x202017, 12.0, 3.6576000000000004},  // ft, a symbol code
        {0x2A002, 0.0, 273.15},                // DegreeCelsius
        {0x2A001, 300.0, 300.0},               // DegreeKelvin
        {0x21012, 1.0, 6894.7572931683608},    // PoundPerSquareInch
        {0x1001, 7.0, 7.0},                    // Unitless
    };
    for (const Row& row : rows) {
        // No row expects -1, so an output that was never written cannot pass for a result.
        double si = -1.0;
        EXPECT_EQ(tvu_to_si(row.value, row.unit, &si), TVU_OK) << Hex(row.unit);
        EXPECT_EQ(Bits(si), Bits(row.si)) << Hex(row.unit);
    }
}

TEST(HostSi, Failures) {
    // Besides 0 and -1 the list holds a group code where a unit is wanted, the code just past the
    // last length unit, a code in a group that does not exist, and the largest 32-bit int.
    for (int code : {0, -1, 0x2000, TVU_FACTS_LENGTH_PAST_LAST_UNIT,
                     (TVU_FACTS_PAST_LAST_GROUP + 1), 0x7FFFFFFF}) {
        // The outputs start at -1 because the calls differ on failure: ToSi and FromSi overwrite
        // the output with 0.0, while tvu_unit_factor leaves both of its outputs alone. Starting at
        // 0 would hide that difference.
        double si = -1.0, value = -1.0, factor = -1.0, offset = -1.0;
        EXPECT_EQ(UnitsHost::ToSi(1.0, code, si), eIncompatibleUnits) << Hex(code);
        EXPECT_EQ(si, 0.0);
        EXPECT_EQ(UnitsHost::FromSi(1.0, code, value), eIncompatibleUnits);
        EXPECT_EQ(value, 0.0);
        EXPECT_EQ(tvu_unit_factor(code, &factor, &offset), TVU_INCOMPATIBLE_UNITS);
        EXPECT_EQ(factor, -1.0);
        EXPECT_EQ(offset, -1.0);
    }
    double out = 0.0;
    EXPECT_EQ(tvu_to_si(1.0, 0x2017, nullptr), TVU_FAILED);
    EXPECT_EQ(tvu_from_si(1.0, 0x2017, nullptr), TVU_FAILED);
    // Factor and offset are both required. A caller who wants only one must still pass a place for
    // the other, even though the unit itself is valid.
    EXPECT_EQ(tvu_unit_factor(0x2017, &out, nullptr), TVU_FAILED);
    EXPECT_EQ(tvu_unit_factor(0x2017, nullptr, &out), TVU_FAILED);
    EXPECT_EQ(tvu_si_unit(0x2000, nullptr), TVU_FAILED);
}

TEST(HostSi, SiUnitOfEveryGroup) {
    struct Row {
        int group;
        int unit;  // 0: the group has none
    };
    // Fixed answers for groups where the choice matters. Several units may have factor 1, such as
    // Joule and NewtonMeter, and the first one listed wins, so reordering a group's units can
    // change its SI unit.
    const Row known[] = {
        {0x1000, 0x1001},    // Unitless
        {0x2000, 0x2001},    // Meter
        {0x5000, 0x5001},    // Kilogram
        {0x13000, 0x13001},  // Joule, not NewtonMeter
        {0x21000, 0x2100E},  // Pascal, not NewtonPerSquareMeter
        {0x2A000, 0x2A001},  // DegreeKelvin
        {0x2D000, 0x2D001},  // NewtonMeter_Torque
        {0xA000, 0},         // AreaDensity (grams)
        {0xB000, 0},         // Concentration
        {0x2F000, 0},        // KinematicViscosity (stokes)
    };
    for (const Row& row : known) {
        // The -1 must survive when a group has no SI unit: the failing call leaves its output
        // untouched.
        int unit = -1;
        const int answer = tvu_si_unit(row.group, &unit);
        if (row.unit == 0) {
            EXPECT_EQ(answer, TVU_FAILED) << Name(row.group);
            EXPECT_EQ(unit, -1);
        } else {
            EXPECT_EQ(answer, TVU_OK) << Name(row.group);
            EXPECT_EQ(unit, row.unit) << Name(row.group);
        }
    }
    // Every group: the unit answered is its first unit of factor 1 and offset
    // 0; a group without an answer has no such unit.
    for (int group : Codes(&tvu_groups)) {
        std::vector<int> members(tvu_units(group, nullptr, 0));
        tvu_units(group, members.data(), members.size());
        // 0 stands for no match, which works because 0 is not a unit code.
        int first = 0;
        for (int unit : members) {
            double factor = 0.0, offset = 0.0;
            ASSERT_TRUE(support::ReadFactor(unit, factor, offset));
            // The exact comparison is intended, since a factor off by one bit is not the SI unit.
            // The offset matters too: Celsius has factor 1, but its offset of 273.15 rules it out
            // and leaves Kelvin.
            if (factor == 1.0 && offset == 0.0) {
                first = unit;
                break;
            }
        }
        int unit = 0;
        EXPECT_EQ(UnitsHost::GetSiUnit(group, unit), first != 0 ? eOk : eFailed) << Name(group);
        if (first != 0) {
            EXPECT_EQ(unit, first) << Name(group);
        }
    }
    // 0x2001 is a unit, and 0x10002000 is the Length group with a high bit set. A lookup that
    // masked the code before searching would wrongly accept the latter.
    for (int notGroup : {0, 0x2001, TVU_FACTS_PAST_LAST_GROUP, 0x10002000, -1}) {
        int unit = -1;
        EXPECT_EQ(UnitsHost::GetSiUnit(notGroup, unit), eFailed) << Hex(notGroup);
        EXPECT_EQ(unit, -1);
    }
}

// ---------------------------------------------------------------------------
// Strict conversion

TEST(HostStrict, Answers) {
    struct Row {
        const char* what;
        int from;
        int to;
        int strict;   // tvu_convert_strict
        int relaxed;  // tvu_convert
    };
    // The rows fall into three kinds: equal dimensions in different groups, which only the strict
    // call refuses; one group, which both accept; and incompatible or unknown units, which both
    // refuse. Unitless is no exception: the plain call converts it to Meter or Radian, and the
    // strict call does not.
    const Row rows[] = {
        {"torque to energy", 0x2D001, 0x13014, TVU_DIFFERENT_GROUPS, TVU_OK},
        {"energy to torque", 0x13001, 0x2D004, TVU_DIFFERENT_GROUPS, TVU_OK},
        {"angle to storage (both dimensionless)", 0x8001, 0x29001, TVU_DIFFERENT_GROUPS, TVU_OK},
        {"frequency to bit rate", 0x19001, 0x10002, TVU_DIFFERENT_GROUPS, TVU_OK},
        {"Unitless to Meter", 0x1001, 0x2001, TVU_DIFFERENT_GROUPS, TVU_OK},
        {"Meter to Unitless", 0x2001, 0x1001, TVU_DIFFERENT_GROUPS, TVU_OK},
        {"Unitless to Radian", 0x1001, 0x8001, TVU_DIFFERENT_GROUPS, TVU_OK},
        {"Foot to Meter", 0x2017, 0x2001, TVU_OK, TVU_OK},
        {"ft (symbol) to Meter", 0x202017, 0x2001, TVU_OK, TVU_OK},
        {"Celsius to Fahrenheit", 0x2A002, 0x2A003, TVU_OK, TVU_OK},
        {"Unitless to Unitless", 0x1001, 0x1001, TVU_OK, TVU_OK},
        {"Foot to Second", 0x2017, 0x2C001, TVU_INCOMPATIBLE_UNITS, TVU_INCOMPATIBLE_UNITS},
        {"unknown to Meter", TVU_FACTS_LENGTH_PAST_LAST_UNIT, 0x2001, TVU_INCOMPATIBLE_UNITS,
         TVU_INCOMPATIBLE_UNITS},
        {"Meter to unknown group", 0x2001, (TVU_FACTS_PAST_LAST_GROUP + 1), TVU_INCOMPATIBLE_UNITS,
         TVU_INCOMPATIBLE_UNITS},
    };
    for (const Row& row : rows) {
        double strict = -1.0, relaxed = -1.0, cpp = -1.0;
        EXPECT_EQ(tvu_convert_strict(12.5, row.from, row.to, &strict), row.strict) << row.what;
        // The C++ result is compared with the C constants, so the two sets of result codes must
        // keep the same numeric values.
        EXPECT_EQ(UnitsHost::ConvertStrict(12.5, row.from, cpp, row.to), row.strict) << row.what;
        EXPECT_EQ(tvu_convert(12.5, row.from, row.to, &relaxed), row.relaxed) << row.what;
        if (row.strict == TVU_OK) {
            // When the strict call accepts a pair, it must give exactly the plain conversion;
            // strictness decides whether to convert, not how.
            EXPECT_EQ(Bits(strict), Bits(relaxed)) << row.what;
        } else {
            // A refusal overwrites the -1.0 with 0.0, so callers have to look at the status and
            // not at the value.
            EXPECT_EQ(strict, 0.0) << row.what;
        }
        // Holds for refused rows as well, where both interfaces must have written 0.0.
        EXPECT_EQ(Bits(cpp), Bits(strict)) << row.what;
    }
    EXPECT_EQ(tvu_convert_strict(1.0, 0x2017, 0x2001, nullptr), TVU_FAILED);
}

// ---------------------------------------------------------------------------
// Notes, aliases and display symbols

TEST(HostNotes, EveryNoteThroughBothInterfaces) {
    size_t withNotes = 0;
    for (int unit : AllUnits()) {
        // Null is kept for codes that are not units. A unit without a note gives an empty string,
        // so the strlen below has a valid pointer.
        const char* note = UnitsHost::GetUnitNote(unit);
        ASSERT_NE(note, nullptr) << Name(unit);
        size_t needed = 0;
        // A size query counts as a failure although it fills in the size. The size includes the
        // terminator, so an empty note needs 1.
        ASSERT_EQ(tvu_unit_note(unit, nullptr, 0, &needed), TVU_FAILED);
        ASSERT_EQ(needed, strlen(note) + 1) << Name(unit);
        // The string has room for the terminator as part of its length, so its last character ends
        // up as a NUL. That is why the comparison below uses c_str() and not the string itself.
        std::string text(needed, '\0');
        ASSERT_EQ(tvu_unit_note(unit, &text[0], needed, nullptr), TVU_OK);
        EXPECT_STREQ(text.c_str(), note) << Name(unit);
        // A symbol code reaches its unit's note.
        EXPECT_STREQ(UnitsHost::GetUnitNote(MakeSymbolCode(unit, 1)), note);
        // Above 1 means there is text besides the terminator. Only these notes are tried with a
        // buffer one byte short, which must fail and not cut the text off.
        if (needed > 1) {
            ++withNotes;
            EXPECT_EQ(tvu_unit_note(unit, &text[0], needed - 1, nullptr), TVU_FAILED);
        }
    }
    // A lower bound, so notes can be added freely, while a catalogue whose notes all came back
    // empty would not slip through the loop.
    EXPECT_GT(withNotes, 40u);
}

TEST(HostNotes, TrapsTheCatalogueWarnsOf) {
    struct Row {
        int unit;
        const char* says;
    };
    // Each row names a fragment the note must contain, so a note may be reworded as long as the
    // fragment stays.
    const Row rows[] = {
        {0x21003, "label"},              // Bar_Gauge
        {0x21002, "label"},              // Bar_Absolute
        {0x21010, "14.7 psia"},          // PoundPerSqInch_Gauge
        {0x2100F, "14.7 psia"},          // PoundPerSqInch_Atmosphere
        {0x21009, "mksi"},               // KilopoundPerSquareInch
        {0x11006, "Pound_Avoirdupois"},  // PoundPerGallon
        {0x11008, "Pound_Avoirdupois"},  // PoundPerCubicFoot
        {0x11009, "Pound_Avoirdupois"},  // PoundPerCubicInch
        {0x15007, "Pound_Avoirdupois"},  // PoundPerSecond
        {0x15008, "Pound_Avoirdupois"},  // PoundPerMinute
        {0x15009, "Pound_Avoirdupois"},  // PoundPerHour
        {0x2E004, "Pound_Avoirdupois"},  // PoundMassPerFootSecond
        {0x2E005, "Pound_Avoirdupois"},  // PoundsMassPerFootHour
        {0x5016, "500 g"},               // Pound
        {0xC001, "10⁻⁶"},                // PartPerMillion
        {0x13003, "4184 J"},             // Kilocalorie
        {0x13023, "105506000 J"},        // Therm_EC
        {0x502A, "CODATA 2018"},         // Kilodalton
        {0x203C, "6.0959894 m"},         // Rope
    };
    for (const Row& row : rows) {
        const char* note = UnitsHost::GetUnitNote(row.unit);
        // This has to stop the test, because strstr must not be given a null pointer.
        ASSERT_NE(note, nullptr) << Hex(row.unit);
        EXPECT_NE(strstr(note, row.says), nullptr) << Name(row.unit) << ": " << note;
    }
    EXPECT_STREQ(UnitsHost::GetUnitNote(0x2001), "");  // Meter has none
}

TEST(HostNotes, CodesWithoutAUnit) {
    for (int code :
         {0, -1, 0x2000, TVU_FACTS_LENGTH_PAST_LAST_UNIT, (TVU_FACTS_PAST_LAST_GROUP + 1)}) {
        EXPECT_EQ(UnitsHost::GetUnitNote(code), nullptr) << Hex(code);
        // The "x" shows that a failed call leaves the buffer alone.
        char buffer[8] = "x";
        size_t needed = 99;
        EXPECT_EQ(tvu_unit_note(code, buffer, sizeof buffer, &needed), TVU_FAILED);
        // The size tells two failures apart: 0 means the code has no text, while a buffer that is
        // too small gets the size it needs.
        EXPECT_EQ(needed, 0u);
        EXPECT_STREQ(buffer, "x");
        // The C++ call signals failure by returning 0; the C call returns a status and leaves its
        // output at -1.
        EXPECT_EQ(UnitsHost::GetPreferredSymbol(code), 0);
        int symbol = -1;
        EXPECT_EQ(tvu_preferred_symbol(code, &symbol), TVU_FAILED);
        EXPECT_EQ(symbol, -1);
        EXPECT_EQ(tvu_unit_text(code, buffer, sizeof buffer, &needed), TVU_FAILED);
        EXPECT_EQ(UnitsHost::GetAlias(code), nullptr);
    }
}

TEST(HostAliases, ListedAndLookedUp) {
    const std::vector<int> aliased = Codes(&tvu_aliased_units);
    // The list's length is checked against the C++ count and against the constant in the test
    // support, so adding an alias means updating that constant.
    ASSERT_EQ(aliased.size(), UnitsHost::GetAliasedUnits(nullptr));
    ASSERT_EQ(aliased.size(), support::kAliasCount);
    for (int unit : aliased) {
        char alias[64];
        size_t needed = 0;
        ASSERT_EQ(tvu_alias(unit, alias, sizeof alias, &needed), TVU_OK) << Name(unit);
        EXPECT_EQ(needed, strlen(alias) + 1);
        int code = 0;
        // Looks the alias up as if it were a name: it must lead back to the unit it was listed
        // for, so two units cannot share an alias.
        EXPECT_EQ(tvu_unit_code(alias, &code), TVU_OK) << alias;
        EXPECT_EQ(code, unit) << alias;
        EXPECT_NE(Name(unit), alias);
        EXPECT_EQ(support::Narrow(UnitsHost::GetAlias(unit)), alias);
    }
    char alias[64];
    size_t needed = 99;
    EXPECT_EQ(tvu_alias(0x2001, alias, sizeof alias, &needed), TVU_FAILED);  // Meter: none
    EXPECT_EQ(needed, 0u);
    int one = 0;
    // With room for one, the call still returns the full count but writes nothing, so a caller can
    // see from the return value that the buffer was too short.
    EXPECT_EQ(tvu_aliased_units(&one, 1), aliased.size());
    EXPECT_EQ(one, 0);  // all or nothing
}

TEST(HostDisplay, PreferredSymbols) {
    struct Row {
        int unit;
        const char* text;
    };
    const Row rows[] = {
        {0x2001, "m"},   {0x2017, "ft"},  {0x2016, "in"}, {0x21012, "psi"},
        {0x2A002, "°C"}, {0x2A003, "°F"}, {0x5001, "kg"},
    };
    for (const Row& row : rows) {
        char text[32] = "";
        EXPECT_EQ(tvu_unit_text(row.unit, text, sizeof text, nullptr), TVU_OK);
        EXPECT_STREQ(text, row.text) << Name(row.unit);
    }
    // Every unit: a symbol of its own, written as the unit's usual symbol, and
    // a symbol other than the global name itself wherever one is spelt so.
    for (int unit : AllUnits()) {
        const int symbol = UnitsHost::GetPreferredSymbol(unit);
        ASSERT_TRUE(UnitsUtilities::IsUnitSymbol(symbol)) << Name(unit);
        // The symbol must belong to this unit, not merely share its text with a symbol of another.
        EXPECT_EQ(TypeCodeOf(symbol), unit);
        // Compares texts and not codes, because the preferred symbol need not be the first: for
        // Foot it is 0x202017, out of 0x102017, 0x202017 and 0x302017.
        const char* usual = UnitsText::GetSymbolTextUtf8(MakeSymbolCode(unit, 1));
        ASSERT_NE(usual, nullptr) << Name(unit);
        EXPECT_STREQ(UnitsText::GetSymbolTextUtf8(symbol), usual) << Name(unit);
        int cSymbol = 0;
        EXPECT_EQ(tvu_preferred_symbol(unit, &cSymbol), TVU_OK);
        EXPECT_EQ(cSymbol, symbol);
    }
}

// A host that writes a value with its unit's preferred text and reads it back
// gets the same quantity: every text reads as a unit of the unit's own group
// (one it equals exactly, or one of the candidates of a word several groups'
// units share), and a word that is no other unit's text nor catalogue word
// reads as the unit itself.
TEST(HostDisplay, EveryPreferredTextReadsBackAsItsUnit) {
    const std::vector<int> units = AllUnits();
    std::vector<std::wstring> texts;
    // The texts are gathered before the main loop because deciding whether one is shared needs the
    // whole list.
    for (int unit : units)
        texts.push_back(UnitsText::GetSymbolText(UnitsHost::GetPreferredSymbol(unit)));
    for (size_t i = 0; i < units.size(); ++i) {
        const int unit = units[i];
        SCOPED_TRACE(Name(unit));
        const UnitExpression parsed = UnitExpression::Parse(texts[i].c_str());
        std::vector<int> read;
        // A valid text gives the units that match it. Otherwise the one problem allowed is an
        // ambiguous word, such as ′ for feet and minutes, and its candidates are checked in place
        // of the matches.
        if (parsed.IsValid()) {
            read.resize(parsed.GetMatches(nullptr));
            parsed.GetMatches(read.data());
        } else {
            ASSERT_EQ(parsed.GetProblem(), UnitExpression::eAmbiguousWord);
            read.resize(parsed.GetCandidates(nullptr));
            parsed.GetCandidates(read.data());
        }
        // any_of is false for an empty list, so a text that reads as nothing fails here too.
        EXPECT_TRUE(std::any_of(read.begin(), read.end(),
                                [&](int u) { return GroupCodeOf(u) == GroupCodeOf(unit); }))
            << "read as " << Name(parsed.GetCatalogueUnit());
        // The count includes this unit's own entry, so only a count above 1 means another unit has
        // the same text.
        const bool shared = std::count(texts.begin(), texts.end(), texts[i]) > 1;
        ksv::IDesignPropertyUnits::teType named;
        UnitSymbol symbol;
        // True if the text is itself a unit name or a symbol in the catalogue; such a word may
        // belong to another unit.
        const bool word = UnitsUtilities::GetUnitType(texts[i].c_str(), named) == eOk ||
                          UnitsUtilities::GetUnitSymbol(texts[i].c_str(), symbol) == eOk;
        // The strict demand applies only to texts without a rival claim. A result of 0 names no
        // single unit, and the group check above has already covered it.
        if (!shared && !word && parsed.GetUnit() != 0) {
            EXPECT_EQ(parsed.GetUnit(), unit) << Name(parsed.GetUnit());
        }
    }
}

// ---------------------------------------------------------------------------
// The resolver

TEST(HostResolve, Table) {
    const int fold = TVU_RESOLVE_IGNORE_CASE;
    const int expression = TVU_RESOLVE_IGNORE_CASE | TVU_RESOLVE_EXPRESSIONS;
    // One row holds the text, the options, the expected status and what must be listed. The code
    // is compared only on success; for other answers it must stay untouched.
    struct Row {
        const char* text;
        int options;
        int answer;
        int code;                 // on TVU_OK
        std::vector<int> listed;  // the candidates
    };
    // A success lists its own code as the single candidate, so the count is 1 and not 0. The rows
    // also fix the order of attempts: with case ignored, "mm" is found exactly and gives the
    // symbol 0x20200E, while "MM" has no exact match and fits both 0x2008 and 0x200E.
    const Row rows[] = {
        {"Foot", 0, TVU_OK, 0x2017, {0x2017}},
        {"ft", 0, TVU_OK, 0x202017, {0x202017}},
        {"Quart", 0, TVU_OK, 0x400C, {0x400C}},  // an alias
        {"DegF", 0, TVU_OK, 0x32A003, {0x32A003}},
        {"Length", 0, TVU_FAILED, 0, {}},  // groups only when asked
        {"Length", TVU_RESOLVE_GROUPS, TVU_OK, 0x2000, {0x2000}},
        {"foot", 0, TVU_OK, 0x2017, {0x2017}},  // a word of the vocabulary
        {"FOOT", 0, TVU_FAILED, 0, {}},
        {"FOOT", fold, TVU_OK, 0x2017, {0x2017}},
        {"FT", fold, TVU_FAILED, 0, {}},        // never a short symbol in another case
        {"t", fold, TVU_OK, 0x5009, {0x5009}},  // the tonne, never T (tesla)
        {"degf", fold, TVU_OK, 0x32A003, {0x32A003}},
        {"length", fold | TVU_RESOLVE_GROUPS, TVU_OK, 0x2000, {0x2000}},
        {"MM", fold, TVU_AMBIGUOUS, 0, {0x2008, 0x200E}},  // decided: Mm or mm
        {"mm", fold, TVU_OK, 0x20200E, {0x20200E}},        // exact first
        {"furlongs", fold, TVU_FAILED, 0, {}},
        {"", fold, TVU_FAILED, 0, {}},
        {"Foot ", fold, TVU_FAILED, 0, {}},
        {"\xC3\x28", fold, TVU_FAILED, 0, {}},  // malformed UTF-8
        // Expressions, last: one group's equal units are one answer.
        {"kN/m^2", fold, TVU_FAILED, 0, {}},
        {"kN/m^2", expression, TVU_OK, 0x21008, {0x21008}},  // Kilopascal
        {"\xC2\xB0"
         "F",
         expression,
         TVU_OK,
         0x2A003,
         {0x2A003}},  // °F
        {"N*m", expression, TVU_AMBIGUOUS, 0, {0x13001, 0x13014, 0x2D001}},
        // A display text several units share, as the whole text: all of them.
        {"\xE3\x8F\x8B", expression, TVU_AMBIGUOUS, 0, {0x1D002, 0x1D003, 0x1D004, 0x1D005}},
        {"\xE2\x80\xB2",
         expression,
         TVU_AMBIGUOUS,
         0,  // ′: feet, arc and time minutes
         {0x2017, 0x2018, 0x2019, 0x201A, 0x201B, 0x201C, 0x8008, 0x2C016}},
        {"\xE3\x8F\x8B/s", expression, TVU_FAILED, 0, {}},
        {"furlong/fortnight", expression, TVU_FAILED, 0, {}},
        {"ft", expression, TVU_OK, 0x202017, {0x202017}},  // names still first
        {"FOOT", expression, TVU_OK, 0x2017, {0x2017}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        int code = -1;
        // Room for 16, twice the longest list in the table. A list longer than the buffer would
        // not be written at all.
        int candidates[16] = {0};
        size_t count = 99;
        EXPECT_EQ(tvu_resolve(row.text, row.options, &code, candidates, 16, &count), row.answer);
        EXPECT_EQ(code, row.answer == TVU_OK ? row.code : -1);
        // Must stop the test on a mismatch, because the next line reads count entries from the
        // array.
        ASSERT_EQ(count, row.listed.size());
        EXPECT_EQ(std::vector<int>(candidates, candidates + count), row.listed);

        const std::wstring wide(row.text, row.text + strlen(row.text));
        int cppCode = -1;
        size_t cppCount = 99;
        // The C++ call answers the same (for ASCII, widened byte by byte).
        const bool ascii = std::all_of(row.text, row.text + strlen(row.text),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        // Widening byte by byte is right only below 0x80; the bytes of a multi-byte UTF-8
        // character would each become a wrong wide character. Those rows are left to the C call,
        // and the next test passes such texts as wide literals.
        if (ascii) {
            // Passes no candidate buffer, and the count must still equal the one the C call gave.
            EXPECT_EQ(UnitsHost::Resolve(wide.c_str(), row.options, cppCode, nullptr, 0, cppCount),
                      row.answer);
            EXPECT_EQ(cppCode, code);
            EXPECT_EQ(cppCount, count);
        }
    }
}

// The C++ call on wide display texts several units share answers as the C one.
TEST(HostResolve, SharedDisplayTextsInCpp) {
    // The wide counterparts of two table rows that the ASCII check skips, with the number of units
    // sharing each text.
    const struct {
        const wchar_t* text;
        size_t candidates;
    } rows[] = {{L"\u33CB", 4}, {L"\u2032", 8}};
    for (const auto& row : rows) {
        int code = -1;
        int candidates[16] = {0};
        size_t count = 0;
        EXPECT_EQ(UnitsHost::Resolve(row.text,
                                     UnitsHost::kResolveIgnoreCase | UnitsHost::kResolveExpressions,
                                     code, candidates, 16, count),
                  eAmbiguous);
        EXPECT_EQ(code, -1);
        EXPECT_EQ(count, row.candidates);
    }
    // Room for exactly the four candidates: a buffer that just fits is filled, and the order is
    // that of the codes.
    int candidates[4] = {0};
    int code = -1;
    size_t count = 0;
    UnitsHost::Resolve(L"\u33CB", UnitsHost::kResolveExpressions, code, candidates, 4, count);
    EXPECT_EQ(std::vector<int>(candidates, candidates + 4),
              (std::vector<int>{0x1D002, 0x1D003, 0x1D004, 0x1D005}));
}

TEST(HostResolve, ShortCandidateListAndNulls) {
    int code = -1;
    // One place for two candidates. The call still answers ambiguous and counts 2, but the -1
    // stays.
    int candidates[1] = {-1};
    size_t count = 0;
    EXPECT_EQ(tvu_resolve("MM", TVU_RESOLVE_IGNORE_CASE, &code, candidates, 1, &count),
              TVU_AMBIGUOUS);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(candidates[0], -1);  // all or nothing
    // The candidate buffer and the count may both be null; the text and the code output may not,
    // as the next calls show.
    EXPECT_EQ(tvu_resolve("MM", TVU_RESOLVE_IGNORE_CASE, &code, nullptr, 0, nullptr),
              TVU_AMBIGUOUS);
    EXPECT_EQ(tvu_resolve(nullptr, TVU_RESOLVE_IGNORE_CASE, &code, nullptr, 0, &count), TVU_FAILED);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(tvu_resolve("Foot", 0, nullptr, nullptr, 0, &count), TVU_FAILED);
    // The code has kept its -1 through the calls so far, ambiguous and failed alike.
    EXPECT_EQ(code, -1);
    size_t cppCount = 9;
    EXPECT_EQ(UnitsHost::Resolve(nullptr, 0, code, nullptr, 0, cppCount), eFailed);
    EXPECT_EQ(cppCount, 0u);
    // A text of 1048576 characters has to end in a plain failure.
    const std::string huge(1 << 20, 'M');
    EXPECT_EQ(tvu_resolve(huge.c_str(), TVU_RESOLVE_IGNORE_CASE, &code, nullptr, 0, &count),
              TVU_FAILED);
}

// Every name of the catalogue resolves exactly to its own code.
TEST(HostResolve, EveryNameResolvesToItself) {
    for (int unit : AllUnits()) {
        int code = 0;
        size_t count = 0;
        EXPECT_EQ(tvu_resolve(Name(unit).c_str(), 0, &code, nullptr, 0, &count), TVU_OK);
        EXPECT_EQ(code, unit) << Name(unit);
        std::vector<int> symbols(tvu_symbols(unit, nullptr, 0));
        tvu_symbols(unit, symbols.data(), symbols.size());
        for (int symbol : symbols) {
            // A symbol decided as ambiguous in practice ("ton", "lb") is refused as such.
            size_t noted = 0;
            // Asks only for the size, so the failed status is expected; a size above 1 means the
            // word has a note. Such words must be answered as ambiguous, and the continue skips
            // the checks for symbols that resolve.
            if (tvu_word_note(Name(symbol).c_str(), nullptr, 0, &noted) == TVU_FAILED &&
                noted > 1) {
                EXPECT_EQ(tvu_resolve(Name(symbol).c_str(), 0, &code, nullptr, 0, &count),
                          TVU_AMBIGUOUS);
                continue;
            }
            ASSERT_EQ(tvu_resolve(Name(symbol).c_str(), 0, &code, nullptr, 0, &count), TVU_OK);
            // A symbol spelt as a unit name resolves to that unit; any other to itself.
            int asUnit = 0;
            // Unit names come before symbols: when a symbol is spelt like a unit name, the answer
            // is the unit's code and not the symbol's, so callers must be ready for either kind.
            if (tvu_unit_code(Name(symbol).c_str(), &asUnit) == TVU_OK) {
                EXPECT_EQ(code, asUnit) << Name(symbol);
            } else {
                EXPECT_EQ(code, symbol) << Name(symbol);
            }
        }
    }
}

}  // namespace
