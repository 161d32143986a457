// Whether the registry can answer yet.
#ifndef TIVOLEN_UNITS_REGISTRY_REGISTRYTABLES_H
#define TIVOLEN_UNITS_REGISTRY_REGISTRYTABLES_H

#include <tivolen/units/UnitsConfig.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

/// False until the library's initialisers have run (calls made from a host's
/// pre-initialisers come earlier) and again once its finalisers have begun.
/// Lookups over the constant name tables need no registry; the conversions
/// and the name-to-code lookups ask this, and answer eNotInitialized.
bool RegistryBuilt();

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
