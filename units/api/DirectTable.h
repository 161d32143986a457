// The direct table: every unit's numbers as constant data indexed by code, so
// that a conversion skips the registry's two lookups and three virtual calls
// and needs nothing built at load or on first use. It is computed at compile
// time from the evaluated catalogue, which a test holds equal to the
// registry's converters bit for bit.
#ifndef TIVOLEN_UNITS_API_DIRECTTABLE_H
#define TIVOLEN_UNITS_API_DIRECTTABLE_H

#include <stddef.h>
#include <stdint.h>

#include <tivolen/units/UnitTypes.h>

#include "api/ConversionStep.h"
#include "catalogue/Rows.h"
#include "core/StartTables.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

/// kVirtual: not in the table, so only the registry can say.
enum EntryKind : uint32_t { kVirtual = 0, kGeneric = 1, kLinear = 2 };

// 16 bytes, so that an entry's address is an index scaled by 8 (see EntryOf).
struct TableEntry {
    double factor;
    // Tag id plus one, whether the unit is Unitless, and kind in one word: two units
    // convert by the plain arithmetic exactly when their keys are equal and
    // of kind generic (Unitless, which passes values through, has a key of
    // its own; a unit outside the table has key 0).
    uint32_t key;
    // The key again in the table but for its kind bits (kTargetMultiplies),
    // kEmptyTargetKey outside it: see KeysOf.
    uint16_t targetKey;
    uint16_t offsetSlot;  // linear units: the index of their offset; else 0

    EntryKind Kind() const { return static_cast<EntryKind>(key & 3u); }
    // The tag id (stored plus one); for entries in the table only.
    uint32_t Tag() const { return (key >> 3) - 1u; }
};

// EntryAt steps 8 bytes a slot and two slots an entry.
static_assert(sizeof(TableEntry) == 16, "a table entry is no longer 16 bytes");

const uint32_t kUnitlessKeyBit = 4;
const unsigned kTagShift = 3;

/// One row of kUnitsPerRow entries per group number 0 to kGroupCount, and an
/// empty row after them, indexed by unit number; row 0, unit 0 and units past
/// a group's count are empty.
const unsigned kUnitsPerRowShift = 7;
const unsigned kUnitsPerRow = 1u << kUnitsPerRowShift;
const unsigned kTableRows = static_cast<unsigned>(catalogue::kGroupCount) + 2;
const unsigned kEmptyRow = kTableRows - 1;

/// An empty entry's targetKey: 4 apart from key 0, and at least 8 apart from
/// every key in the table.
const uint16_t kEmptyTargetKey = 4;
/// A targetKey's kind bits: kLinear where converting into the unit is a
/// multiplication alone (a generic unit of factor exactly 1.0), else 0; so
/// that the kind bits of KeysOf are 3 exactly for a generic source into such
/// a unit (kGeneric ^ kLinear), and 1, 2 or 0 for every other pair.
const uint32_t kTargetMultiplies = kLinear;
const uint32_t kKeysMultiply = kGeneric ^ kTargetMultiplies;

/// Bits 7 to 19 of a code (the group and the unit number's high bits) choose
/// a block of the row index.
const unsigned kBlockShift = 7;
const unsigned kBlockCount = 1u << 13;

struct DirectTableData {
    TableEntry entries[kTableRows * kUnitsPerRow];
    // By bits 7 to 19 of a code: twice the index of the first entry of the
    // code's row, for a unit number below 128 in a group of the table (bit 7
    // clear); else twice that of the empty row, less one row where bit 7 is
    // set, so that adding twice the code's low 8 bits lands in the empty row.
    uint16_t rowStarts[kBlockCount];
    double offsets[8];  // slot 0 is 0.0
    // The same offsets, but slot 0 is -0.0: added to any double, -0.0 gives
    // that double back unchanged (0.0 would turn -0.0 into 0.0), so that a
    // generic source can take the linear arithmetic and keep its bits; a
    // generic target subtracts offsets' 0.0, which keeps every double too.
    double sourceOffsets[8];
};

