// Small helpers the catalogue tests share: exact printing of doubles and
// codes, and a unit's factor read through the public interface.
#ifndef TIVOLEN_UNITS_TESTS_CATALOGUE_SUPPORT_H
#define TIVOLEN_UNITS_TESTS_CATALOGUE_SUPPORT_H

#include <stdio.h>

#include <string>
#include <typeinfo>

#include <tivolen/units/Units.h>

namespace support {

using namespace tivolen::platform::core::units;

/// A double with every digit that tells it apart from its neighbours.
inline std::string G17(double value) {
    char text[40];
    snprintf(text, sizeof text, "%.17g", value);
    return text;
}

inline std::string Hex(int code) {
    char text[16];
    snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(code));
    return text;
}

/// An ASCII rendering of a global name, for failure messages.
inline std::string Narrow(const wchar_t* name) {
    if (name == nullptr)
        return "(null)";
    std::string text;
    for (; *name != L'\0'; ++name)
        text += (*name >= 32 && *name < 127) ? static_cast<char>(*name) : '?';
    return text;
}

inline const UnitConverter* Converter(int code) {
    return UnitsConfig::GetInstance()->FindConverter(code);
}

inline bool IsLinear(const UnitConverter& converter) {
    return typeid(converter) == typeid(LinearConverter);
}

/// The factor and offset of a unit's converter: SI = value * factor + offset.
/// False when the unit has no converter or its numbers cannot be read.
inline bool ReadFactor(int code, double& factor, double& offset) {
    const UnitConverter* converter = Converter(code);
    if (converter == nullptr)
        return false;
    const int(&tag)[7] = converter->GetDimTag();
    double zero = 0.0;
    if (converter->ConvertFrom(0.0, zero, tag) != eOk)
        return false;
    if (!IsLinear(*converter)) {
        offset = 0.0;
        return converter->ConvertFrom(1.0, factor, tag) == eOk;
    }
    // A linear converter gives its factor only towards one with the same
    // offset: a probe of factor 1 reads it exactly. Only temperatures are linear.
    typedef Quantity<0, 0, 0, 0, 1, 0, 0> Temperature;
    const LinearConverter probe(Temperature(1.0), Temperature(zero));
    if (converter->GetFactor(&probe, factor) != eOk)
        return false;
    offset = zero;
    return true;
}

}  // namespace support

#endif
