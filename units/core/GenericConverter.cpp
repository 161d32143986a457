/*
 * Converts values between a unit and its base by one multiplicative factor: ConvertFrom with a tag
 * multiplies by it and ConvertTo divides, so the two are inverses up to rounding. Both compare
 * seven-integer dimension tags first. ConvertFrom with a target converter goes through the shared
 * ConvertThrough helper instead. The product and quotient operators build a new converter from
 * both operands' factors and tags.
 */
#include <tivolen/units/GenericConverter.h>

#include <typeinfo>

#include "core/ConvertThrough.h"
#include "core/ConverterAccess.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

GenericConverter::GenericConverter(double factor)
    : UnitConverter(0, 0, 0, 0, 0, 0, 0), m_factor(factor) {}

GenericConverter::GenericConverter(double factor, const int (&tag)[7])
    : UnitConverter(tag), m_factor(factor) {}

GenericConverter::GenericConverter(const GenericConverter& other)
    : UnitConverter(other), m_factor(other.m_factor) {}

GenericConverter& GenericConverter::operator=(const GenericConverter& other) {
    UnitConverter::operator=(other);
    m_factor = other.m_factor;
    return *this;
}

GenericConverter::~GenericConverter() = default;

ErrorCode GenericConverter::ConvertTo(double value, const int (&tag)[7], double& result) const {
    // On a mismatch the caller's result is left unwritten.
    if (!CheckTag(tag, GetDimTag()))
        return eIncompatibleUnits;
    result = value / m_factor;
    return eOk;
}

ErrorCode GenericConverter::ConvertFrom(double value, double& result,
                                        const UnitConverter* target) const {
    return ConvertThrough(*this, value, result, target);
}

ErrorCode GenericConverter::ConvertFrom(double value, double& result, const int (&tag)[7]) const {
    if (!CheckTag(tag, GetDimTag()))
        return eIncompatibleUnits;
    result = value * m_factor;
    return eOk;
}

ErrorCode GenericConverter::GetFactor(const UnitConverter* other, double& factor) const {
    // The typeid match is exact, so a LinearConverter, whose offset no pure factor can express, is
    // refused; it also makes the cast below valid.
    if (other == nullptr || typeid(*other) != typeid(GenericConverter))
        return eFailed;
    const GenericConverter& generic = static_cast<const GenericConverter&>(*other);
    if (!CheckTag(GetDimTag(), generic.GetDimTag()))
        return eFailed;
    // Multiplying by this takes a value from this unit to the other: factors 1000 and 0.5 give
    // 2000.
    factor = m_factor / generic.m_factor;
    return eOk;
}

GenericConverter* GenericConverter::Clone() const {
    // The caller owns the new object.
    return new GenericConverter(*this);
}

GenericConverter operator*(const GenericConverter& a, const GenericConverter& b) {
    int tag[7];
    TagSum(tag, a.GetDimTag(), b.GetDimTag());
    return GenericConverter(ConverterAccess::Factor(a) * ConverterAccess::Factor(b), tag);
}

GenericConverter operator/(const GenericConverter& a, const GenericConverter& b) {
    int tag[7];
    TagDifference(tag, a.GetDimTag(), b.GetDimTag());
    return GenericConverter(ConverterAccess::Factor(a) / ConverterAccess::Factor(b), tag);
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
