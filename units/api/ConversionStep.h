// The arithmetic of one conversion between two units of one dimension, which
// the scalar path, the array kernels and the element-by-element loops all
// call: the source's ConvertFrom into the SI value, then the target's
// ConvertTo out of it, each operation rounded on its own (the build never
// contracts them), so that every path gives the converters' own bits.
#ifndef TIVOLEN_UNITS_API_CONVERSIONSTEP_H
#define TIVOLEN_UNITS_API_CONVERSIONSTEP_H

#include <math.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

/// The numbers of a conversion; the offsets count only for linear units.
struct ConversionNumbers {
    double sourceFactor;
    double sourceOffset;
    double targetOffset;
    double targetFactor;
    /// 1 / targetFactor where that is exact (see ExactDivision), else 0.
    double targetReciprocal = 0.0;
};

/// How the last operation divides by the target factor. Only exact forms are
/// offered: dividing by exactly 1.0 leaves the value as it is, and dividing by
/// a power of two whose reciprocal is a double rounds the same real number as
/// multiplying by that reciprocal, for every input, NaN, infinities and
/// subnormals included.
enum class Division { kByFactor, kNone, kByReciprocal };

/// The exact form of dividing by `targetFactor`; fills `reciprocal` for
/// Division::kByReciprocal.
inline Division ExactDivision(double targetFactor, double& reciprocal) {
    if (targetFactor == 1.0)
        return Division::kNone;
    int exponent = 0;
    const double significand = frexp(targetFactor, &exponent);
    const double r = 1.0 / targetFactor;
    // A power of two (significand one half) whose reciprocal is finite, so
    // that the reciprocal is a power of two as well.
    if ((significand != 0.5 && significand != -0.5) || !(r - r == 0.0))
        return Division::kByFactor;
    reciprocal = r;
    return Division::kByReciprocal;
}

/// `V` is a double or a vector of doubles (converted in place, so that no
/// vector passes by value); whether each side is linear and how the last
/// step divides are fixed at compile time, so that loops over it carry no
/// branches.
template <bool kSourceLinear, bool kTargetLinear, Division kDivision = Division::kByFactor, class V>
__attribute__((always_inline)) inline void ConvertInPlace(V& value, const ConversionNumbers& n) {
    value = value * n.sourceFactor;
    if (kSourceLinear)
        value = value + n.sourceOffset;
    if (kTargetLinear)
        value = value - n.targetOffset;
    if (kDivision == Division::kByFactor)
        value = value / n.targetFactor;
    else if (kDivision == Division::kByReciprocal)
        value = value * n.targetReciprocal;
}

template <bool kSourceLinear, bool kTargetLinear>
__attribute__((always_inline)) inline double ConvertStep(double value, const ConversionNumbers& n) {
    ConvertInPlace<kSourceLinear, kTargetLinear>(value, n);
    return value;
}

/// ConvertStep with the kinds chosen at run time.
inline double ConvertStep(double value, bool sourceLinear, bool targetLinear,
                          const ConversionNumbers& n) {
    if (sourceLinear)
        return targetLinear ? ConvertStep<true, true>(value, n)
                            : ConvertStep<true, false>(value, n);
    return targetLinear ? ConvertStep<false, true>(value, n) : ConvertStep<false, false>(value, n);
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
