// The exact path's array loop, compiled for the baseline instruction set and
// for AVX2 with fused multiply-add, and chosen on first use.
#ifndef TIVOLEN_UNITS_EXACT_EXACTKERNELS_H
#define TIVOLEN_UNITS_EXACT_EXACTKERNELS_H

#include <stddef.h>

#include "exact/ExactPath.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace exact {

/// out[i] = the fast path's value * ratio for i < n, and decided[i] nonzero
/// where it decides the rounding (as ProductDecided); `in` and `out` must
/// not overlap unless they are the same.
void ProductBlock(const double* in, double* out, long long* decided, size_t n, const Ratio& r);

/// ProductDecided of factor(a) / factor(b), with a fused multiply-add where
/// the processor has one (chosen on first use).
bool ScalarDecided(double value, const ExactEntry& a, const ExactEntry& b, double& result);

}  // namespace exact
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
