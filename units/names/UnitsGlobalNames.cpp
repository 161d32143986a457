/*
 * Translates between codes and global names, in both directions, for groups, units, symbols and
 * number formats. Going from code to name, a method checks the code and reads the name table or
 * catalogue row it addresses. Going from name to code, FindName hashes the text, probes one of
 * four slot tables laid out at build time, and compares the text with the name recovered from the
 * slot's value, so the indexes hold no strings. Where the tables are filled at start, a name
 * lookup made before the fill meets only empty slots and misses, while code-to-name lookups do not
 * touch the slots.
 */
#include <tivolen/units/UnitsGlobalNames.h>

#include <stdint.h>
#include <wchar.h>

#include "catalogue/Rows.h"
#include "core/StartTables.h"
#include "names/NameHash.h"
#include "names/NameLimits.h"
#include "names/NameTables.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace {

using catalogue::UnitRow;

// Ordinal equality: code unit by code unit, no locale.
bool SameName(const wchar_t* a, const wchar_t* b) {
    return wcscmp(a, b) == 0;
}

// Accepts a bare group code only. A bit outside the group mask, a zero code or a number past the
// last group is refused, so callers can index the group table with the group number minus one.
bool IsExactGroupCode(int code) {
    return (code & ~kGroupMask) == 0 && code != 0 && GroupNumberOf(code) <= catalogue::kGroupCount;
}

// Goes through the groups in ascending number, which starts at 1, and through each group's rows in
// their stored order.
template <class Visit>
void ForEachRow(Visit visit) {
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        const catalogue::GroupRows group = catalogue::RowsOfGroup(g);
        for (size_t i = 0; i < group.count; ++i)
            visit(group.rows[i]);
    }
}

// The four name indexes, laid out at build time by the evaluated-catalogue
// generator over these very tables (names/NameSlots.inc): open addressing,
// linear probing, the first code of a name given twice.
enum IndexId { kGroupsIndex, kUnitsIndex, kSymbolsIndex, kFormatsIndex };

// The slot list is included twice: this pass keeps only the capacities, the next one only the
// slots.
#define NAME_INDEX(index, capacity) constexpr size_t k##index##Capacity = capacity;
#define NAME_SLOT(index, slot, entry, hash)
#include "names/NameSlots.inc"

struct PlacedSlot {
    IndexId index;
    size_t slot;
    uint32_t entry;
    uint32_t hash;
};

// The slots of all four indexes share this one list; Place picks out those that belong to a single
// index.
constexpr PlacedSlot kPlacedSlots[] = {
#define NAME_INDEX(index, capacity)
#define NAME_SLOT(index, slot, entry, hash) {k##index##Index, slot, entry, hash},
#include "names/NameSlots.inc"
};

template <size_t kCapacity>
struct SlotTable {
    // FindName wraps with a mask of capacity minus one, which works only for a power of two: with
    // 8 slots, (7 + 1) & 7 returns to slot 0.
    static_assert((kCapacity & (kCapacity - 1)) == 0, "an index is a power of two long");
    names::NameSlot slots[kCapacity];
};

template <size_t kCapacity>
constexpr SlotTable<kCapacity> Place(IndexId index) {
    // Value initialisation gives each slot entry 0, the empty mark that ends a probe, so slots the
    // list does not mention need no further work.
    SlotTable<kCapacity> table{};
    for (const PlacedSlot& placed : kPlacedSlots) {
        if (placed.index == index && placed.slot < kCapacity)
            table.slots[placed.slot] = names::NameSlot{placed.entry, placed.hash};
    }
    return table;
}

