// The catalogue evaluated at build time: every unit's converter (kind, factor,
// offset and dimension tag) as its definition gives it, held as constant data
// so that conversions need nothing built at load or on first use. The numbers
// come from catalogue/Evaluated.inc, which the evaluated-catalogue generator writes
// by running the catalogue builder itself. The registry's converters and the
// direct table are made from them; the tests compare them bit for bit with
// the definitions evaluated afresh.
#ifndef TIVOLEN_UNITS_CATALOGUE_EVALUATED_H
#define TIVOLEN_UNITS_CATALOGUE_EVALUATED_H

#include <stddef.h>

#include <array>

#include "catalogue/Rows.h"
#include "core/HexLiteral.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace catalogue {

enum class EvaluatedKind : unsigned char { Generic = 1, Linear = 2 };

/// The few offsets other than zero that units have, each once (index 0 is
/// zero), told apart from zero by their texts, so that no negative zero is
/// read as zero.
struct EvaluatedOffsets {
    static constexpr size_t kSlots = 16;
    double values[kSlots];
    size_t count;

    constexpr void Add(double offset, const char* text) {
        if (IsPositiveZeroLiteral(text))
            return;
        size_t i = 1;
        while (i < count && values[i] != offset)
            ++i;
        if (i == count) {
            if (count == kSlots)
                throw "more distinct offsets than slots";
            values[count++] = offset;
        }
    }
    constexpr unsigned char IndexOf(double offset, const char* text) const {
        if (IsPositiveZeroLiteral(text))
            return 0;
        unsigned char i = 1;
        while (values[i] != offset)
            ++i;
        return i;
    }
};
constexpr EvaluatedOffsets EvaluatedOffsetsOf() {
    EvaluatedOffsets offsets{{0.0}, 1};
#define EVALUATED_UNIT(code, kind, factor, offset, tag) offsets.Add(offset, #offset);
#include "catalogue/Evaluated.inc"
    return offsets;
}
inline constexpr EvaluatedOffsets kEvaluatedOffsets = EvaluatedOffsetsOf();

/// An offset kept as its index among kEvaluatedOffsets, which reads as the
/// offset.
class EvaluatedOffset {
public:
    constexpr EvaluatedOffset(unsigned char index) : m_index(index) {}
    constexpr operator double() const { return kEvaluatedOffsets.values[m_index]; }

private:
    unsigned char m_index;
};

// 16 bytes.
struct EvaluatedUnit {
    double factor;
    int code;
    unsigned short tag;  ///< index into kEvaluatedTags
    EvaluatedKind kind;
    EvaluatedOffset offset;  ///< 0 for a generic unit
};

/// Every unit type in ascending code.
inline constexpr EvaluatedUnit kEvaluatedUnits[] = {
#define EVALUATED_UNIT(code, kind, factor, offset, tag) \
    {factor, code, tag, EvaluatedKind::kind, kEvaluatedOffsets.IndexOf(offset, #offset)},
#include "catalogue/Evaluated.inc"
};
constexpr size_t kEvaluatedUnitCount = sizeof(kEvaluatedUnits) / sizeof(kEvaluatedUnits[0]);

/// The distinct dimension tags, in order of first use.
constexpr int kEvaluatedTags[][7] = {
#define EVALUATED_TAG(id, l, m, t, i, th, n, j) {l, m, t, i, th, n, j},
#include "catalogue/Evaluated.inc"
};
constexpr int kEvaluatedTagCount = sizeof(kEvaluatedTags) / sizeof(kEvaluatedTags[0]);
static_assert(kEvaluatedTagCount <= 65536, "a unit's tag is 16 bits");

// The evaluated units run in ascending code, each group's numbered 1, 2, 3,
// ... from its first, within the groups Groups.def lists; each tag is one of
// the tags above.
constexpr bool EvaluatedUnitsAreInOrder() {
    int previous = 0;
    for (const EvaluatedUnit& unit : kEvaluatedUnits) {
        const int group = unit.code >> kGroupShift;
        const int number = unit.code & kUnitMask;
        const bool next =
            (previous >> kGroupShift) == group ? number == (previous & kUnitMask) + 1 : number == 1;
        // (A negative tag does not compile: it would narrow.)
        if (!next || group < 1 || group > kGroupCount || unit.tag >= kEvaluatedTagCount ||
            unit.code <= previous)
            return false;
        previous = unit.code;
    }
    return true;
}
static_assert(EvaluatedUnitsAreInOrder(),
              "catalogue/Evaluated.inc is out of order: rewrite it with the "
              "evaluated-catalogue-update target");

constexpr std::array<int, kGroupCount> CountEvaluatedUnits() {
    std::array<int, kGroupCount> counts{};
    for (const EvaluatedUnit& unit : kEvaluatedUnits)
        ++counts[static_cast<size_t>((unit.code >> kGroupShift) - 1)];
    return counts;
}

/// The number of units of each group as evaluated; group number g is entry
/// g - 1. The library checks each group's rows against it (ROWS in
/// catalogue/Catalogue.h), so these are the lengths of the rows.
constexpr std::array<int, kGroupCount> kGroupUnitCounts = CountEvaluatedUnits();

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
