#include <tivolen/units/UnitsGlobalNames.h>

#include <stdint.h>
#include <wchar.h>

#include "catalogue/Rows.h"
#include "names/NameLimits.h"
#include "names/NameTables.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace {

using catalogue::UnitRow;

// FNV-1a over the code units: names are short (nine code units on average).
unsigned HashName(const wchar_t* name) {
    uint64_t h = 1469598103934665603ull;
    for (; *name != L'\0'; ++name) {
        h ^= static_cast<uint32_t>(*name);
        h *= 1099511628211ull;
    }
    return static_cast<unsigned>(h ^ (h >> 32));
}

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

size_t MeasureLongestName() {
    size_t longest = 0;
    const auto measure = [&longest](const wchar_t* name) {
        if (name != nullptr && wcslen(name) > longest)
            longest = wcslen(name);
    };
    for (const names::GroupNameRecord* r = names::kGroupNames; r->name != nullptr; ++r)
        measure(r->name);
    for (const names::NumberFormatRecord* r = names::kNumberFormatNames; r->name != nullptr; ++r)
        measure(r->name);
    ForEachRow([&measure](const UnitRow& row) {
        measure(row.name);
        measure(row.alias);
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

UnitsGlobalNames::NameIndex::~NameIndex() {
    delete[] m_slots;
    m_slots = nullptr;
    m_capacity = 0;
    m_count = 0;
}

void UnitsGlobalNames::NameIndex::Reserve(size_t names) {
    size_t capacity = 16;
    while (capacity < 2 * names)
        capacity *= 2;
    Slot* slots = new Slot[capacity]();
    delete[] m_slots;
    m_slots = slots;
    m_capacity = capacity;
    m_count = 0;
}

void UnitsGlobalNames::NameIndex::Insert(const wchar_t* name, int code) {
    if (name == nullptr)
        return;
    if (2 * (m_count + 1) > m_capacity) {
        // Grow, keeping the first code of every name.
        Slot* old = m_slots;
        const size_t oldCapacity = m_capacity;
        m_slots = nullptr;
        Reserve(oldCapacity + 1);
        for (size_t i = 0; i < oldCapacity; ++i) {
            if (old[i].name != nullptr)
                Insert(old[i].name, old[i].code);
        }
        delete[] old;
    }
    const size_t mask = m_capacity - 1;
    const unsigned hash = HashName(name);
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (slot.name == nullptr) {
            slot = Slot{name, code, hash};
            ++m_count;
            return;
        }
        if (slot.hash == hash && SameName(slot.name, name))
            return;
    }
}

int UnitsGlobalNames::NameIndex::Find(const wchar_t* name, int miss) const {
    if (name == nullptr || m_capacity == 0)
        return miss;
    // However long the text, no more than one code unit past the longest name is read.
    const size_t longest = names::LongestName();
    if (wcsnlen(name, longest + 1) > longest)
        return miss;
    const size_t mask = m_capacity - 1;
    const unsigned hash = HashName(name);
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (slot.name == nullptr)
            return miss;
        if (slot.hash == hash && SameName(slot.name, name))
            return slot.code;
    }
}

// ---------------------------------------------------------------------------

UnitsGlobalNames::UnitsGlobalNames()
    : m_groupsLoaded(false), m_unitsLoaded(false), m_symbolsLoaded(false), m_formatsLoaded(false) {
    LoadGroupNames();
    LoadUnitNames();
    LoadSymbolNames();
    LoadNumberFormatNames();
}

UnitsGlobalNames::~UnitsGlobalNames() = default;

void UnitsGlobalNames::LoadGroupNames() {
    if (m_groupsLoaded)
        return;
    m_groupByName.Reserve(catalogue::kGroupCount);
    for (const names::GroupNameRecord* r = names::kGroupNames; r->name != nullptr; ++r) {
        m_groupByName.Insert(r->name, r->code);
    }
    m_groupsLoaded = m_groupByName.Size() > 0;
}

void UnitsGlobalNames::LoadUnitNames() {
    if (m_unitsLoaded)
        return;
    m_unitByName.Reserve(1024);
    ForEachRow([this](const UnitRow& row) {
        m_unitByName.Insert(row.name, row.code);
        m_unitByName.Insert(row.alias, row.code);
    });
    m_unitsLoaded = m_unitByName.Size() > 0;
}

void UnitsGlobalNames::LoadSymbolNames() {
    if (m_symbolsLoaded)
        return;
    m_symbolByName.Reserve(2048);
    ForEachRow([this](const UnitRow& row) {
        const size_t count = row.SymbolCount();
        for (size_t k = 1; k <= count; ++k) {
            m_symbolByName.Insert(row.Symbol(k), MakeSymbolCode(row.code, static_cast<int>(k)));
        }
    });
    m_symbolsLoaded = m_symbolByName.Size() > 0;
}

void UnitsGlobalNames::LoadNumberFormatNames() {
    if (m_formatsLoaded)
        return;
    m_formatByName.Reserve(6);
    for (const names::NumberFormatRecord* r = names::kNumberFormatNames; r->name != nullptr; ++r) {
        m_formatByName.Insert(r->name, r->format);
    }
    m_formatsLoaded = m_formatByName.Size() > 0;
}

// ---------------------------------------------------------------------------

const wchar_t* UnitsGlobalNames::GroupName(teGroup group) const {
    if (!IsExactGroupCode(group))
        return nullptr;
    return names::kGroupNames[GroupNumberOf(group) - 1].name;
}

UnitsGlobalNames::teGroup UnitsGlobalNames::group(wchar_t const* name) const {
    return static_cast<teGroup>(m_groupByName.Find(name, 0));
}

const wchar_t* UnitsGlobalNames::unitName(teType type) const {
    const UnitRow* row = catalogue::FindRow(type);
    return row != nullptr ? row->name : nullptr;
}

UnitsGlobalNames::teType UnitsGlobalNames::unit(wchar_t const* name) const {
    return static_cast<teType>(m_unitByName.Find(name, 0));
}

const wchar_t* UnitsGlobalNames::symbolName(UnitSymbol symbol) const {
    // The exact code only: bits 28-31 clear and a symbol number present.
    if ((symbol & ~(kSymbolMask | kTypeMask)) != 0 || !HasSymbolBits(symbol))
        return nullptr;
    const UnitRow* row = catalogue::FindRow(TypeCodeOf(symbol));
    return row != nullptr ? row->Symbol(static_cast<size_t>(SymbolNumberOf(symbol))) : nullptr;
}

UnitSymbol UnitsGlobalNames::symbol(wchar_t const* name) const {
    return static_cast<UnitSymbol>(m_symbolByName.Find(name, 0));
}

const wchar_t* UnitsGlobalNames::numericFormatName(NumberFormat format) const {
    if (format < eExponential || format > eNumber)
        return nullptr;
    return names::kNumberFormatNames[format].name;
}

NumberFormat UnitsGlobalNames::GetNumericFormat(wchar_t const* name) const {
    return static_cast<NumberFormat>(m_formatByName.Find(name, eNoNumberFormat));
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
