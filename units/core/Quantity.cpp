#include <tivolen/units/UnitTypes.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

// Constant-initialised, so it holds 0.0 before any other static object of the
// library is constructed.
template <>
DimensionlessQuantity DimensionlessQuantity::s_tolerance(0.0);

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