#if defined(TIVOLEN_UNITS_TABLES_AT_START)
// Filled at start (core/StartTables.h) from the occupied slots alone, in
// slot order, and a bit for each slot that says whether it is occupied: the
// indexes are half empty.
template <size_t kCapacity>
constexpr size_t OccupiedSlots(const SlotTable<kCapacity>& table) {
    size_t n = 0;
    for (const names::NameSlot& slot : table.slots)
        n += slot.entry != 0 ? 1 : 0;
    return n;
}
template <size_t kCapacity, size_t kCount>
struct PackedSlots {
    // One bit per slot in words of 32, with at least one word for an index shorter than 32 slots.
    uint32_t occupied[kCapacity / 32 > 0 ? kCapacity / 32 : 1];
    names::NameSlot slots[kCount];
};
template <size_t kCapacity, size_t kCount>
constexpr PackedSlots<kCapacity, kCount> Pack(const SlotTable<kCapacity>& table) {
    PackedSlots<kCapacity, kCount> packed{};
    size_t n = 0;
    for (size_t i = 0; i < kCapacity; ++i) {
        if (table.slots[i].entry != 0) {
            // Slot 37, for example, sets bit 5 of word 1. Its contents take the next packed place,
            // so the packed order is the slot order.
            packed.occupied[i / 32] |= uint32_t{1} << (i % 32);
            packed.slots[n++] = table.slots[i];
        }
    }
    return packed;
}
// Reverses Pack: the nth set bit takes the nth packed slot, so both loops must walk the slots in
// the same order. Slots whose bit is clear are not written and rely on the table having been zero
// beforehand.
template <size_t kCapacity, size_t kCount>
void Unpack(const PackedSlots<kCapacity, kCount>& packed, SlotTable<kCapacity>& table) {
    size_t n = 0;
    for (size_t i = 0; i < kCapacity; ++i) {
        if ((packed.occupied[i / 32] >> (i % 32) & 1u) != 0)
            table.slots[i] = packed.slots[n++];
    }
}
// The placed table serves as Pack's input and gives the packed array its length; lookups read only
// the mutable Slots table declared last.
#define TIVOLEN_UNITS_NAME_SLOTS(name, index)                                      \
    constexpr SlotTable<k##index##Capacity> k##name##Placed =                      \
        Place<k##index##Capacity>(k##index##Index);                                \
    constexpr auto k##name##Packed =                                               \
        Pack<k##index##Capacity, OccupiedSlots(k##name##Placed)>(k##name##Placed); \
    SlotTable<k##index##Capacity> k##name##Slots
TIVOLEN_UNITS_NAME_SLOTS(Group, Groups);
TIVOLEN_UNITS_NAME_SLOTS(Unit, Units);
TIVOLEN_UNITS_NAME_SLOTS(Symbol, Symbols);
TIVOLEN_UNITS_NAME_SLOTS(Format, Formats);
#undef TIVOLEN_UNITS_NAME_SLOTS
TIVOLEN_UNITS_FILLED_FIRST void FillNameSlotsAtStart() {
    Unpack(kGroupPacked, kGroupSlots);
    Unpack(kUnitPacked, kUnitSlots);
    Unpack(kSymbolPacked, kSymbolSlots);
    Unpack(kFormatPacked, kFormatSlots);
}
#else
constexpr SlotTable<kGroupsCapacity> kGroupSlots = Place<kGroupsCapacity>(kGroupsIndex);
constexpr SlotTable<kUnitsCapacity> kUnitSlots = Place<kUnitsCapacity>(kUnitsIndex);
constexpr SlotTable<kSymbolsCapacity> kSymbolSlots = Place<kSymbolsCapacity>(kSymbolsIndex);
constexpr SlotTable<kFormatsCapacity> kFormatSlots = Place<kFormatsCapacity>(kFormatsIndex);
#endif

// The name a slot's entry stands for, from the table its value addresses.
const wchar_t* GroupNameOf(uint32_t entry) {
    const int g = GroupNumberOf(static_cast<int>(entry & names::kValueMask));
    return g >= 1 && g <= catalogue::kGroupCount ? names::kGroupNames[g - 1].Name() : nullptr;
}
// A unit's alias and global name lead to the same code, so the alias bit has to say which of the
// two this slot was hashed from.
const wchar_t* UnitNameOf(uint32_t entry) {
    const catalogue::UnitRow* row = catalogue::FindRow(static_cast<int>(entry & names::kValueMask));
    if (row == nullptr)
        return nullptr;
    return (entry & names::kAlias) != 0 ? row->Alias() : row->Name();
}
// The value is a whole symbol code: its type part finds the row, and its symbol number finds the
// name within that row.
const wchar_t* SymbolNameOf(uint32_t entry) {
    const int code = static_cast<int>(entry & names::kValueMask);
    const catalogue::UnitRow* row = catalogue::FindRow(TypeCodeOf(code));
    return row != nullptr ? row->Symbol(static_cast<size_t>(SymbolNumberOf(code))) : nullptr;
}
const wchar_t* FormatNameOf(uint32_t entry) {
    // The format's own value is the table index. The occupied bit lets a value of 0 be stored
    // without the slot looking empty.
    const uint32_t value = entry & names::kValueMask;
    return value <= static_cast<uint32_t>(eNumber) ? names::kNumberFormatNames[value].Name()
                                                   : nullptr;
}

// The value of `name` in an index, or `miss`; `nameOf` gives the name a
// slot's entry stands for.
template <size_t kCapacity, class NameOf>
int FindName(const SlotTable<kCapacity>& table, const wchar_t* name, int miss, NameOf nameOf) {
    if (name == nullptr)
        return miss;
    // However long the text, no more than one code unit past the longest name is read.
    const size_t longest = names::LongestName();
    if (wcsnlen(name, longest + 1) > longest)
        return miss;
    const size_t mask = kCapacity - 1;
    const unsigned hash = names::HashName(name);
    // Collisions move on one slot at a time. Nothing else bounds the loop, so each index must keep
    // at least one empty slot for an unknown name to end its probe.
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const names::NameSlot& slot = table.slots[i];
        if (slot.entry == 0)
            return miss;
        // Different names can share a hash, so the text decides; on a mismatch the probe simply
        // goes on.
        if (slot.hash == hash) {
            const wchar_t* held = nameOf(slot.entry);
            if (held != nullptr && SameName(held, name))
                return static_cast<int>(slot.entry & names::kValueMask);
        }
    }
}

