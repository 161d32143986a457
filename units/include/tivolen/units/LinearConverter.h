// A unit whose zero is shifted against the SI zero:
// SI = value * factor + offset (the catalogue's DegreeCelsius and DegreeFahrenheit).
#ifndef TIVOLEN_UNITS_LINEARCONVERTER_H
#define TIVOLEN_UNITS_LINEARCONVERTER_H

#include <tivolen/units/UnitConverter.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

struct ConverterAccess;

class TIVOLEN_UNITS_API LinearConverter : public UnitConverter {
public:
    /// Tag from the quantities' dimension; factor first, offset second.
    template <int L, int M, int T, int I, int Th, int N, int J>
    TIVOLEN_UNITS_LOCAL LinearConverter(const Quantity<L, M, T, I, Th, N, J>& factor,
                                        const Quantity<L, M, T, I, Th, N, J>& offset)
        : UnitConverter(L, M, T, I, Th, N, J), m_factor(factor.Value()), m_offset(offset.Value()) {}
    LinearConverter(const LinearConverter& other);
    LinearConverter& operator=(const LinearConverter& other);
    ~LinearConverter() override;

    ErrorCode ConvertTo(double value, const int (&tag)[7], double& result) const override;
    ErrorCode ConvertFrom(double value, double& result, const UnitConverter* target) const override;
    ErrorCode ConvertFrom(double value, double& result, const int (&tag)[7]) const override;
    /// Succeeds only towards another LinearConverter of the same tag and the
    /// very same offset: factor = this factor / other factor.
    ErrorCode GetFactor(const UnitConverter* other, double& factor) const override;
    LinearConverter* Clone() const override;

private:
    friend struct ConverterAccess;
    double m_factor;
    double m_offset;
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
