// The tables computed at build time hold what the run-time definitions give:
// the direct table against every registry converter bit for bit, and the
// empty entry for every code outside the catalogue.
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <map>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include <tivolen/units/Units.h>

#include "CatalogueFacts.h"
#include "api/DirectTable.h"
#include "catalogue/Evaluated.h"
#include "core/ConverterAccess.h"
#include "names/NameTables.h"

namespace {

using namespace tivolen::platform::core::units;

uint64_t Bits(double value) {
    // Comparing bits rather than values tells 0.0 from -0.0 and catches a difference in the last
    // digit. The memcpy reads them without breaking the aliasing rules.
    uint64_t bits = 0;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::string Hex(int code) {
    char text[16];
    snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(code));
    return text;
}

TEST(DirectTable, EveryUnitHoldsItsRegistryConverterBitForBit) {
    const UnitsConfig* config = UnitsConfig::GetInstance();
    size_t compared = 0;
    // Groups and units are numbered from 1, while the table of counts starts at 0, hence the g -
    // 1. Group 2 with unit 0x17 makes the code 0x2017.
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        for (int u = 1; u <= catalogue::kGroupUnitCounts[g - 1]; ++u) {
            const int code = MakeTypeCode(MakeGroupCode(g), u);
            const UnitConverter* converter = config->FindConverter(code);
            ASSERT_NE(nullptr, converter) << Hex(code);
            const TableEntry& entry = EntryOf(code);
            // These defaults are what the table must hold for a converter that is neither of the
            // two plain classes: the kind kVirtual, with factor and offset zero.
            double factor = 0.0, offset = 0.0;
            EntryKind kind = kVirtual;
            // The exact class is compared, so a class derived from GenericConverter stays
            // kVirtual. The match is also what makes the static_cast below valid.
            if (typeid(*converter) == typeid(GenericConverter)) {
                kind = kGeneric;
                factor = ConverterAccess::Factor(static_cast<const GenericConverter&>(*converter));
            } else if (typeid(*converter) == typeid(LinearConverter)) {
                const LinearConverter& linear = static_cast<const LinearConverter&>(*converter);
                kind = kLinear;
                factor = ConverterAccess::Factor(linear);
                offset = ConverterAccess::Offset(linear);
            }
            EXPECT_EQ(kind, entry.Kind()) << Hex(code);
            EXPECT_EQ(Bits(factor), Bits(entry.factor)) << Hex(code);
            EXPECT_EQ(Bits(offset), Bits(OffsetOf(entry))) << Hex(code);
            // Must stop the test on failure, because the next line uses the tag id as an index.
            ASSERT_LT(entry.Tag(), static_cast<uint32_t>(catalogue::kEvaluatedTagCount));
            EXPECT_TRUE(TagEqual(catalogue::kEvaluatedTags[entry.Tag()], converter->GetDimTag()))
                << Hex(code);
            EXPECT_EQ(code == ksv::IDesignPropertyUnits::eUnitless,
                      (entry.key & kUnitlessKeyBit) != 0)
                << Hex(code);
            // A symbol code and high bits denote the same entry.
            EXPECT_EQ(&entry, &EntryOf(MakeSymbolCode(code, 1))) << Hex(code);
            // Sets the top four bits, so 0x2017 becomes 0xF0002017. The value is put together as
            // unsigned and cast at the end, since the constant does not fit a signed int.
            EXPECT_EQ(&entry, &EntryOf(static_cast<int>(0xF0000000u | static_cast<unsigned>(code))))
                << Hex(code);
            ++compared;
        }
    }
    // Shows that the loops really went through the whole catalogue; with too few groups or units
    // the checks above would pass unnoticed.
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_UNITS), compared);
}

