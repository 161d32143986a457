// What the builder needs of each group (from its dimension in
// catalogue/Groups.def), and the order in which the groups are built.
#include "registry/RegisterGroupTag.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

// Exponents in DimTag order: L, M, T, I, Theta, N, J.
#define GROUP(number, name, units, l, m, t, i, th, n, j) \
    {number, &MakeBase<Quantity<l, m, t, i, th, n, j> >, \
     &CatalogueBuilder::RegisterTag<Quantity<l, m, t, i, th, n, j> >},

// Group number g is entry g - 1.
constexpr GroupRecipe kGroupRecipes[catalogue::kGroupCount] = {
#include "catalogue/Groups.def"
};

// Every group after the groups its definitions name.
const int kGroupBuildOrder[catalogue::kGroupCount] = {
    1,  2,  3,  4,  5,  6,  44, 13, 42, 7,  8,  9,  10, 11, 12, 49, 50, 14, 15, 40, 23, 33, 17,
    18, 19, 45, 41, 16, 20, 21, 22, 24, 25, 28, 26, 27, 29, 30, 31, 32, 34, 35, 36, 66, 37, 38,
    39, 43, 46, 47, 51, 54, 52, 53, 55, 56, 57, 59, 60, 61, 62, 63, 64, 65, 58, 48, 67, 68,
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
