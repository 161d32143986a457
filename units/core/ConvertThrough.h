// The unit-to-unit conversion both converter kinds share: into the SI value
// through the source, out of it through the target after its tag check.
#ifndef TIVOLEN_UNITS_CORE_CONVERTTHROUGH_H
#define TIVOLEN_UNITS_CORE_CONVERTTHROUGH_H

#include <tivolen/units/UnitConverter.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

inline ErrorCode ConvertThrough(const UnitConverter& source, double value, double& result,
                                const UnitConverter* target) {
    // A missing target is a missing unit: refuse before writing anything.
    if (target == nullptr)
        return eIncompatibleUnits;
    // The tag checked here is the source's own, so this step cannot fail.
    source.ConvertFrom(value, result, source.GetDimTag());
    return target->ConvertTo(result, source.GetDimTag(), result);
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
