// The C interface to unit expressions: UTF-8 texts, byte offsets, and no
// exception ever crossing into the caller.
#include <tivolen/units/tivolen_units.h>

#include <string.h>

#include <tivolen/units/UnitExpression.h>

#include "expression/Parser.h"

namespace {

using tivolen::platform::core::units::ErrorCode;
using tivolen::platform::core::units::UnitExpression;

// A failed allocation (the only thing parsing can throw) refuses the text.
bool Parse(const char* text, UnitExpression& out) {
    if (text == nullptr)
        return false;
    try {
        tivolen::platform::core::units::expression::ParseUtf8(text, strlen(text), out);
    } catch (...) {
        out = UnitExpression();
        return false;
    }
    return out.IsValid();
}

template <class Conversion>
int ConvertTexts(double value, const char* from, const char* to, double* result,
                 Conversion conversion) {
    if (result == nullptr)
        return TVU_FAILED;
    UnitExpression source;
    UnitExpression target;
    if (!Parse(from, source) || !Parse(to, target)) {
        *result = 0.0;
        return TVU_FAILED;
    }
    double converted = 0.0;
    const ErrorCode code = conversion(value, source, converted, target);
    *result = code == tivolen::platform::core::units::eOk ? converted : 0.0;
    return static_cast<int>(code);
}

}  // namespace

extern "C" {

int tvu_parse_unit(const char* text, tvu_unit_expression* out, size_t* error_offset) {
    if (out == nullptr)
        return TVU_FAILED;
    UnitExpression expression;
    if (!Parse(text, expression)) {
        if (error_offset != nullptr)
            *error_offset = expression.GetErrorOffset();
        return TVU_FAILED;
    }
    int unit = 0;
    try {
        unit = expression.GetCatalogueUnit();
    } catch (...) {
        if (error_offset != nullptr)
            *error_offset = 0;
        return TVU_FAILED;
    }
    out->factor = expression.GetFactor();
    out->offset = expression.HasOffset() ? expression.GetOffset() : 0.0;
    for (int i = 0; i < 7; ++i)
        out->dimension[i] = expression.GetDimTag()[i];
    out->unit = unit;
    return TVU_OK;
}

int tvu_convert_expression(double value, const char* from, const char* to, double* result) {
    return ConvertTexts(value, from, to, result, UnitExpression::Convert);
}

int tvu_convert_difference(double value, const char* from, const char* to, double* result) {
    return ConvertTexts(
        value, from, to, result,
        static_cast<ErrorCode (*)(double, const UnitExpression&, double&, const UnitExpression&)>(
            UnitExpression::ConvertDifference));
}

}  // extern "C"
