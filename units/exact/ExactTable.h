// The exact value of every unit, as constant data: the double-double
// approximations the fast path multiplies with, indexed as the direct table
// is (one load per code), and the rationals and texts that the exact
// fallback and tvu_unit_exact read. All of it comes from exact/ExactValues.inc,
// which generators/exact-catalogue writes from the rows; a test holds it
// equal to what the rows give today.
#ifndef TIVOLEN_UNITS_EXACT_EXACTTABLE_H
#define TIVOLEN_UNITS_EXACT_EXACTTABLE_H

#include <stddef.h>
#include <stdint.h>

#include "api/DirectTable.h"
#include "core/StartTables.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace exact {

/// Veltkamp's split of a double into two halves of 26 bits and fewer, whose
/// products with another split double are exact.
struct Split {
    double high;
    double low;
};
constexpr Split SplitOf(double a) {
    const double c = 134217729.0 * a;  // 2^27 + 1
    const double high = c - (c - a);
    return Split{high, a - high};
}

/// A unit's factor f and 1 / f as double-doubles (hi + lo, each within
/// 2^-106 of the exact value), with the splits of the high parts.
struct ExactEntry {
    double factorHigh;
    double factorLow;
    double inverseHigh;
    double inverseLow;
    Split factorSplit;
    Split inverseSplit;
};

/// A unit's offset as a double-double, and where its texts start.
struct ExactDetail {
    double offsetHigh;
    double offsetLow;
    int pi;          ///< the factor is a rational times pi^pi
    unsigned texts;  ///< offset of the unit's seven texts in kExactTexts
    /// The factor as numerator / denominator where both fit 64 bits and it
    /// has no pi; both 0 otherwise.
    uint64_t numerator;
    uint64_t denominator;
    /// With the offset p / q: n * q, d * q and p * d for the factor n / d
    /// (IntegerMapOf's parts), where all are below 2^62; 0 otherwise.
    int64_t mapNumerator;
    int64_t mapDenominator;
    int64_t mapOffset;
};

/// The conversion between two units of the tag that has linear units, as
/// its integer map (x * a + b) / c (IntegerMapOf's, with offsets) in
/// doubles, where each unit's three parts are below 2^24 (so that a, b and
/// c are exact and below 2^49), with 1 / c rounded once; all zero where a
/// unit's parts are larger. Every unit of that tag is in one group and
/// numbered below kLinearUnits (ExactTable.cpp holds the catalogue to it),
/// so that a pair's map is found by its unit numbers.
struct LinearMap {
    double a;
    double b;
    double c;
    double inverse;
};
const unsigned kLinearUnits = 8;

struct ExactTableData {
    ExactEntry entries[kTableRows * kUnitsPerRow];
    ExactDetail details[kTableRows * kUnitsPerRow];
    LinearMap linear[kLinearUnits][kLinearUnits];
};

extern TIVOLEN_UNITS_START_TABLE ExactTableData g_exactTable;

inline unsigned ExactIndexOf(int code) {
    const unsigned group = (static_cast<unsigned>(code) & kGroupMask) >> kGroupShift;
    const unsigned unit = static_cast<unsigned>(code) & kUnitMask;
    const unsigned row = group < kTableRows - 1 ? group : kTableRows - 1;
    const unsigned column = unit < kUnitsPerRow - 1 ? unit : kUnitsPerRow - 1;
    return row << kUnitsPerRowShift | column;
}

/// Units without an exact value (none of the catalogue's) have a zero factor.
inline const ExactEntry& ExactEntryOf(int code) {
    return g_exactTable.entries[ExactIndexOf(code)];
}
inline const ExactDetail& ExactDetailOf(int code) {
    return g_exactTable.details[ExactIndexOf(code)];
}

/// The same by a slot of EntrySlotOf (twice the direct table's index, which
/// the exact values share, and an empty entry for any code outside the
/// catalogue), for a caller that has the slot already.
/// A slot is even, so half of each size times it is the address with no
/// shift of the slot back.
static_assert(sizeof(ExactEntry) % 2 == 0 && sizeof(ExactDetail) % 2 == 0,
              "an exact entry's size is odd");
inline const ExactEntry& ExactEntryAt(size_t slot) {
    const char* base = reinterpret_cast<const char*>(g_exactTable.entries);
    return *reinterpret_cast<const ExactEntry*>(base + slot * (sizeof(ExactEntry) / 2));
}
inline const ExactDetail& ExactDetailAt(size_t slot) {
    const char* base = reinterpret_cast<const char*>(g_exactTable.details);
    return *reinterpret_cast<const ExactDetail*>(base + slot * (sizeof(ExactDetail) / 2));
}

/// The map of two units of the linear units' tag by their slots: the unit
/// numbers are bits 1 to 3 of a slot.
static_assert(sizeof(LinearMap) == 32 && kLinearUnits == 8, "LinearMapAt's shifts are stale");
inline const LinearMap& LinearMapAt(size_t fromSlot, size_t toSlot) {
    const char* base = reinterpret_cast<const char*>(g_exactTable.linear);
    return *reinterpret_cast<const LinearMap*>(base + ((fromSlot & 14) << 7) +
                                               ((toSlot & 14) << 4));
}

/// The texts of a unit, in the order ExactValues.inc lists them.
enum ExactText {
    kFactorNumerator,  ///< hexadecimal
    kFactorDenominator,
    kOffsetNumerator,  ///< hexadecimal, with a sign
    kOffsetDenominator,
    kFactorText,  ///< as people write it: "5/9", "0.3048", "pi/180"
    kOffsetText,
    kSource,  ///< "" where the value is the row's definition evaluated exactly
};
/// Text `which` of a unit that has an exact value; "" for one that has not.
const char* ExactTextOf(int code, ExactText which);

/// floor(pi * 2^kPiBits) in hexadecimal.
extern const int kPiBits;
extern const char* const kPiHex;

}  // namespace exact
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
