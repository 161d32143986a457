/*
 * Gives the tests one way to print doubles and names and to reach a unit's converter, all through
 * stateless functions over the registry.
 */
#include "TestSupport.h"

#include <stdio.h>
#include <string.h>

#include <typeinfo>

namespace support {

std::string G17(double value) {
    // Seventeen significant digits identify any double; the longest text, such as
    // -1.7976931348623157e+308, has 24 characters and fits.
    char text[40];
    snprintf(text, sizeof text, "%.17g", value);
    return text;
}

uint64_t Bits(double value) {
    uint64_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

double FromBits(uint64_t bits) {
    double value;
    memcpy(&value, &bits, sizeof value);
    return value;
}

std::string Narrow(const wchar_t* name) {
    if (name == nullptr)
        return "(null)";
    std::string text;
    for (; *name != L'\0'; ++name)
        text += (*name >= 32 && *name < 127) ? static_cast<char>(*name) : '?';
    return text;
}

const UnitConverter* Converter(int code) {
    return UnitsConfig::GetInstance()->FindConverter(code);
}

bool IsLinear(const UnitConverter& converter) {
    // Compares the exact type, so a class derived from LinearConverter gives false.
    return typeid(converter) == typeid(LinearConverter);
}

bool ReadFactor(int code, double& factor, double& offset) {
    const UnitConverter* converter = Converter(code);
    return converter != nullptr && tivolen::tools::ReadSiConversion(*converter, factor, offset);
}

}  // namespace support
