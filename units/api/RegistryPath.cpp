/*
 * Answers conversions and factors by finding both units' converters in UnitsConfig and letting the
 * source's converter do the work. Both functions test RegistryBuilt before they touch the
 * instance. Neither applies PassesThrough, so a caller that wants that rule tests it first.
 */
#include "api/RegistryPath.h"

#include <tivolen/units/UnitsConfig.h>

#include "registry/RegistryTables.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

__attribute__((noinline)) ErrorCode ConvertThroughRegistry(double value, int from, double& result,
                                                           int to) {
    // Before the registry is built only the constant tables can answer.
    if (!RegistryBuilt()) {
        result = 0.0;
        return eNotInitialized;
    }
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const UnitConverter* source = config->FindConverter(from);
    const UnitConverter* target = config->FindConverter(to);
    ErrorCode code = eIncompatibleUnits;
    if (source != nullptr && target != nullptr)
        code = source->ConvertFrom(value, result, target);
    // Covers a missing unit, where ConvertFrom never ran, as well as a failed ConvertFrom, so that
    // no failure leaves an old or partial value in result.
    if (code != eOk)
        result = 0.0;
    return code;
}

double FactorThroughRegistry(int from, int to) {
    if (!RegistryBuilt())
        return 0.0;
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const UnitConverter* source = config->FindConverter(from);
    const UnitConverter* target = config->FindConverter(to);
    if (source == nullptr || target == nullptr)
        return 0.0;
    double factor = 0.0;
    return source->GetFactor(target, factor) == eOk ? factor : 0.0;
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
