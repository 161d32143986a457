// The static array Convert: one plan for the pair of units, then the vector
// kernels, a copy, or an element-by-element loop for overlapping arrays and
// for units only the registry can convert.
#ifndef TIVOLEN_UNITS_API_ARRAYCONVERSION_H
#define TIVOLEN_UNITS_API_ARRAYCONVERSION_H

#include <stddef.h>

#include <tivolen/units/UnitTypes.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

/// UnitsConverter::Convert(values, from, results, to, count, unitlessPassThrough).
ErrorCode ConvertArray(const double* values, int from, double* results, int to, size_t count,
                       bool unitlessPassThrough);

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
