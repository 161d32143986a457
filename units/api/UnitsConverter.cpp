#include <tivolen/units/UnitsConverter.h>

#include <tivolen/units/UnitsConfig.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace {
const int kUnset = -1;
const int kUnitless = ksv::IDesignPropertyUnits::eUnitless;
}  // namespace

UnitsConverter::UnitsConverter() : m_from(kUnset), m_to(kUnset) {}

UnitsConverter::UnitsConverter(int from, int to) : m_from(kUnset), m_to(kUnset) {
    SetUnit(from, to);
}

UnitsConverter& UnitsConverter::operator=(const UnitsConverter& other) {
    m_from = other.m_from;
    m_to = other.m_to;
    return *this;
}

ErrorCode UnitsConverter::SetUnit(int from, int to) {
    if (from == 0)
        from = m_from;
    if (to == 0)
        to = m_to;
    double ignored = 0.0;
    const ErrorCode code = Convert(1.0, from, ignored, to);
    if (code != eOk) {
        m_from = kUnset;
        m_to = kUnset;
        return code;
    }
    m_from = from;
    m_to = to;
    return eOk;
}

void UnitsConverter::GetUnit(int* from, int* to) const {
    if (from != nullptr)
        *from = m_from;
    if (to != nullptr)
        *to = m_to;
}

ErrorCode UnitsConverter::Convert(double value, int from, double& result, int to) {
    return Convert(value, from, result, to, true);
}

ErrorCode UnitsConverter::Convert(double value, int from, double& result, int to,
                                  bool unitlessPassThrough) {
    if (SameUnitType(from, to)) {
        result = value;
        return eOk;
    }
    if (unitlessPassThrough && (TypeCodeOf(from) == kUnitless || TypeCodeOf(to) == kUnitless)) {
        result = value;
        return eOk;
    }
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const UnitConverter* source = config->FindConverter(from);
    const UnitConverter* target = config->FindConverter(to);
    ErrorCode code = eIncompatibleUnits;
    if (source != nullptr && target != nullptr)
        code = source->ConvertFrom(value, result, target);
    if (code != eOk)
        result = 0.0;
    return code;
}

double UnitsConverter::Convert(double value) const {
    double result = 0.0;
    Convert(value, m_from, result, m_to);
    return result;
}

double UnitsConverter::Factor(int from, int to) {
    if (from == kUnset || to == kUnset)
        return 0.0;
    if (SameUnitType(from, to))
        return 1.0;
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const UnitConverter* source = config->FindConverter(from);
    const UnitConverter* target = config->FindConverter(to);
    if (source == nullptr || target == nullptr)
        return 0.0;
    double factor = 0.0;
    return source->GetFactor(target, factor) == eOk ? factor : 0.0;
}

double UnitsConverter::Factor() const {
    return Factor(m_from, m_to);
}

ErrorCode UnitsConverter::Convert(double value, const int (&tag)[7], double& result, int to) {
    const UnitConverter* target = UnitsConfig::GetInstance()->FindConverter(to);
    if (target == nullptr)
        return eIncompatibleUnits;
    return target->ConvertTo(value, tag, result);
}

ErrorCode UnitsConverter::Convert(double value, int from, double& result, const int (&tag)[7]) {
    const UnitConverter* source = UnitsConfig::GetInstance()->FindConverter(from);
    if (source == nullptr)
        return eIncompatibleUnits;
    return source->ConvertFrom(value, result, tag);
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
