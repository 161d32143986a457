#include "UnitFacts.h"

#include <math.h>
#include <stdio.h>

namespace tivolen {
namespace tools {

using platform::core::units::eOk;
using platform::core::units::UnitConverter;

const wchar_t* const kAliasNames[7] = {L"Quart",     L"Gallon",    L"Stere", L"Pint",
                                       L"Arcminute", L"Arcsecond", L"Nit"};
const size_t kAliasCount = sizeof kAliasNames / sizeof kAliasNames[0];

std::string Hex(int code) {
    char text[16];
    snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(code));
    return text;
}

bool ReadSiConversion(const UnitConverter& converter, double& factor, double& offset) {
    const int(&tag)[7] = converter.GetDimTag();
    double one = 0.0;
    if (converter.ConvertFrom(0.0, offset, tag) != eOk ||
        converter.ConvertFrom(1.0, one, tag) != eOk)
        return false;
    if (offset == 0.0) {
        factor = one;
        return true;
    }
    // 1 * factor + offset rounds away the factor's low bits. At 2^128 the
    // offset lies far below the last bit of value * factor, so the sum is the
    // product exactly and the power of two divides back out exactly.
    const double scale = ldexp(1.0, 128);
    double scaled = 0.0;
    converter.ConvertFrom(scale, scaled, tag);
    factor = scaled / scale;
    // An offset this large would reach the product's bits: no exact reading.
    return fabs(offset) < fabs(scaled) * 0x1p-60;
}

}  // namespace tools
}  // namespace tivolen
