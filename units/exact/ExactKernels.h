// The exact path's fast loops and scalar steps, compiled for the baseline
// instruction set and for AVX2 with fused multiply-add, and chosen on first
// use.
#ifndef TIVOLEN_UNITS_EXACT_EXACTKERNELS_H
#define TIVOLEN_UNITS_EXACT_EXACTKERNELS_H

#include <stddef.h>

#include <atomic>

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

/// Whether QuickBlock runs here (it needs a fused multiply-add).
bool QuickAvailable();

/// out[i] = fma(in[i], high, in[i] * low) for i < n: the exact path's
/// result for a ratio high + low (from RatioOf) of HasNoMidpoints units wherever it
/// lies in the fast range. True when every result does; otherwise the
/// caller converts those outside it again. Same overlap rule as above.
bool QuickBlock(const double* in, double* out, size_t n, double high, double low);

/// ProductDecided of factor(a) / factor(b), with a fused multiply-add where
/// the processor has one.
bool ScalarDecided(double value, const ExactEntry& a, const ExactEntry& b, Estimate& estimate);
inline bool ScalarDecided(double value, const ExactEntry& a, const ExactEntry& b, double& result) {
    Estimate estimate;
    const bool decided = ScalarDecided(value, a, b, estimate);
    result = estimate.high;
    return decided;
}

/// The fast path of a conversion with offsets between two catalogue units:
/// from their integer map where there is one (`map`, null if not) and its
/// numbers are small enough, else LinearDecided.
bool LinearMapDecided(double value, const IntegerMap* map, int from, int to, Estimate& estimate);

/// The same from an integer map alone, (value * a + b) / c: false, with an
/// estimate that settles nothing, where a or b is not below 2^53 or c is
/// above 2^48.
bool MapDecided(double value, const IntegerMap& map, Estimate& estimate);

/// QuickConvert by the kernels without fused operations, whatever the
/// processor has (for the tests: the oracle reaches only the chosen ones).
ErrorCode BaselineConvert(double value, int from, double& result, int to);

/// ExactConverter::Convert's answer by its general path (defined beside
/// it).
ErrorCode SlowConvert(double value, int from, double& result, int to);

typedef ErrorCode (*QuickConversion)(double value, int from, double& result, int to);
extern std::atomic<QuickConversion> g_quickConversion;

/// ExactConverter::Convert: the fast path where it decides, else
/// SlowConvert.
inline ErrorCode QuickConvert(double value, int from, double& result, int to) {
    return g_quickConversion.load(std::memory_order_relaxed)(value, from, result, to);
}

}  // namespace exact
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
