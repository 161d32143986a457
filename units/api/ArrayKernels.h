// The vector loops of array conversion and the processor detection that
// chooses among them: all of the library's processor-specific code.
#ifndef TIVOLEN_UNITS_API_ARRAYKERNELS_H
#define TIVOLEN_UNITS_API_ARRAYKERNELS_H

#include <stddef.h>

#include "api/ConversionStep.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

/// Which sides of a conversion are linear.
enum StepKinds { kGenericToGeneric, kGenericToLinear, kLinearToGeneric, kLinearToLinear };

inline StepKinds KindsOf(bool sourceLinear, bool targetLinear) {
    return sourceLinear ? (targetLinear ? kLinearToLinear : kLinearToGeneric)
                        : (targetLinear ? kGenericToLinear : kGenericToGeneric);
}

/// results[i] = ConvertStep(values[i]) for every i below `count`, bit for bit,
/// with the widest vector instructions the processor has (chosen on first
/// use). `values` and `results` are the same array or do not overlap.
void ConvertBlocks(const double* values, double* results, size_t count, StepKinds kinds,
                   const ConversionNumbers& numbers);

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
