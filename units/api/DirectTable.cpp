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
        if (static_cast<unsigned>(count) >= kUnitsPerRow - 1)
            return false;
    }
    return true;
}
static_assert(EveryGroupFitsItsRow(), "a group has more units than a table row holds");

constexpr DirectTableData MakeDirectTable() {
    DirectTableData table{};
    table.sourceOffsets[0] = -0.0;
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
        entry.key = static_cast<uint32_t>(unit.tag + 1) << kTagShift | unitless | kind;
        if (kind == kLinear) {
            entry.offsetSlot = ++linear;
            table.offsets[linear] = unit.offset;
            table.sourceOffsets[linear] = unit.offset;
        }
    }
    return table;
}

constexpr int LinearUnitCount() {
    int count = 0;
    for (const catalogue::EvaluatedUnit& unit : kEvaluatedUnits)
        count += unit.kind == EvaluatedKind::Linear ? 1 : 0;
    return count;
}
static_assert(LinearUnitCount() < static_cast<int>(sizeof(DirectTableData::offsets) /
                                                   sizeof(DirectTableData::offsets[0])),
              "more linear units than the table has offset slots");

}  // namespace

constexpr DirectTableData g_directTable = MakeDirectTable();

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
