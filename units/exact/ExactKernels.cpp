#include "exact/ExactKernels.h"

#include "api/DirectTable.h"
#include "api/RegistryPath.h"

#include <string.h>

#include <atomic>

#if defined(__x86_64__) && defined(__GNUC__)
#define TIVOLEN_UNITS_EXACT_WIDE 1
#include <immintrin.h>

#include "core/CpuFeatures.h"
#endif

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace exact {

namespace {

// Baseline: two lanes, the product's error by Veltkamp's split (exact without
// a fused multiply-add).
namespace baseline {
typedef double Vector __attribute__((vector_size(16)));
typedef long long Mask __attribute__((vector_size(16)));
inline Vector ErrorOfProduct(Vector x, Vector, Vector rh1, Vector rh2, Vector p) {
    const Vector c = x * 134217729.0;
    const Vector xh = c - (c - x);
    const Vector xl = x - xh;
    return ((xh * rh1 - p) + xh * rh2 + xl * rh1) + xl * rh2;
}
#include "exact/ExactSpan.inc"

// p is a * b rounded, so TwoProduct's error is a * b - p.
inline double ProductError(double a, double b, double) {
    double q, e;
    TwoProduct(a, SplitOf(a), b, SplitOf(b), q, e);
    return e;
}
// n - q * c: q * c = t + e exactly, n - t is exact (t is within a factor
// of two of n), and so is the difference, a double.
inline double Remainder(double q, double c, double n) {
    double t, e;
    TwoProduct(q, SplitOf(q), c, SplitOf(c), t, e);
    return (n - t) - e;
}
inline bool RatioDecided(double value, const ExactEntry& a, const ExactEntry& b,
                         Estimate& estimate) {
    return ProductDecided(value, RatioOf(a, b), estimate);
}
#include "exact/ExactScalar.inc"
inline bool MapTest(double x, const MapEstimate& m) {
    return (x == 0.0 || InFastRange(BitsOf(x))) && InFastRange(BitsOf(m.high)) &&
           Decided(m.high, m.low, EstimateOf(m).error);
}
}  // namespace baseline

#if defined(TIVOLEN_UNITS_EXACT_WIDE)
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,fma"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,fma")
#endif
// AVX2 with FMA: four lanes, each product rounded once.
namespace fused {
typedef double Vector __attribute__((vector_size(32)));
typedef long long Mask __attribute__((vector_size(32)));

inline double ProductError(double a, double b, double p) {
    return __builtin_fma(a, b, -p);
}
inline double Remainder(double q, double c, double n) {
    return __builtin_fma(-q, c, n);
}
// The ratio as high + low, unnormalised: high + e = fa * ib exactly, the
// cross products and the sum rounded, within 9 * 2^-106 of the ratio (so
// within 2^-102.4, with |low| about half an ulp of high at most).
struct FusedRatio {
    double high;
    double low;
};
__attribute__((always_inline)) inline FusedRatio FusedRatioOf(const ExactEntry& a,
                                                              const ExactEntry& b) {
    const double p = a.factorHigh * b.inverseHigh;
    const double e = __builtin_fma(a.factorHigh, b.inverseHigh, -p);
    const double t = __builtin_fma(a.factorHigh, b.inverseLow, a.factorLow * b.inverseHigh);
    return FusedRatio{p, e + t};
}

// Then r = fma(x, high, x * low), rounded once, and what is left, d =
// (x * high - r) + x * low, each step rounded once: d is within 2^-101.5 of
// |r| of the exact value minus r, far inside ZivRoundsTo's 2^-91. Only r
// need be kept out of the subnormals (at 2^-960, as the other paths): then
// nothing underflows past 2^-1075, far below the bound. Near the top
// nothing overflows unless r or d does, and an infinite r or d fails the
// test. Zeros leave the range too (a zero's sign needs the slow path).
__attribute__((always_inline)) inline bool RatioTest(double value, double high, double xl, double r,
                                                     Estimate& estimate) {
    const double d = __builtin_fma(value, high, -r) + xl;
    estimate = Estimate{r, d, fabs(r) * 0x1p-100};
    return fabs(r) >= 0x1p-960 && ZivRoundsTo(r, d);
}

inline bool RatioDecided(double value, const ExactEntry& a, const ExactEntry& b,
                         Estimate& estimate) {
    const FusedRatio ratio = FusedRatioOf(a, b);
    const double xl = value * ratio.low;
    return RatioTest(value, ratio.high, xl, __builtin_fma(value, ratio.high, xl), estimate);
}
#include "exact/ExactScalar.inc"

// ZivRoundsTo, where the map's error is within its 2^-91 of |y|: with
// |x * a / c| at most 2^14 |y| (scaled <= 2^14 |high|, scaled within 2^-49),
// 2^-101.1 |y| + 2^-106 |x * a / c| is below 2^-91.99 |high|. Nearer the
// map's zero, where x * a and b cancel, the slow path decides. The range
// check keeps y out of the subnormals; x needs none: a product x * a too
// small for its error to be a double leaves an error below 2^-1075 (over c
// >= 1), under 2^-115 of such a y, and an infinite or NaN x makes y NaN.
// One comparison for both bounds: |high| >= max(scaled * 2^-14, 2^-960).
inline bool MapTest(double, const MapEstimate& m) {
    const double cancelled = m.scaled * 0x1p-14;
    const double least = cancelled > 0x1p-960 ? cancelled : 0x1p-960;
    return fabs(m.high) >= least && ZivRoundsTo(m.high, m.low);
}

// ProductSpan with fused operations: r = fma(x, high, x * low) and what is
// left, d = (x * high - r) + x * low, each rounded once, within 2^-101.9 of
// |r| of the exact value minus r (the ratio's 2^-102.4 included); the test
// is RatioDecided's. Only r need be in the fast range.
bool FusedSpan(const double* in, double* out, long long* decided, size_t n, const Ratio& ratio) {
    const size_t lanes = sizeof(Vector) / sizeof(double);
    const Vector h = Vector{} + ratio.high, l = Vector{} + ratio.low;
    const Mask mantissaBits = Mask{} + 0x000FFFFFFFFFFFFFll;
    const Mask exponentField = Mask{} + 0x7FF0000000000000ll;
    const Mask halfShift = Mask{} + (53ll << 52);
    const Mask signless = Mask{} + 0x7FFFFFFFFFFFFFFFll;
    Mask all = Mask{} - 1;
    size_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        Vector x;
        memcpy(&x, in + i, sizeof x);
        const Vector xl = x * l;
        const Vector r = _mm256_fmadd_pd(x, h, xl);
        const Vector d = _mm256_fmsub_pd(x, h, r) + xl;
        Mask rb, db;
        memcpy(&rb, &r, sizeof rb);
        memcpy(&db, &d, sizeof db);
        const Mask halfBits = (rb & exponentField) - halfShift;
        Vector halfUlp;
        memcpy(&halfUlp, &halfBits, sizeof halfUlp);
        const Mask power = (rb & mantissaBits) == 0;
        const Vector halfGap = power ? halfUlp * 0.5 : halfUlp;
        const Mask absRBits = rb & signless;
        const Mask absDBits = db & signless;
        Vector absR, absD;
        memcpy(&absR, &absRBits, sizeof absR);
        memcpy(&absD, &absDBits, sizeof absD);
        // A NaN fails every comparison.
        const Mask ok = (absR >= 0x1p-960) & (absR < 0x1p960) & (absD + absR * 0x1p-100 < halfGap);
        memcpy(out + i, &r, sizeof r);
        memcpy(decided + i, &ok, sizeof ok);
        all &= ok;
    }
    bool every = true;
    for (size_t k = 0; k < lanes; ++k)
        every = every && all[k] != 0;
    for (; i < n; ++i) {
        const double x = in[i];
        const double xl = x * ratio.low;
        const double r = __builtin_fma(x, ratio.high, xl);
        const double d = __builtin_fma(x, ratio.high, -r) + xl;
        out[i] = r;
        decided[i] = InFastRange(BitsOf(r)) && Decided(r, d, fabs(r) * 0x1p-100) ? -1 : 0;
        every = every && decided[i] != 0;
    }
    return every;
}

// FusedSpan's product with a cheaper test: the rounding at both ends of an
// interval that holds the exact value. Why it decides soundly. First the
// ratio's parts are made h + l with l >= 0: high and low, or, for a
// negative low, the double below high and low + (high - that double),
// rounded once (within 2^-104.4 of the ratio: l stays below 2^-51.4 h).
// With c = h 2^-100, lp and lm the doubles nearest l + c and l - c, and D =
// 2^-1070 with the sign of x, the ends are a+ = x h + RN(x lp + D) and a- =
// x h + RN(x lm - D), each rounded once more by fma. Every step is odd in
// x, so take x > 0. The exact value is y = x (h + l) (1 + t), |t| <=
// 2^-102.08 (RatioOf's 2^-102.4 and the step above). Then a+ - y = x (lp -
// l) + D + e - x (h + l) t, where x (lp - l) >= x h 2^-100 (1 - 2^-4.4) and
// the rounding e of x lp + D is at most 2^-53 (x lp + D) + 2^-1075 <=
// 2^-104.4 x h + 2^-53 D + 2^-1075 (the last for a subnormal result): so
// a+ - y >= x h 2^-100 (1 - 2^-4.4 - 2^-4.4 - 2^-2.08 (1 + 2^-51)) + D / 2
// > 0, and y - a- > 0 the same way, for every finite x however small (D
// outweighs what underflow loses). So y lies strictly between a- and a+,
// and where both round to the same double r, so does y (rounding is
// monotonic): an exact tie, with the ends on either side of it, never
// passes, nor does a zero (its ends are -D and D) or a result among the
// subnormals (its ends are 32 of their steps apart).
// At the top, the bound on e holds while x * lp is finite; where it is not
// (x huge), it is the infinity of x's sign since lp > 0, which y rounds to
// as well, and rounding to an infinity is monotonic too (with l < 0 both
// ends could be the wrong infinity). An infinite x gives that infinity
// (the exact path's answer) or NaN; a NaN fails the comparison. So no
// range is checked.
uint32_t BracketSpan(const double* in, double* out, size_t n, size_t chunk, double high,
                     double low) {
    const size_t lanes = sizeof(Vector) / sizeof(double);
    if (low < 0.0) {
        const double below = DoubleOf(BitsOf(high) - 1);
        low = low + (high - below);
        high = below;
    }
    const double c = high * 0x1p-100;
    const double lp = low + c, lm = low - c;
    const Vector h = Vector{} + high, p = Vector{} + lp, m = Vector{} + lm;
    const Mask sign = Mask{} + static_cast<long long>(0x8000000000000000ull);
    const Mask tiny = Mask{} + static_cast<long long>(BitsOf(0x1p-1070));
    uint32_t failed = 0;
    for (size_t begin = 0, bit = 0; begin < n; begin += chunk, ++bit) {
        const size_t end = n - begin < chunk ? n : begin + chunk;
        Mask ok = Mask{} - 1;
        size_t i = begin;
        for (; i + lanes <= end; i += lanes) {
            Vector x;
            memcpy(&x, in + i, sizeof x);
            Mask xb;
            memcpy(&xb, &x, sizeof xb);
            const Mask db = (xb & sign) | tiny;
            Vector d;
            memcpy(&d, &db, sizeof d);
            const Vector r = _mm256_fmadd_pd(x, h, _mm256_fmadd_pd(x, p, d));
            ok &= r == _mm256_fmadd_pd(x, h, _mm256_fmsub_pd(x, m, d));
            memcpy(out + i, &r, sizeof r);
        }
        bool all = true;
        for (size_t k = 0; k < lanes; ++k)
            all = all && ok[k] != 0;
        for (; i < end; ++i) {
            const double x = in[i];
            const double d = copysign(0x1p-1070, x);
            const double r = __builtin_fma(x, high, __builtin_fma(x, lp, d));
            out[i] = r;
            all = all && r == __builtin_fma(x, high, __builtin_fma(x, lm, -d));
        }
        if (!all)
            failed |= uint32_t(1) << bit;
    }
    return failed;
}

bool QuickSpan(const double* in, double* out, size_t n, double high, double low) {
    const size_t lanes = sizeof(Vector) / sizeof(double);
    const Vector h = Vector{} + high, l = Vector{} + low;
    const Mask signless = Mask{} + 0x7FFFFFFFFFFFFFFFll;
    Mask ok = Mask{} - 1;
    size_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        Vector x;
        memcpy(&x, in + i, sizeof x);
        const Vector r = _mm256_fmadd_pd(x, h, x * l);
        Mask rb;
        memcpy(&rb, &r, sizeof rb);
        const Mask absBits = rb & signless;
        Vector a;
        memcpy(&a, &absBits, sizeof a);
        // A NaN fails both comparisons.
        ok &= (a >= 0x1p-960) & (a < 0x1p960);
        memcpy(out + i, &r, sizeof r);
    }
    bool all = true;
    for (size_t k = 0; k < lanes; ++k)
        all = all && ok[k] != 0;
    for (; i < n; ++i) {
        const double x = in[i];
        out[i] = __builtin_fma(x, high, x * low);
        all = all && InFastRange(BitsOf(out[i]));
    }
    return all;
}
}  // namespace fused
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif

