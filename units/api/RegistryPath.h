// Conversion through the registry's converters and their virtual operations,
// for whatever the direct table does not describe, and the pass-through rule
// every path applies first.
#ifndef TIVOLEN_UNITS_API_REGISTRYPATH_H
#define TIVOLEN_UNITS_API_REGISTRYPATH_H

#include <tivolen/units/UnitTypes.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

/// Equal unit types pass the value through, and so does Unitless on either
/// side when the caller asks for it.
inline bool PassesThrough(int from, int to, bool unitlessPassThrough) {
    const int unitless = ksv::IDesignPropertyUnits::eUnitless;
    return SameUnitType(from, to) ||
           (unitlessPassThrough && (TypeCodeOf(from) == unitless || TypeCodeOf(to) == unitless));
}

/// The source's ConvertFrom towards the target; a missing unit or a failure
/// answers eIncompatibleUnits with result 0.0, and a call before the registry
/// is built eNotInitialized with result 0.0. No shortcut is applied.
ErrorCode ConvertThroughRegistry(double value, int from, double& result, int to);

/// The source converter's GetFactor towards the target; 0.0 when either is
/// missing, there is no factor, or the registry is not built yet.
double FactorThroughRegistry(int from, int to);

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
