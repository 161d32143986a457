// The direct table: a flat copy of every registry converter's numbers,
// indexed by code, so that a conversion skips the two lookups and three
// virtual calls. Every converter in the registry is a GenericConverter or a
// LinearConverter; anything the table cannot describe is marked for the
// registry's virtual path.
#ifndef TIVOLEN_UNITS_API_DIRECTTABLE_H
#define TIVOLEN_UNITS_API_DIRECTTABLE_H

#include <stddef.h>
#include <stdint.h>

#include <atomic>

#include <tivolen/units/UnitsConfig.h>

#include "api/ConversionStep.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

enum EntryKind : unsigned char { kVirtual = 0, kGeneric = 1, kLinear = 2 };

// 32 bytes, so that an index becomes an address with one shift.
struct alignas(32) TableEntry {
    double factor;
    double offset;  // linear converters only
    int tag;        // equal ids for equal dimension tags
    EntryKind kind;
    // Tag, kind and whether the unit is Unitless in one word: two units
    // convert by the plain arithmetic exactly when their keys are equal and
    // not 0 (Unitless, which passes values through, has a key of its own).
    uint32_t key;
};

/// The numbers of the conversion from one entry to another.
inline ConversionNumbers NumbersOf(const TableEntry& source, const TableEntry& target) {
    return ConversionNumbers{source.factor, source.offset, target.offset, target.factor};
}

/// The conversion of `value` between two entries of one tag.
inline double ConvertByEntries(double value, const TableEntry& source, const TableEntry& target) {
    return ConvertStep(value, source.kind == kLinear, target.kind == kLinear,
                       NumbersOf(source, target));
}

class DirectTable {
public:
    /// Describes every converter of the registry.
    void Build(const UnitsConfig& config);

    /// The entry of a type or symbol code (high and symbol bits ignored, as
    /// FindConverter does); a code out of the table gets entry 0, which is
    /// never filled and so sends it the virtual way.
    const TableEntry& At(int code) const {
        const unsigned group = (static_cast<unsigned>(code) & kGroupMask) >> kGroupShift;
        const unsigned unit = static_cast<unsigned>(code) & kUnitMask;
        const Span span = m_groups[group];
        // Unit number 0 wraps round and misses too.
        const unsigned index = unit - 1u < span.count ? span.first + unit : 0u;
        return m_entries[index];
    }

private:
    // Fixed storage: building the table allocates nothing. Units past the
    // capacity simply stay on the virtual path.
    static const size_t kCapacity = 2048;
    static const int kMaxTags = 256;
    static const unsigned kGroups = (kGroupMask >> kGroupShift) + 1;

    TableEntry Describe(int code, const UnitConverter* converter, int (&tags)[kMaxTags][7],
                        int& tagCount);

    struct Span {
        uint16_t first;  // the index of unit 1, less one
        uint16_t count;
    };
    Span m_groups[kGroups];
    TableEntry m_entries[kCapacity];
};

// Zero until first use, when it is filled from the registry that the
// library's load has built; having no constructor, it adds no start-up code.
extern DirectTable g_directTable;
extern std::atomic<bool> g_directTableBuilt;

/// Builds the table on first use; any other caller waits meanwhile.
void BuildDirectTable();

/// The table, built now if it is not yet.
inline const DirectTable& Table() {
    if (!g_directTableBuilt.load(std::memory_order_acquire))
        BuildDirectTable();
    return g_directTable;
}

/// The table when it is built, else null (the scalar path's inline test).
inline const DirectTable* TableIfBuilt() {
    return g_directTableBuilt.load(std::memory_order_acquire) ? &g_directTable : nullptr;
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