// Equal tag ids exactly for equal tags, so that comparing ids is comparing tags.
TEST(DirectTable, TagIdsAreDistinctTags) {
    // As b starts after a, each pair is compared once and no tag with itself.
    for (int a = 0; a < catalogue::kEvaluatedTagCount; ++a) {
        for (int b = a + 1; b < catalogue::kEvaluatedTagCount; ++b)
            EXPECT_FALSE(TagEqual(catalogue::kEvaluatedTags[a], catalogue::kEvaluatedTags[b]))
                << a << " " << b;
    }
}

TEST(DirectTable, CodesOutsideTheCatalogueGetTheEmptyEntry) {
    // Group 2 appears with unit number 0, with the number just past its last unit and with larger
    // ones. Other codes name a group past the last, or have bits above the 20 of a type code:
    // 0x100001 without them is 0x00001, which has no group.
    const int codes[] = {
        0,
        0x2000,
        TVU_FACTS_LENGTH_PAST_LAST_UNIT,
        0x2080,
        0x2FFF,
        TVU_FACTS_LAST_GROUP_PAST_LAST_UNIT,
        (TVU_FACTS_PAST_LAST_GROUP + 1),
        0xFF001,
        0x100001,
        -1,
        0x7FFF,
        0x2000 | 127,
        static_cast<int>(0x80000000u),
    };
    for (int code : codes) {
        // EntryOf returns a reference even for these codes, so a caller recognises a missing unit
        // by the zero key, not by a null.
        const TableEntry& entry = EntryOf(code);
        EXPECT_EQ(0u, entry.key) << Hex(code);
        EXPECT_EQ(kVirtual, entry.Kind()) << Hex(code);
    }
}

// Every one of the 2^20 type codes: a catalogue unit finds its own row and
// column, any other code an empty entry inside the table, which no target
// reads as a key of the table.
TEST(DirectTable, EveryTypeCodeFindsItsOwnEntryOrAnEmptyOne) {
    const TableEntry* first = g_directTable.entries;
    const TableEntry* end = first + sizeof g_directTable.entries / sizeof g_directTable.entries[0];
    int units = 0, mismatches = 0;
    // The mask itself is a code too, hence the <=, which makes 1,048,576 codes.
    for (int code = 0; code <= kTypeMask; ++code) {
        const TableEntry* entry = &EntryOf(code);
        const int g = GroupNumberOf(code), u = UnitNumberOf(code);
        // The order of the conditions matters: the group is checked first, because g - 1 would
        // otherwise index outside the table of counts for group 0 or one past the last.
        const bool unit = g >= 1 && g <= catalogue::kGroupCount && u >= 1 &&
                          u <= catalogue::kGroupUnitCounts[g - 1];
        // The bounds come first, and the && below then keeps the test from reading through a
        // pointer that lies outside the table.
        bool right = entry >= first && entry < end;
        if (unit)
            right = right && entry == first + (static_cast<unsigned>(g) << kUnitsPerRowShift | u);
        else
            right = right && entry->key == 0 && entry->targetKey == kEmptyTargetKey;
        units += unit ? 1 : 0;
        // Each mismatch is counted, but only the first ten are printed, so a table that is wrong
        // throughout does not flood the log.
        if (!right && ++mismatches <= 10)
            ADD_FAILURE() << Hex(code);
    }
    EXPECT_EQ(0, mismatches);
    EXPECT_EQ(TVU_FACTS_UNITS, units);
}

