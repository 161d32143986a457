// The group table (each group's dimension) and the tag registration that
// it instantiates once per distinct dimension.
#ifndef TIVOLEN_UNITS_REGISTRY_REGISTERGROUPTAG_H
#define TIVOLEN_UNITS_REGISTRY_REGISTERGROUPTAG_H

#include "registry/CatalogueBuilder.h"
#include "registry/RegistryTables.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

extern const GroupRecipe kGroupRecipes[catalogue::kGroupCount];

template <int L, int M, int T, int I, int Th, int N, int J>
void UnitsConfig::RegisterGroupTag(const Quantity<L, M, T, I, Th, N, J>&, int group) {
    const Tables::TagKey key = {{L, M, T, I, Th, N, J}};
    // A tag that a second group registers belongs to no single group.
    const auto inserted = m_tables->groupByTag.insert(std::make_pair(key, group));
    if (!inserted.second)
        inserted.first->second = 0;
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
