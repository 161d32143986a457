// Which wider instruction sets the processor has and the operating system
// saves the registers of, for the kernels chosen at run time. Where the C
// library has already asked the processor (glibc 2.33 and later, at start-up)
// this reads its answers: under a hypervisor each cpuid instruction can trap,
// costing microseconds.
#ifndef TIVOLEN_UNITS_CORE_CPUFEATURES_H
#define TIVOLEN_UNITS_CORE_CPUFEATURES_H

#if defined(__x86_64__) && defined(__GNUC__)
// (Not with clang: glibc's header spells bool _Bool, which clang's C++
// refuses; clang builds ask the processor themselves.)
#if defined(__has_include) && !defined(__clang__)
#if __has_include(<sys/platform/x86.h>)
#include <sys/platform/x86.h>
#endif
#endif
#if !defined(CPU_FEATURE_ACTIVE)
#include <cpuid.h>
#endif

namespace tivolen {
namespace platform {
namespace core {
namespace units {

struct CpuFeatures {
    bool avx2;
    bool fma;
    bool avx512f;
};

#if defined(CPU_FEATURE_ACTIVE)
inline CpuFeatures ProbeCpu() {
    return CpuFeatures{CPU_FEATURE_ACTIVE(AVX2) != 0, CPU_FEATURE_ACTIVE(FMA) != 0,
                       CPU_FEATURE_ACTIVE(AVX512F) != 0};
}
#else
inline CpuFeatures ProbeCpu() {
    CpuFeatures features = {false, false, false};
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || (c & bit_OSXSAVE) == 0 || (c & bit_AVX) == 0)
        return features;
    const bool fma = (c & bit_FMA) != 0;
    // Which register states the operating system saves (XCR0): the vector
    // registers' upper halves, and for AVX-512 the opmask and upper registers.
    unsigned low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    if ((low & 0x6u) != 0x6u || !__get_cpuid_count(7, 0, &a, &b, &c, &d))
        return features;
    features.avx2 = (b & bit_AVX2) != 0;
    features.fma = fma;
    features.avx512f = (b & bit_AVX512F) != 0 && (low & 0xE6u) == 0xE6u;
    return features;
}
#endif

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
#endif
