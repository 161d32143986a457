// The registry's own storage, which the public header keeps opaque, and
// whether the registry has been built yet.
#ifndef TIVOLEN_UNITS_REGISTRY_REGISTRYTABLES_H
#define TIVOLEN_UNITS_REGISTRY_REGISTRYTABLES_H

#include <map>
#include <vector>

#include <tivolen/units/UnitsConfig.h>

#include "core/ConverterHolder.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

struct UnitsConfig::Tables {
    struct TagKey {
        DimTag exponents;
    };
    struct TagKeyLess {
        bool operator()(const TagKey& a, const TagKey& b) const {
            return TagLess(a.exponents, b.exponents);
        }
    };

    /// Slot g - 1 holds group g's converters, entry u - 1 unit u's.
    std::vector<std::vector<ConverterHolder*> > converters;
    /// The group of each tag; 0 for a tag that several groups registered.
    std::map<TagKey, int, TagKeyLess> groupByTag;
};

/// False until the registry's construction has finished (calls made from a
/// host's pre-initialisers come earlier) and again once its destruction has
/// begun. Lookups over the constant name tables need no registry; the
/// conversions and the name-to-code lookups do, and answer eNotInitialized.
bool RegistryBuilt();

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
