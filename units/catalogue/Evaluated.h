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

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace catalogue {

enum class EvaluatedKind : unsigned char { Generic = 1, Linear = 2 };

// 24 bytes, the doubles first.
struct EvaluatedUnit {
    double factor;
    double offset;  ///< 0 for a generic unit
    int code;
    unsigned short tag;  ///< index into kEvaluatedTags
    EvaluatedKind kind;
};

/// Every unit type in ascending code.
inline constexpr EvaluatedUnit kEvaluatedUnits[] = {
#define EVALUATED_UNIT(code, kind, factor, offset, tag) \
    {factor, offset, code, tag, EvaluatedKind::kind},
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
