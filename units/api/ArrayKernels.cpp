#include "api/ArrayKernels.h"

#include <string.h>

#include <atomic>

// The build itself assumes only the baseline instruction set; the wider
// kernels are compiled for their own targets and chosen at run time.
#if defined(__x86_64__) && defined(__GNUC__)
#define TIVOLEN_UNITS_WIDE_KERNELS 1
#include <cpuid.h>
#endif

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace {

// Eight values at a time, in whatever vector registers the kernel is built
// for (one AVX-512 register, two AVX ones, four SSE ones). Each block is read
// before it is written, so the same array may be both `values` and `results`.
typedef double Block __attribute__((vector_size(8 * sizeof(double))));
const size_t kBlock = sizeof(Block) / sizeof(double);

template <bool kSourceLinear, bool kTargetLinear>
__attribute__((always_inline)) inline void ConvertBlocksOf(const double* values, double* results,
                                                           size_t count,
                                                           const ConversionNumbers& numbers) {
    size_t i = 0;
    for (; i + kBlock <= count; i += kBlock) {
        Block block;
        memcpy(&block, values + i, sizeof block);
        ConvertInPlace<kSourceLinear, kTargetLinear>(block, numbers);
        memcpy(results + i, &block, sizeof block);
    }
    for (; i < count; ++i)
        results[i] = ConvertStep<kSourceLinear, kTargetLinear>(values[i], numbers);
}

__attribute__((always_inline)) inline void ConvertBlocksOfKinds(const double* values,
                                                                double* results, size_t count,
                                                                StepKinds kinds,
                                                                const ConversionNumbers& numbers) {
    switch (kinds) {
        case kGenericToGeneric:
            ConvertBlocksOf<false, false>(values, results, count, numbers);
            break;
        case kGenericToLinear:
            ConvertBlocksOf<false, true>(values, results, count, numbers);
            break;
        case kLinearToGeneric:
            ConvertBlocksOf<true, false>(values, results, count, numbers);
            break;
        case kLinearToLinear:
            ConvertBlocksOf<true, true>(values, results, count, numbers);
            break;
    }
}

// The same loops built for three instruction sets. The arithmetic is IEEE
// multiplication, addition, subtraction and division in each (no contraction,
// no reciprocals), so every kernel gives the same bits.
typedef void (*Kernel)(const double* values, double* results, size_t count, StepKinds kinds,
                       const ConversionNumbers& numbers);

void BaselineKernel(const double* values, double* results, size_t count, StepKinds kinds,
                    const ConversionNumbers& numbers) {
    ConvertBlocksOfKinds(values, results, count, kinds, numbers);
}

#if defined(TIVOLEN_UNITS_WIDE_KERNELS)
__attribute__((target("avx2"))) void Avx2Kernel(const double* values, double* results, size_t count,
                                                StepKinds kinds, const ConversionNumbers& numbers) {
    ConvertBlocksOfKinds(values, results, count, kinds, numbers);
}

__attribute__((target("avx512f"))) void Avx512Kernel(const double* values, double* results,
                                                     size_t count, StepKinds kinds,
                                                     const ConversionNumbers& numbers) {
    ConvertBlocksOfKinds(values, results, count, kinds, numbers);
}

// Which register states the operating system saves (XCR0).
unsigned SavedStates() {
    unsigned low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return low;
}
#endif

Kernel ChooseKernel() {
#if defined(TIVOLEN_UNITS_WIDE_KERNELS)
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid(1, &a, &b, &c, &d) && (c & bit_OSXSAVE) != 0 && (c & bit_AVX) != 0) {
        const unsigned states = SavedStates();
        unsigned features = 0;
        if ((states & 0x6u) == 0x6u && __get_cpuid_count(7, 0, &a, &features, &c, &d)) {
            // AVX-512 needs the opmask and upper register states saved as well.
            if ((features & bit_AVX512F) != 0 && (states & 0xE6u) == 0xE6u)
                return Avx512Kernel;
            if ((features & bit_AVX2) != 0)
                return Avx2Kernel;
        }
    }
#endif
    return BaselineKernel;
}

// Chosen on first use rather than at load, so that loading the library does
// not pay for probing the processor.
std::atomic<Kernel> g_kernel(nullptr);

}  // namespace

void ConvertBlocks(const double* values, double* results, size_t count, StepKinds kinds,
                   const ConversionNumbers& numbers) {
    Kernel kernel = g_kernel.load(std::memory_order_relaxed);
    if (kernel == nullptr) {
        kernel = ChooseKernel();
        g_kernel.store(kernel, std::memory_order_relaxed);
    }
    kernel(values, results, count, kinds, numbers);
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
