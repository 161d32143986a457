// A unit's SI value from the direct table, inline, for the host layer's C++
// and C entry points alike: the converters' own arithmetic, step for step.
#ifndef TIVOLEN_UNITS_HOST_SIVALUES_H
#define TIVOLEN_UNITS_HOST_SIVALUES_H

#include "api/DirectTable.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

/// SI = value * factor (+ offset for a linear unit); false for a unit the
/// table does not describe.
inline bool ToSiByTable(double value, int unit, double& si) {
    const TableEntry& entry = EntryOf(unit);
    if (entry.Kind() == kGeneric) {
        si = value * entry.factor;
        return true;
    }
    if (entry.Kind() == kLinear) {
        si = value * entry.factor + OffsetOf(entry);
        return true;
    }
    return false;
}

/// value = si / factor, or (si - offset) / factor for a linear unit.
inline bool FromSiByTable(double si, int unit, double& value) {
    const TableEntry& entry = EntryOf(unit);
    if (entry.Kind() == kGeneric) {
        value = si / entry.factor;
        return true;
    }
    if (entry.Kind() == kLinear) {
        value = (si - OffsetOf(entry)) / entry.factor;
        return true;
    }
    return false;
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
