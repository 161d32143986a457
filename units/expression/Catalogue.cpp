#include "expression/Catalogue.h"

#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include <tivolen/units/UnitsConfig.h>

#include "api/DirectTable.h"
#include "catalogue/Rows.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace expression {

// The conversion path's own reading of the registry: the numbers that
// conversions of the code use.
bool ReadUnit(int code, UnitNumbers& numbers) {
    const TableEntry& entry = EntryOf(code);
    const UnitConverter* converter = UnitsConfig::GetInstance()->FindConverter(code);
    if (entry.Kind() == kVirtual || converter == nullptr)
        return false;
    numbers.factor = entry.factor;
    numbers.linear = entry.Kind() == kLinear;
    numbers.offset = numbers.linear ? OffsetOf(entry) : 0.0;
    const int(&tag)[7] = converter->GetDimTag();
    for (int k = 0; k < 7; ++k)
        numbers.tag[k] = tag[k];
    return true;
}

namespace {

uint64_t Bits(double value) {
    uint64_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Every unit keyed by its tag and the bits of its numbers, so that the units
// equal to an expression are one binary search away.
struct Entry {
    DimTag tag;
    uint64_t factor;
    uint64_t offset;
    int unit;
};

bool KeyLess(const Entry& a, const Entry& b) {
    if (!TagEqual(a.tag, b.tag))
        return TagLess(a.tag, b.tag);
    if (a.factor != b.factor)
        return a.factor < b.factor;
    return a.offset < b.offset;
}

std::vector<Entry> BuildIndex() {
    std::vector<Entry> entries;
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
        for (size_t i = 0; i < rows.count; ++i) {
            UnitNumbers numbers;
            if (!ReadUnit(rows.rows[i].code, numbers))
                continue;
            Entry entry;
            for (int k = 0; k < 7; ++k)
                entry.tag[k] = numbers.tag[k];
            entry.factor = Bits(numbers.factor);
            entry.offset = Bits(numbers.offset);
            entry.unit = rows.rows[i].code;
            entries.push_back(entry);
        }
    }
    // Stable on rows already in ascending code, so equal keys stay in code order.
    std::stable_sort(entries.begin(), entries.end(), KeyLess);
    return entries;
}

const std::vector<Entry>& Index() {
    static const std::vector<Entry> index = BuildIndex();
    return index;
}

typedef std::vector<Entry>::const_iterator Position;

std::pair<Position, Position> EqualRange(const int (&tag)[7], double factor, double offset) {
    Entry key;
    for (int k = 0; k < 7; ++k)
        key.tag[k] = tag[k];
    key.factor = Bits(factor);
    key.offset = Bits(offset);
    key.unit = 0;
    const std::vector<Entry>& index = Index();
    return std::equal_range(index.begin(), index.end(), key, KeyLess);
}

}  // namespace

int FirstEqualUnit(const int (&tag)[7], double factor, double offset) {
    const std::pair<Position, Position> range = EqualRange(tag, factor, offset);
    return range.first == range.second ? 0 : range.first->unit;
}

size_t FindEqualUnits(const int (&tag)[7], double factor, double offset, int* units) {
    const std::pair<Position, Position> range = EqualRange(tag, factor, offset);
    size_t count = 0;
    for (auto it = range.first; it != range.second; ++it) {
        if (units != nullptr)
            units[count] = it->unit;
        ++count;
    }
    return count;
}

const char* NoteOf(int unit) {
    const catalogue::UnitRow* row = catalogue::FindRow(unit);
    return row == nullptr ? nullptr : row->note;
}

}  // namespace expression
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
