// The arithmetic of one conversion between two units of one dimension, which
// the scalar path, the array kernels and the element-by-element loops all
// call: the source's ConvertFrom into the SI value, then the target's
// ConvertTo out of it, each operation rounded on its own (the build never
// contracts them), so that every path gives the converters' own bits.
#ifndef TIVOLEN_UNITS_API_CONVERSIONSTEP_H
#define TIVOLEN_UNITS_API_CONVERSIONSTEP_H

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
};

/// `V` is a double or a vector of doubles (converted in place, so that no
/// vector passes by value); whether each side is linear is fixed at compile
/// time, so that loops over it carry no branches.
template <bool kSourceLinear, bool kTargetLinear, class V>
__attribute__((always_inline)) inline void ConvertInPlace(V& value, const ConversionNumbers& n) {
    value = value * n.sourceFactor;
    if (kSourceLinear)
        value = value + n.sourceOffset;
    if (kTargetLinear)
        value = value - n.targetOffset;
    value = value / n.targetFactor;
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
