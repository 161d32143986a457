// A unit that is a pure multiple of the coherent SI unit: SI = value * factor.
#ifndef TIVOLEN_UNITS_GENERICCONVERTER_H
#define TIVOLEN_UNITS_GENERICCONVERTER_H

#include <tivolen/units/UnitConverter.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

struct ConverterAccess;

class TIVOLEN_UNITS_API GenericConverter : public UnitConverter {
public:
    /// A dimensionless converter with the given factor: a scale, so that
    /// `foot / 12.0` reads as the catalogue writes it.
    GenericConverter(double factor);
    /// A converter with the given factor and dimension.
    GenericConverter(double factor, const int (&tag)[7]);
    /// The dimension of the quantity becomes the tag, its value the factor.
    template <int L, int M, int T, int I, int Th, int N, int J>
    TIVOLEN_UNITS_LOCAL explicit GenericConverter(const Quantity<L, M, T, I, Th, N, J>& quantity)
        : UnitConverter(L, M, T, I, Th, N, J), m_factor(quantity.Value()) {}
    GenericConverter(const GenericConverter& other);
    GenericConverter& operator=(const GenericConverter& other);
    ~GenericConverter() override;

    ErrorCode ConvertTo(double value, const int (&tag)[7], double& result) const override;
    ErrorCode ConvertFrom(double value, double& result, const UnitConverter* target) const override;
    ErrorCode ConvertFrom(double value, double& result, const int (&tag)[7]) const override;
    /// Succeeds only towards another GenericConverter of the same tag:
    /// factor = this factor / other factor.
    ErrorCode GetFactor(const UnitConverter* other, double& factor) const override;
    GenericConverter* Clone() const override;

private:
    friend struct ConverterAccess;
    double m_factor;
};

/// The converter of the product unit: factors multiply, tags add.
TIVOLEN_UNITS_API GenericConverter operator*(const GenericConverter& a, const GenericConverter& b);
/// The converter of the quotient unit: factors divide, tags subtract.
TIVOLEN_UNITS_API GenericConverter operator/(const GenericConverter& a, const GenericConverter& b);

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
