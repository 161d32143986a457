// The catalogue evaluated at build time: every unit's converter (kind, factor,
// offset and dimension tag) as its definition gives it, held as constant data
// so that conversions need nothing built at load or on first use. The numbers
// come from catalogue/Evaluated.inc, which the evaluated-catalogue tool writes
// by running the catalogue builder itself. The registry's converters and the
// direct table are made from them; the tests compare them bit for bit with
// the definitions evaluated afresh.
#ifndef TIVOLEN_UNITS_CATALOGUE_EVALUATED_H
#define TIVOLEN_UNITS_CATALOGUE_EVALUATED_H

#include <stddef.h>

#include "catalogue/Rows.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace catalogue {

enum class EvaluatedKind : unsigned char { Generic = 1, Linear = 2 };

struct EvaluatedUnit {
    int code;
    EvaluatedKind kind;
    double factor;
    double offset;  ///< 0 for a generic unit
    int tag;        ///< index into kEvaluatedTags
};

/// Every unit type in ascending code.
constexpr EvaluatedUnit kEvaluatedUnits[] = {
#define EVALUATED_UNIT(code, kind, factor, offset, tag) \
    {code, EvaluatedKind::kind, factor, offset, tag},
#include "catalogue/Evaluated.inc"
};
constexpr size_t kEvaluatedUnitCount = sizeof(kEvaluatedUnits) / sizeof(kEvaluatedUnits[0]);

/// The distinct dimension tags, in order of first use.
constexpr int kEvaluatedTags[][7] = {
#define EVALUATED_TAG(id, l, m, t, i, th, n, j) {l, m, t, i, th, n, j},
#include "catalogue/Evaluated.inc"
};
constexpr int kEvaluatedTagCount = sizeof(kEvaluatedTags) / sizeof(kEvaluatedTags[0]);

// The evaluated units are exactly the rows Groups.def counts, in order: a
// unit or group added without rewriting Evaluated.inc stops the build here.
constexpr bool EvaluatedUnitsMatchTheGroups() {
    size_t next = 0;
    for (int g = 1; g <= kGroupCount; ++g) {
        for (int u = 1; u <= kGroupUnitCounts[g - 1]; ++u) {
            if (next == kEvaluatedUnitCount || kEvaluatedUnits[next].code != (g << kGroupShift | u))
                return false;
            const int tag = kEvaluatedUnits[next].tag;
            if (tag < 0 || tag >= kEvaluatedTagCount)
                return false;
            ++next;
        }
    }
    return next == kEvaluatedUnitCount;
}
static_assert(EvaluatedUnitsMatchTheGroups(),
              "catalogue/Evaluated.inc does not match Groups.def: rewrite it with the "
              "evaluated-catalogue-update target");

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