extern TIVOLEN_UNITS_START_TABLE DirectTableData g_directTable;

/// Twice the index of the entry of a type or symbol code (high and symbol bits
/// ignored, as FindConverter does); any code outside the catalogue gets an
/// empty entry. No clamp and no branch: one shift, one mask and one load for
/// the row, and the low 8 bits as they are.
inline size_t EntrySlotOf(int code) {
    const unsigned bits = static_cast<unsigned>(code);
    return size_t{g_directTable.rowStarts[(bits >> kBlockShift) & (kBlockCount - 1)]} +
           2 * size_t{bits & 0xFFu};
}

/// The entry at a slot of EntrySlotOf: a 16-byte entry at 8 bytes times the
/// slot, which an address computes with no shift of its own.
inline const TableEntry& EntryAt(size_t slot) {
    const char* base = reinterpret_cast<const char*>(g_directTable.entries);
    return *reinterpret_cast<const TableEntry*>(base + slot * 8);
}

/// The entry of a type or symbol code, with one load for its row.
inline const TableEntry& EntryOf(int code) {
    return EntryAt(EntrySlotOf(code));
}

inline double OffsetOf(const TableEntry& entry) {
    return g_directTable.offsets[entry.offsetSlot];
}

/// The numbers of the conversion from one entry to another.
inline ConversionNumbers NumbersOf(const TableEntry& source, const TableEntry& target) {
    return ConversionNumbers{source.factor, OffsetOf(source), OffsetOf(target), target.factor};
}

/// The source's key exclusive-or the target's targetKey: below 4 exactly
/// when both entries are in the table with one tag (an empty targetKey is 4
/// apart from an empty key and at least 8 from every other), neither
/// Unitless unless both are (one unit type, which the caller tells apart);
/// and then kKeysMultiply exactly for a generic source into a unit of
/// kTargetMultiplies. (A single value for both tests, where 0 for the second
/// would let the compiler compare the two keys instead and keep both live.)
inline uint32_t KeysOf(const TableEntry& source, const TableEntry& target) {
    return source.key ^ target.targetKey;
}

/// The conversion between two entries of one tag in the table, either kind,
/// with no branch: a generic source adds -0.0 and a generic target subtracts
/// 0.0, which leave every double as it is, so that the bits are those of
/// ConvertByEntries.
inline double ConvertByEitherKind(double value, const TableEntry& source,
                                  const TableEntry& target) {
    double v = value * source.factor;
    v = v + g_directTable.sourceOffsets[source.offsetSlot];
    v = v - g_directTable.offsets[target.offsetSlot];
    return v / target.factor;
}

/// ConvertByEitherKind, bit for bit, for entries whose KeysOf is `keys`
/// (below 4). For kKeysMultiply (a generic source, a generic target of
/// factor exactly 1.0: the SI unit of most groups) the multiplication alone:
/// the -0.0 added and the 0.0 subtracted keep every double, and so does the
/// division by 1.0 (x / 1.0 is x for every double the multiplication gives: a
/// NaN is already quiet, a subnormal stays itself). The multiplication stays
/// even by 1.0: it is the step that quiets a signalling NaN. Every other pair
/// takes the whole arithmetic with no branch, and a division by any other
/// factor stays a division.
inline double ConvertByKinds(double value, const TableEntry& source, const TableEntry& target,
                             uint32_t keys) {
    const double si = value * source.factor;
    if (keys == kKeysMultiply)
        return si;
    double v = si + g_directTable.sourceOffsets[source.offsetSlot];
    v = v - g_directTable.offsets[target.offsetSlot];
    return v / target.factor;
}

/// The conversion of `value` between two entries of one tag.
inline double ConvertByEntries(double value, const TableEntry& source, const TableEntry& target) {
    return ConvertStep(value, source.Kind() == kLinear, target.Kind() == kLinear,
                       NumbersOf(source, target));
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