struct Kernels {
    ArrayKernels array;
    bool (*ratio)(double, const ExactEntry&, const ExactEntry&, Estimate&);
    bool (*map)(double, double, double, double, Estimate&);
    QuickConversion convert;
};

const Kernels kBaseline = {{baseline::ProductSpan, nullptr, nullptr},
                           baseline::RatioDecided,
                           baseline::MapDecided,
                           baseline::QuickConvert};
#if defined(TIVOLEN_UNITS_EXACT_WIDE)
const Kernels kFused = {{fused::FusedSpan, fused::BracketSpan, fused::QuickSpan},
                        fused::RatioDecided,
                        fused::MapDecided,
                        fused::QuickConvert};
#endif

// Whether the processor and the system run AVX2 with FMA, from the C
// library's start-up probe where it has one (core/CpuFeatures.h).
bool FusedHere() {
#if defined(TIVOLEN_UNITS_EXACT_WIDE)
    const CpuFeatures cpu = ProbeCpu();
    return cpu.avx2 && cpu.fma;
#else
    return false;
#endif
}

const Kernels* Choose() {
    if (FusedHere()) {
#if defined(TIVOLEN_UNITS_EXACT_WIDE)
        return &kFused;
#endif
    }
    return &kBaseline;
}

// Chosen on first use, so that a call before the library's constructors
// have run (a host's pre-initialiser) still converts.
std::atomic<const Kernels*> g_kernels(nullptr);

