#include <tivolen/units/UnitsGlobalNames.h>

#include <stdint.h>
#include <wchar.h>

#include "catalogue/Rows.h"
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

bool IsExactGroupCode(int code) {
    return (code & ~kGroupMask) == 0 && code != 0 && GroupNumberOf(code) <= catalogue::kGroupCount;
}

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

#define NAME_INDEX(index, capacity) constexpr size_t k##index##Capacity = capacity;
#define NAME_SLOT(index, slot, entry, hash)
#include "names/NameSlots.inc"

struct PlacedSlot {
    IndexId index;
    size_t slot;
    uint32_t entry;
    uint32_t hash;
};

constexpr PlacedSlot kPlacedSlots[] = {
#define NAME_INDEX(index, capacity)
#define NAME_SLOT(index, slot, entry, hash) {k##index##Index, slot, entry, hash},
#include "names/NameSlots.inc"
};

template <size_t kCapacity>
struct SlotTable {
    static_assert((kCapacity & (kCapacity - 1)) == 0, "an index is a power of two long");
    names::NameSlot slots[kCapacity];
};

template <size_t kCapacity>
constexpr SlotTable<kCapacity> Place(IndexId index) {
    SlotTable<kCapacity> table{};
    for (const PlacedSlot& placed : kPlacedSlots) {
        if (placed.index == index && placed.slot < kCapacity)
            table.slots[placed.slot] = names::NameSlot{placed.entry, placed.hash};
    }
    return table;
}

constexpr SlotTable<kGroupsCapacity> kGroupSlots = Place<kGroupsCapacity>(kGroupsIndex);
constexpr SlotTable<kUnitsCapacity> kUnitSlots = Place<kUnitsCapacity>(kUnitsIndex);
constexpr SlotTable<kSymbolsCapacity> kSymbolSlots = Place<kSymbolsCapacity>(kSymbolsIndex);
constexpr SlotTable<kFormatsCapacity> kFormatSlots = Place<kFormatsCapacity>(kFormatsIndex);

// The name a slot's entry stands for, from the table its value addresses.
const wchar_t* GroupNameOf(uint32_t entry) {
    const int g = GroupNumberOf(static_cast<int>(entry & names::kValueMask));
    return g >= 1 && g <= catalogue::kGroupCount ? names::kGroupNames[g - 1].Name() : nullptr;
}
const wchar_t* UnitNameOf(uint32_t entry) {
    const catalogue::UnitRow* row = catalogue::FindRow(static_cast<int>(entry & names::kValueMask));
    if (row == nullptr)
        return nullptr;
    return (entry & names::kAlias) != 0 ? row->Alias() : row->Name();
}
const wchar_t* SymbolNameOf(uint32_t entry) {
    const int code = static_cast<int>(entry & names::kValueMask);
    const catalogue::UnitRow* row = catalogue::FindRow(TypeCodeOf(code));
    return row != nullptr ? row->Symbol(static_cast<size_t>(SymbolNumberOf(code))) : nullptr;
}
const wchar_t* FormatNameOf(uint32_t entry) {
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
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const names::NameSlot& slot = table.slots[i];
        if (slot.entry == 0)
            return miss;
        if (slot.hash == hash) {
            const wchar_t* held = nameOf(slot.entry);
            if (held != nullptr && SameName(held, name))
                return static_cast<int>(slot.entry & names::kValueMask);
        }
    }
}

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

UnitsGlobalNames::teGroup UnitsGlobalNames::group(wchar_t const* name) const {
    return static_cast<teGroup>(FindName(kGroupSlots, name, 0, GroupNameOf));
}

const wchar_t* UnitsGlobalNames::unitName(teType type) const {
    const UnitRow* row = catalogue::FindRow(type);
    return row != nullptr ? row->Name() : nullptr;
}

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
    if (format < eExponential || format > eNumber)
        return nullptr;
    return names::kNumberFormatNames[format].Name();
}

NumberFormat UnitsGlobalNames::GetNumericFormat(wchar_t const* name) const {
    return static_cast<NumberFormat>(FindName(kFormatSlots, name, eNoNumberFormat, FormatNameOf));
}

size_t UnitsGlobalNames::GroupCount() const {
    // The constant table, so that the count holds before the indexes are built.
    return static_cast<size_t>(catalogue::kGroupCount);
}

size_t UnitsGlobalNames::unitCount(teGroup group) const {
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
