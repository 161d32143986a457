// The exact path's fast loops and scalar steps, compiled for the baseline
// instruction set and for AVX2 with fused multiply-add, and chosen on first
// use.
#ifndef TIVOLEN_UNITS_EXACT_EXACTKERNELS_H
#define TIVOLEN_UNITS_EXACT_EXACTKERNELS_H

#include <stddef.h>
#include <stdint.h>

#include <atomic>

#include "exact/ExactPath.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace exact {

/// One instruction set's loops over a block of an array (ConvertUnitsArray).
/// Each writes out[i] for i < n; `in` and `out` must not overlap unless they
/// are the same.
struct ArrayKernels {
    /// out[i] = the fast path's value * ratio, and decided[i] nonzero where
    /// it decides the rounding (as ProductDecided). True when every one does.
    bool (*marked)(const double* in, double* out, long long* decided, size_t n, const Ratio& r);
    /// out[i] = the exact path's result for a ratio high + low (from
    /// RatioOf), the same rounding computed at both ends of an interval
    /// that holds the exact value. Bit k of the answer is set where a value
    /// of the k-th `chunk` values is not decided so (the ends differ: ties,
    /// values within about 2^-100 of a midpoint, zeros, subnormal results,
    /// NaN): n <= 32 * chunk. Null without a fused multiply-add.
    uint32_t (*bracketed)(const double* in, double* out, size_t n, size_t chunk, double high,
                          double low);
    /// The same for a ratio of HasNoMidpoints units, with no rounding test:
    /// true when every result lies in the fast range (then each is the exact
    /// path's); otherwise the caller converts those outside it again. Null
    /// without a fused multiply-add.
    bool (*quick)(const double* in, double* out, size_t n, double high, double low);
};

/// The loops this processor runs, chosen on first use.
const ArrayKernels& ChosenArrayKernels();
/// The loops without fused operations, whatever the processor has (for the
/// tests: the oracle reaches only the chosen ones).
const ArrayKernels& BaselineArrayKernels();

/// ConvertUnitsArray with the given loops.
void ConvertUnitsArrayWith(const ArrayKernels& kernels, const double* values, int from,
                           double* results, int to, size_t count, bool offsets);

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