inline const Kernels& KernelsHere() {
    const Kernels* k = g_kernels.load(std::memory_order_relaxed);
    if (__builtin_expect(k == nullptr, 0)) {
        k = Choose();
        g_kernels.store(k, std::memory_order_relaxed);
    }
    return *k;
}

ErrorCode ChooseAndConvert(double value, int from, double& result, int to) {
    const QuickConversion convert = KernelsHere().convert;
    g_quickConversion.store(convert, std::memory_order_relaxed);
    return convert(value, from, result, to);
}

}  // namespace

// Constant-initialised, so that a call before the library's constructors
// have run still converts.
std::atomic<QuickConversion> g_quickConversion(ChooseAndConvert);

ErrorCode BaselineConvert(double value, int from, double& result, int to) {
    return baseline::QuickConvert(value, from, result, to);
}

bool ScalarDecided(double value, const ExactEntry& a, const ExactEntry& b, Estimate& estimate) {
    return KernelsHere().ratio(value, a, b, estimate);
}

const ArrayKernels& ChosenArrayKernels() {
    return KernelsHere().array;
}

const ArrayKernels& BaselineArrayKernels() {
    return kBaseline.array;
}

bool MapDecided(double value, const IntegerMap& map, Estimate& estimate) {
    double a, b, c;
    if (!baseline::MapNumbers(map, a, b, c)) {
        estimate = Estimate{0.0, 0.0, 0.0};
        return false;
    }
    return KernelsHere().map(value, a, b, c, estimate);
}

bool LinearMapDecided(double value, const IntegerMap* map, int from, int to, Estimate& estimate) {
    const Kernels& k = KernelsHere();
    double a, b, c;
    if (map != nullptr && baseline::MapNumbers(*map, a, b, c))
        return k.map(value, a, b, c, estimate);
    const ExactDetail& da = ExactDetailOf(from);
    const ExactDetail& db = ExactDetailOf(to);
    return LinearDecided(value, ExactEntryOf(from), da.offsetHigh, da.offsetLow, ExactEntryOf(to),
                         db.offsetHigh, db.offsetLow, estimate);
}

}  // namespace exact
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
