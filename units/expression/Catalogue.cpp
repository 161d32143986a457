#include "expression/Catalogue.h"

#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "api/DirectTable.h"
#include "catalogue/Evaluated.h"
#include "catalogue/Rows.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace expression {

// The numbers that conversions of the code use, read from the direct table
// and the evaluated tags (the registry's converters are made of the same).
bool ReadUnit(int code, UnitNumbers& numbers) {
    const TableEntry& entry = EntryOf(code);
    if (entry.Kind() == kVirtual)
        return false;
    numbers.factor = entry.factor;
    numbers.linear = entry.Kind() == kLinear;
    numbers.offset = numbers.linear ? OffsetOf(entry) : 0.0;
    const int(&tag)[7] = catalogue::kEvaluatedTags[entry.Tag()];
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
// equal to an expression are one binary search away. The tag is packed into
// one word (eight bits an exponent): no catalogue exponent is anywhere near
// the limit, and a tag that does not fit is equal to no unit.
struct Key {
    uint64_t tag;
    uint64_t factor;
    uint64_t offset;
};

struct Entry {
    Key key;
    int unit;
};

bool Pack(const int (&tag)[7], uint64_t& packed) {
    packed = 0;
    for (int k = 0; k < 7; ++k) {
        if (tag[k] < -127 || tag[k] > 127)
            return false;
        packed = packed << 8 | static_cast<uint8_t>(tag[k] + 128);
    }
    return true;
}

bool MakeKey(const int (&tag)[7], double factor, double offset, Key& key) {
    key.factor = Bits(factor);
    key.offset = Bits(offset);
    return Pack(tag, key.tag);
}

bool KeyLess(const Key& a, const Key& b) {
    if (a.tag != b.tag)
        return a.tag < b.tag;
    if (a.factor != b.factor)
        return a.factor < b.factor;
    return a.offset < b.offset;
}

bool EntryLess(const Entry& a, const Entry& b) {
    return KeyLess(a.key, b.key);
}

std::vector<Entry> BuildIndex() {
    std::vector<Entry> entries;
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
        for (size_t i = 0; i < rows.count; ++i) {
            UnitNumbers numbers;
            Entry entry;
            if (!ReadUnit(rows.rows[i].code, numbers) ||
                !MakeKey(numbers.tag, numbers.factor, numbers.offset, entry.key))
                continue;
            entry.unit = rows.rows[i].code;
            entries.push_back(entry);
        }
    }
    // Equal keys stay in code order, the order the rows come in.
#if defined(TIVOLEN_UNITS_SMALL_CODE)
    // Codes are distinct, so sorting by key and then code is that order too.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return EntryLess(a, b) || (!EntryLess(b, a) && a.unit < b.unit);
    });
#else
    std::stable_sort(entries.begin(), entries.end(), EntryLess);
#endif
    return entries;
}

const std::vector<Entry>& Index() {
    static const std::vector<Entry> index = BuildIndex();
    return index;
}

typedef std::vector<Entry>::const_iterator Position;

std::pair<Position, Position> EqualRange(const int (&tag)[7], double factor, double offset) {
    const std::vector<Entry>& index = Index();
    Entry probe;
    if (!MakeKey(tag, factor, offset, probe.key))
        return std::make_pair(index.end(), index.end());
    return std::equal_range(index.begin(), index.end(), probe, EntryLess);
}

}  // namespace

int EqualUnitOfOneGroup(const int (&tag)[7], double factor, double offset) {
    const std::pair<Position, Position> range = EqualRange(tag, factor, offset);
    if (range.first == range.second)
        return 0;
    for (auto it = range.first; it != range.second; ++it) {
        if ((it->unit & 0xFF000) != (range.first->unit & 0xFF000))
            return 0;
    }
    return range.first->unit;
}

int FirstEqualUnitInGroup(const int (&tag)[7], double factor, double offset, int group) {
    const std::pair<Position, Position> range = EqualRange(tag, factor, offset);
    for (auto it = range.first; it != range.second; ++it) {
        if ((it->unit & 0xFF000) == (group & 0xFF000))
            return it->unit;
    }
    return 0;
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
    return row == nullptr ? nullptr : row->Note();
}

}  // namespace expression
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