// Reads the name tables and the rows rather than the slots, so the result does not depend on
// whether the slots are filled yet. Null names are skipped, and symbols count from 1.
size_t MeasureLongestName() {
    size_t longest = 0;
    const auto measure = [&longest](const wchar_t* name) {
        if (name != nullptr && wcslen(name) > longest)
            longest = wcslen(name);
    };
    for (const names::GroupNameRecord* r = names::kGroupNames; r->Name() != nullptr; ++r)
        measure(r->Name());
    for (const names::NumberFormatRecord* r = names::kNumberFormatNames; r->Name() != nullptr; ++r)
        measure(r->Name());
    ForEachRow([&measure](const UnitRow& row) {
        measure(row.Name());
        measure(row.Alias());
        for (size_t k = 1; k <= row.SymbolCount(); ++k)
            measure(row.Symbol(k));
    });
    return longest;
}

}  // namespace

size_t names::LongestName() {
    // Measured on the first call and kept; concurrent first callers wait for that one measurement.
    static const size_t longest = MeasureLongestName();
    return longest;
}

// ---------------------------------------------------------------------------

UnitsGlobalNames::UnitsGlobalNames() : m_unused(0) {}

UnitsGlobalNames::~UnitsGlobalNames() = default;

// ---------------------------------------------------------------------------

const wchar_t* UnitsGlobalNames::GroupName(teGroup group) const {
    if (!IsExactGroupCode(group))
        return nullptr;
    return names::kGroupNames[GroupNumberOf(group) - 1].Name();
}

// A null, overlong or unknown name gives 0, which is no group's code.
UnitsGlobalNames::teGroup UnitsGlobalNames::group(wchar_t const* name) const {
    return static_cast<teGroup>(FindName(kGroupSlots, name, 0, GroupNameOf));
}

const wchar_t* UnitsGlobalNames::unitName(teType type) const {
    const UnitRow* row = catalogue::FindRow(type);
    return row != nullptr ? row->Name() : nullptr;
}

// Accepts a global name or an alias; FindName masks the alias bit off, so both give the plain unit
// code.
UnitsGlobalNames::teType UnitsGlobalNames::unit(wchar_t const* name) const {
    return static_cast<teType>(FindName(kUnitSlots, name, 0, UnitNameOf));
}

const wchar_t* UnitsGlobalNames::symbolName(UnitSymbol symbol) const {
    // The exact code only: bits 28-31 clear and a symbol number present.
    if ((symbol & ~(kSymbolMask | kTypeMask)) != 0 || !HasSymbolBits(symbol))
        return nullptr;
    const UnitRow* row = catalogue::FindRow(TypeCodeOf(symbol));
    return row != nullptr ? row->Symbol(static_cast<size_t>(SymbolNumberOf(symbol))) : nullptr;
}

UnitSymbol UnitsGlobalNames::symbol(wchar_t const* name) const {
    return static_cast<UnitSymbol>(FindName(kSymbolSlots, name, 0, SymbolNameOf));
}

const wchar_t* UnitsGlobalNames::numericFormatName(NumberFormat format) const {
    // Both ends are checked because the format is used directly as an index below.
    if (format < eExponential || format > eNumber)
        return nullptr;
    return names::kNumberFormatNames[format].Name();
}

// A miss gives eNoNumberFormat here, not the 0 that the other name lookups return.
NumberFormat UnitsGlobalNames::GetNumericFormat(wchar_t const* name) const {
    return static_cast<NumberFormat>(FindName(kFormatSlots, name, eNoNumberFormat, FormatNameOf));
}

size_t UnitsGlobalNames::GroupCount() const {
    // The constant table, so that the count holds before the indexes are built.
    return static_cast<size_t>(catalogue::kGroupCount);
}

size_t UnitsGlobalNames::unitCount(teGroup group) const {
    // The 0 for an inexact code is what makes UnitsConfig::GetUnitTypes write nothing for it.
    if (!IsExactGroupCode(group))
        return 0;
    return names::kGroupNames[GroupNumberOf(group) - 1].unitCount;
}

size_t UnitsGlobalNames::symbolCount(teType type) const {
    const UnitRow* row = catalogue::FindRow(type);
    return row != nullptr ? row->SymbolCount() : 0;
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
