#include <tivolen/units/LinearConverter.h>

#include <typeinfo>

#include "core/ConvertThrough.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

LinearConverter::LinearConverter(const LinearConverter& other)
    : UnitConverter(other), m_factor(other.m_factor), m_offset(other.m_offset) {}

LinearConverter& LinearConverter::operator=(const LinearConverter& other) {
    UnitConverter::operator=(other);
    m_factor = other.m_factor;
    m_offset = other.m_offset;
    return *this;
}

LinearConverter::~LinearConverter() = default;

ErrorCode LinearConverter::ConvertTo(double value, const int (&tag)[7], double& result) const {
    if (!CheckTag(tag, GetDimTag()))
        return eIncompatibleUnits;
    result = (value - m_offset) / m_factor;
    return eOk;
}

ErrorCode LinearConverter::ConvertFrom(double value, double& result,
                                       const UnitConverter* target) const {
    return ConvertThrough(*this, value, result, target);
}

ErrorCode LinearConverter::ConvertFrom(double value, double& result, const int (&tag)[7]) const {
    if (!CheckTag(tag, GetDimTag()))
        return eIncompatibleUnits;
    // A multiplication rounded on its own, then the addition: the build keeps
    // floating-point contraction off, so no fused multiply-add can form here.
    const double scaled = value * m_factor;
    result = scaled + m_offset;
    return eOk;
}

ErrorCode LinearConverter::GetFactor(const UnitConverter* other, double& factor) const {
    if (other == nullptr || typeid(*other) != typeid(LinearConverter))
        return eFailed;
    const LinearConverter& linear = static_cast<const LinearConverter&>(*other);
    if (!CheckTag(GetDimTag(), linear.GetDimTag()))
        return eFailed;
    // Only units with the same zero relate by a pure factor (a NaN offset never does).
    if (!(m_offset == linear.m_offset))
        return eFailed;
    factor = m_factor / linear.m_factor;
    return eOk;
}

LinearConverter* LinearConverter::Clone() const {
    return new LinearConverter(*this);
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
