// What the builder needs of each group, from its dimension in
// catalogue/Groups.def. Groups are built in any order: the builder builds
// each unit a definition names when it is first named.
#include "registry/GroupTable.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

// Exponents in DimTag order: L, M, T, I, Theta, N, J.
#define GROUP(number, name, l, m, t, i, th, n, j) \
    {number, &MakeBase<Quantity<l, m, t, i, th, n, j> >},

// Group number g is entry g - 1.
constexpr GroupRecipe kGroupRecipes[catalogue::kGroupCount] = {
#include "catalogue/Groups.def"
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
