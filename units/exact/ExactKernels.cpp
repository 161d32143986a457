#include "exact/ExactKernels.h"

#include <string.h>

#include <atomic>

#if defined(__x86_64__) && defined(__GNUC__)
#define TIVOLEN_UNITS_EXACT_WIDE 1
#include <cpuid.h>
#include <immintrin.h>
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
}  // namespace baseline

#if defined(TIVOLEN_UNITS_EXACT_WIDE)
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,fma"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,fma")
#endif
// AVX2 with FMA: four lanes, the product's error in one fused operation
// (fma(x, r, -p) is x * r - p exactly).
namespace fused {
typedef double Vector __attribute__((vector_size(32)));
typedef long long Mask __attribute__((vector_size(32)));
inline Vector ErrorOfProduct(Vector x, Vector rh, Vector, Vector, Vector p) {
    return _mm256_fmsub_pd(x, rh, p);
}
#include "exact/ExactSpan.inc"
// The scalar fast path with fused products: fma(a, b, -p) is a * b - p exactly.
bool ScalarDecided(double value, const ExactEntry& a, const ExactEntry& b, double& result) {
    const double p = a.factorHigh * b.inverseHigh;
    const double e = __builtin_fma(a.factorHigh, b.inverseHigh, -p);
    double low = e + (a.factorHigh * b.inverseLow + a.factorLow * b.inverseHigh);
    const double rh = p + low;
    const double rl = low - (rh - p);
    const double q = value * rh;
    const double qe = __builtin_fma(value, rh, -q);
    double ql = qe + value * rl;
    const double high = q + ql;
    ql = ql - (high - q);
    result = high;
    return InFastRange(BitsOf(value)) && InFastRange(BitsOf(high)) &&
           Decided(high, ql, fabs(high) * 0x1p-100);
}
}  // namespace fused
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

unsigned SavedStates() {
    unsigned low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return low;
}
#endif

typedef void (*Span)(const double*, double*, long long*, size_t, const Ratio&);

Span ChooseSpan() {
#if defined(TIVOLEN_UNITS_EXACT_WIDE)
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid(1, &a, &b, &c, &d) && (c & bit_OSXSAVE) != 0 && (c & bit_AVX) != 0 &&
        (c & bit_FMA) != 0) {
        unsigned features = 0;
        if ((SavedStates() & 0x6u) == 0x6u && __get_cpuid_count(7, 0, &a, &features, &c, &d) &&
            (features & bit_AVX2) != 0)
            return fused::ProductSpan;
    }
#endif
    return baseline::ProductSpan;
}

std::atomic<Span> g_span(nullptr);

typedef bool (*Scalar)(double, const ExactEntry&, const ExactEntry&, double&);

bool PlainScalar(double value, const ExactEntry& a, const ExactEntry& b, double& result) {
    return ProductDecided(value, RatioOf(a, b), result);
}

Scalar ChooseScalar() {
#if defined(TIVOLEN_UNITS_EXACT_WIDE)
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) && (ecx & bit_FMA) != 0 &&
        (ecx & bit_OSXSAVE) != 0 && (SavedStates() & 0x6u) == 0x6u)
        return fused::ScalarDecided;
#endif
    return PlainScalar;
}

// Chosen on first use, so that a call before the library's constructors
// have run (a host's pre-initialiser) still converts.
std::atomic<Scalar> g_scalar(nullptr);

}  // namespace

bool ScalarDecided(double value, const ExactEntry& a, const ExactEntry& b, double& result) {
    Scalar scalar = g_scalar.load(std::memory_order_relaxed);
    if (__builtin_expect(scalar == nullptr, 0)) {
        scalar = ChooseScalar();
        g_scalar.store(scalar, std::memory_order_relaxed);
    }
    return scalar(value, a, b, result);
}

void ProductBlock(const double* in, double* out, long long* decided, size_t n, const Ratio& r) {
    Span span = g_span.load(std::memory_order_relaxed);
    if (span == nullptr) {
        span = ChooseSpan();
        g_span.store(span, std::memory_order_relaxed);
    }
    span(in, out, decided, n, r);
}

}  // namespace exact
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