// Every name of the tables, in the order the names have always been indexed,
// with the first code of a name given twice: what the indexes laid out at
// build time must answer, name for name.
struct ExpectedNames {
    // The maps are filled with emplace, which leaves an existing key alone, so a name given twice
    // keeps its first code. That makes the order of the loops part of the expectation: groups
    // ascending, units in row order, and a unit's name before its alias.
    std::map<std::wstring, int> groups, units, symbols, formats;
    ExpectedNames() {
        // The table ends with a record whose name is null, not with a count.
        for (const names::GroupNameRecord* r = names::kGroupNames; r->Name() != nullptr; ++r)
            groups.emplace(r->Name(), r->code);
        for (int g = 1; g <= catalogue::kGroupCount; ++g) {
            const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
            for (size_t u = 0; u < rows.count; ++u) {
                units.emplace(rows.rows[u].Name(), rows.rows[u].code);
                if (rows.rows[u].Alias() != nullptr)
                    units.emplace(rows.rows[u].Alias(), rows.rows[u].code);
            }
        }
        for (int g = 1; g <= catalogue::kGroupCount; ++g) {
            const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
            for (size_t u = 0; u < rows.count; ++u) {
                // Symbols are numbered from 1 within their unit, and that number goes into the
                // symbol code, so k must not start at 0.
                for (size_t k = 1; k <= rows.rows[u].SymbolCount(); ++k)
                    symbols.emplace(rows.rows[u].Symbol(k),
                                    MakeSymbolCode(rows.rows[u].code, static_cast<int>(k)));
            }
        }
        for (const names::NumberFormatRecord* r = names::kNumberFormatNames; r->Name() != nullptr;
             ++r)
            formats.emplace(r->Name(), r->format);
    }
};

TEST(NameIndexes, EveryNameFindsItsFirstCode) {
    const ExpectedNames expected;
    const UnitsGlobalNames& names = UnitsConfig::GetInstance()->GetGlobalNames();
    // A map holds a name once, so a size equal to the number of groups also shows that no two
    // groups share a name.
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_GROUPS), expected.groups.size());
    EXPECT_EQ(6u, expected.formats.size());
    for (const auto& n : expected.groups)
        EXPECT_EQ(n.second, names.group(n.first.c_str())) << Hex(n.second);
    for (const auto& n : expected.units)
        EXPECT_EQ(n.second, names.unit(n.first.c_str())) << Hex(n.second);
    for (const auto& n : expected.symbols)
        EXPECT_EQ(n.second, names.symbol(n.first.c_str())) << Hex(n.second);
    for (const auto& n : expected.formats)
        EXPECT_EQ(n.second, names.GetNumericFormat(n.first.c_str())) << n.second;
}

// A name one code unit longer or shorter, or with another first code unit,
// finds only what the tables hold under that very text.
TEST(NameIndexes, NearMissesFindOnlyWhatTheTablesHold) {
    const ExpectedNames expected;
    const UnitsGlobalNames& names = UnitsConfig::GetInstance()->GetGlobalNames();
    // Gives the code under this exact text, or else the value with which the index reports a miss:
    // 0 for groups, units and symbols, eNoNumberFormat for formats. A near miss may itself be a
    // real name, and then its own code is expected.
    const auto lookFor = [](const std::map<std::wstring, int>& in, const std::wstring& text,
                            int miss) {
        const auto found = in.find(text);
        return found != in.end() ? found->second : miss;
    };
    size_t checked = 0;
    for (const auto& n : expected.symbols) {
        const std::wstring& name = n.first;
        // From "ft" this makes "ftx", "f" and "Qt". A name that starts with Q gets a q instead, so
        // the third text always differs from the name. Names must not be empty here, as the last
        // character is dropped and the first replaced.
        std::wstring others[] = {name + L"x", name.substr(0, name.size() - 1), name};
        others[2][0] = others[2][0] == L'Q' ? L'q' : L'Q';
        for (const std::wstring& other : others) {
            EXPECT_EQ(lookFor(expected.symbols, other, 0), names.symbol(other.c_str()));
            EXPECT_EQ(lookFor(expected.units, other, 0), names.unit(other.c_str()));
            EXPECT_EQ(lookFor(expected.groups, other, 0), names.group(other.c_str()));
            EXPECT_EQ(lookFor(expected.formats, other, eNoNumberFormat),
                      names.GetNumericFormat(other.c_str()));
            ++checked;
        }
    }
    // Guards against a loop over too few names. Three texts per distinct symbol name mean that at
    // least 1667 names were tried; the catalogue's 1846 symbols would give 5538 if none shared a
    // name.
    EXPECT_GT(checked, 5000u);
}

}  // namespace
