// The group table: each group's base converter, fixed by its dimension, for
// the catalogue builder.
#ifndef TIVOLEN_UNITS_REGISTRY_GROUPTABLE_H
#define TIVOLEN_UNITS_REGISTRY_GROUPTABLE_H

#include "registry/CatalogueBuilder.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

extern const GroupRecipe kGroupRecipes[catalogue::kGroupCount];

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
