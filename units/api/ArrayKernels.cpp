#include "api/ArrayKernels.h"

#include <stdint.h>
#include <string.h>

#include <atomic>

// The build itself assumes only the baseline instruction set; the wider
// kernels are compiled for their own targets and chosen at run time.
#if defined(__x86_64__) && defined(__GNUC__)
#define TIVOLEN_UNITS_WIDE_KERNELS 1
#include <immintrin.h>

#include "core/CpuFeatures.h"
#endif

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace {

// Results past this many bytes go round the caches with non-temporal stores:
// an array that large would only push everything else out of the last-level
// cache (16 to 32 MiB on the processors this is built for) before anyone
// reads it again.
const size_t kStreamAboveBytes = size_t(16) << 20;

// The vector loops, compiled once for each instruction set: ArraySpan.inc
// is included in a namespace of its own under that set's target options,
// after the set's Vector type (one register) and its non-temporal Stream.
// The arithmetic is IEEE multiplication, addition, subtraction and division
// in each (no contraction, no approximations), so every kernel gives the
// same bits.
namespace baseline {
typedef double Vector __attribute__((vector_size(16)));
#if defined(TIVOLEN_UNITS_WIDE_KERNELS)
inline void Stream(double* to, Vector v) {
    _mm_stream_pd(to, v);
}
inline void StreamFence() {
    _mm_sfence();
}
#else
inline void Stream(double* to, Vector v) {
    memcpy(to, &v, sizeof v);
}
inline void StreamFence() {}
#endif
#include "api/ArraySpan.inc"
}  // namespace baseline

#if defined(TIVOLEN_UNITS_WIDE_KERNELS)
// clang ignores GCC's target pragmas (the fuzz build uses clang); its own
// attribute pragma gives the same functions the same instruction set.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
namespace avx2 {
typedef double Vector __attribute__((vector_size(32)));
inline void Stream(double* to, Vector v) {
    _mm256_stream_pd(to, v);
}
inline void StreamFence() {
    _mm_sfence();
}
#include "api/ArraySpan.inc"
}  // namespace avx2
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f")
#endif
namespace avx512 {
typedef double Vector __attribute__((vector_size(64)));
inline void Stream(double* to, Vector v) {
    _mm512_stream_pd(to, v);
}
inline void StreamFence() {
    _mm_sfence();
}
#include "api/ArraySpan.inc"
}  // namespace avx512
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif

typedef void (*KernelFunction)(const double* values, double* results, size_t count, StepKinds kinds,
                               Division division, const ConversionNumbers& numbers, bool stream);

KernelFunction ChooseKernel() {
#if defined(TIVOLEN_UNITS_WIDE_KERNELS)
    const CpuFeatures cpu = ProbeCpu();
    if (cpu.avx512f)
        return avx512::Kernel;
    if (cpu.avx2)
        return avx2::Kernel;
#endif
    return baseline::Kernel;
}

// Chosen on first use rather than at load, so that loading the library does
// not pay for probing the processor.
std::atomic<KernelFunction> g_kernel(nullptr);

}  // namespace

void ConvertBlocks(const double* values, double* results, size_t count, StepKinds kinds,
                   const ConversionNumbers& numbers) {
    KernelFunction kernel = g_kernel.load(std::memory_order_relaxed);
    if (kernel == nullptr) {
        kernel = ChooseKernel();
        g_kernel.store(kernel, std::memory_order_relaxed);
    }
    ConversionNumbers exact = numbers;
    const Division division = ExactDivision(numbers.targetFactor, exact.targetReciprocal);
    // Streaming needs results aligned to a double at least, to reach a
    // vector boundary.
    const bool stream = count > kStreamAboveBytes / sizeof(double) &&
                        reinterpret_cast<uintptr_t>(results) % sizeof(double) == 0;
    kernel(values, results, count, kinds, division, exact, stream);
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
