/*
 * Builds the table that leads from a unit code to its factor, offset and dimension key.
 * FillDirectTable first points each block of codes at a row, then writes one entry per evaluated
 * unit, numbering the offsets of linear units as it goes. TIVOLEN_UNITS_TABLES_AT_START decides
 * whether that happens at start-up or at compile time. The static assertions guard the sizes and
 * narrow fields the filling relies on.
 */
#include "api/DirectTable.h"

#include "catalogue/Evaluated.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace {

using catalogue::EvaluatedKind;
using catalogue::kEvaluatedUnits;

constexpr bool EveryGroupFitsItsRow() {
    for (int count : catalogue::kGroupUnitCounts) {
        // The cast makes a negative count huge, so it fails too; kUnitsPerRow - 2 is the largest
        // count that passes.
        if (static_cast<unsigned>(count) >= kUnitsPerRow - 1)
            return false;
    }
    return true;
}
static_assert(EveryGroupFitsItsRow(), "a group has more units than a table row holds");

// targetKey has 16 bits where key has 32, and the filling narrows it without a check.
static_assert(static_cast<uint32_t>(catalogue::kEvaluatedTagCount) << kTagShift < 0xFFF8u,
              "a key no longer fits a targetKey");
static_assert(2 * kTableRows * kUnitsPerRow <= 0xFFFFu, "a row start no longer fits its slot");

// Fills a zeroed table.
constexpr void FillDirectTable(DirectTableData& table) {
    // Units that are not linear share slot 0. Adding -0.0 leaves every value alone, while adding
    // +0.0 would turn -0.0 into +0.0.
    table.sourceOffsets[0] = -0.0;
    for (TableEntry& entry : table.entries)
        entry.targetKey = kEmptyTargetKey;
    // With five bits of unit number in a block, block 64 is group 2 with high 0 and gets row 2;
    // block 65 has high 1 and is sent towards the empty row.
    for (unsigned block = 0; block < kBlockCount; ++block) {
        // The block's group, and the unit number's bits 7 to 11.
        const unsigned group = block >> (kGroupShift - kBlockShift);
        const unsigned high = block & ((1u << (kGroupShift - kBlockShift)) - 1);
        unsigned start = kEmptyRow * kUnitsPerRow;
        if (high == 0 && group >= 1 && group <= static_cast<unsigned>(catalogue::kGroupCount))
            start = group * kUnitsPerRow;
        else if ((high & 1u) != 0)
            start -= kUnitsPerRow;  // the low 8 bits are 128 or more
        table.rowStarts[block] = static_cast<uint16_t>(2 * start);
    }
    // Incremented before use, so the first linear unit takes slot 1 and slot 0 stays neutral.
    uint32_t linear = 0;
    for (const catalogue::EvaluatedUnit& unit : kEvaluatedUnits) {
        const unsigned code = static_cast<unsigned>(unit.code);
        const unsigned index =
            ((code & kGroupMask) >> kGroupShift) << kUnitsPerRowShift | (code & kUnitMask);
        TableEntry& entry = table.entries[index];
        entry.factor = unit.factor;
        const EntryKind kind = unit.kind == EvaluatedKind::Linear ? kLinear : kGeneric;
        const uint32_t unitless =
            unit.code == ksv::IDesignPropertyUnits::eUnitless ? kUnitlessKeyBit : 0u;
        // Adding 1 keeps tag 0 distinct from the zero key of an entry no unit fills.
        entry.key = static_cast<uint32_t>(unit.tag + 1) << kTagShift | unitless | kind;
        // The kind bits, which the test of one tag ignores, say instead
        // whether converting into the unit is a multiplication alone.
        const bool multiplies = kind == kGeneric && unit.factor == 1.0;
        entry.targetKey =
            static_cast<uint16_t>((entry.key & ~3u) | (multiplies ? kTargetMultiplies : 0u));
        if (kind == kLinear) {
            entry.offsetSlot = static_cast<uint16_t>(++linear);
            table.offsets[linear] = unit.offset;
            table.sourceOffsets[linear] = unit.offset;
        }
    }
}

constexpr int LinearUnitCount() {
    int count = 0;
    for (const catalogue::EvaluatedUnit& unit : kEvaluatedUnits)
        count += unit.kind == EvaluatedKind::Linear ? 1 : 0;
    return count;
}
// Strictly less, because slot 0 is taken: n linear units need n + 1 slots.
static_assert(LinearUnitCount() < static_cast<int>(sizeof(DirectTableData::offsets) /
                                                   sizeof(DirectTableData::offsets[0])),
              "more linear units than the table has offset slots");

#if !defined(TIVOLEN_UNITS_TABLES_AT_START)
// The empty braces supply the zeroed table that FillDirectTable expects.
constexpr DirectTableData MakeDirectTable() {
    DirectTableData table{};
    FillDirectTable(table);
    return table;
}
#endif

}  // namespace

#if defined(TIVOLEN_UNITS_TABLES_AT_START)
// Static storage starts out zeroed, as the filling needs; until FillDirectTableAtStart has run,
// look-ups would see only zeros.
DirectTableData g_directTable;
TIVOLEN_UNITS_FILLED_FIRST static void FillDirectTableAtStart() {
    FillDirectTable(g_directTable);
}
#else
constexpr DirectTableData g_directTable = MakeDirectTable();
#endif

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
