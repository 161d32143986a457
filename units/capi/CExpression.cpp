// The C interface to unit expressions: UTF-8 texts, byte offsets, and no
// exception ever crossing into the caller.
#include <tivolen/units/tivolen_units.h>

#include <string.h>

#include <tivolen/units/UnitExpression.h>
#include <tivolen/units/UnitsConverter.h>

#include "api/ArrayKernels.h"
#include "expression/Parser.h"
#include "registry/RegistryTables.h"

namespace {

using tivolen::platform::core::units::ErrorCode;
using tivolen::platform::core::units::RegistryBuilt;
using tivolen::platform::core::units::UnitExpression;
using tivolen::platform::core::units::UnitsConverter;

// A failed allocation (the only thing parsing can throw) refuses the text.
bool Parse(const char* text, UnitExpression& out,
           UnitExpression::Dialect dialect = UnitExpression::eDialectDefault) {
    if (text == nullptr)
        return false;
    try {
        namespace expression = tivolen::platform::core::units::expression;
        // Past the longest text there is nothing to count: it is refused.
        expression::ParseUtf8(text, strnlen(text, expression::kMaxTextLength + 1), out, nullptr,
                              dialect);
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
    // Words are read against the registry; before it exists no text would
    // parse, and "does not parse" would be a wrong answer.
    if (!RegistryBuilt()) {
        *result = 0.0;
        return TVU_NOT_INITIALIZED;
    }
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

// Converts a pair that UnitExpression::Convert accepts as the codes' arrays
// are converted, so that an expression costs per value what a catalogue word
// does: two catalogue words by the array Convert of their codes, any other
// pair by the vector kernels over its numbers, each result bit for bit what
// the scalar Convert gives. False, touching nothing, where the blocks overlap
// (the element loop handles those).
bool ConvertWithKernels(const double* values, const UnitExpression& source, double* results,
                        const UnitExpression& target, size_t count) {
    if (source.GetUnit() != 0 && target.GetUnit() != 0)
        return UnitsConverter::Convert(values, source.GetUnit(), results, target.GetUnit(),
                                       count) == tivolen::platform::core::units::eOk;
    if (results != values && results < values + count && values < results + count)
        return false;
    namespace units = tivolen::platform::core::units;
    const units::ConversionNumbers numbers = {source.GetFactor(), source.GetOffset(),
                                              target.GetOffset(), target.GetFactor()};
    units::ConvertBlocks(values, results, count,
                         units::KindsOf(source.HasOffset(), target.HasOffset()), numbers);
    return true;
}

// The array forms: both texts parsed once, then every value converted with
// the scalar arithmetic (for Convert, through the kernels above). The answer
// depends only on the pair, so it is taken once; on failure every result is
// 0.0, as the scalar forms set theirs.
template <class Conversion>
int ConvertArrayTexts(const double* values, const char* from, double* results, const char* to,
                      size_t count, Conversion conversion, bool kernels) {
    if (count > 0 && (values == nullptr || results == nullptr)) {
        if (results != nullptr)
            memset(results, 0, count * sizeof(double));
        return TVU_FAILED;
    }
    UnitExpression source;
    UnitExpression target;
    int code = TVU_FAILED;
    if (!RegistryBuilt())
        code = TVU_NOT_INITIALIZED;
    else if (Parse(from, source) && Parse(to, target)) {
        double probe = 0.0;
        code = static_cast<int>(conversion(1.0, source, probe, target));
    }
    if (count == 0)
        return code;
    if (code != TVU_OK) {
        memset(results, 0, count * sizeof(double));
        return code;
    }
    if (kernels && ConvertWithKernels(values, source, results, target, count))
        return TVU_OK;
    // Results ahead of their values within the same block are written from
    // the end, so that no value is overwritten before it is read.
    const bool backwards = results > values && results < values + count;
    for (size_t k = 0; k < count; ++k) {
        const size_t i = backwards ? count - 1 - k : k;
        double converted = 0.0;
        conversion(values[i], source, converted, target);
        results[i] = converted;
    }
    return TVU_OK;
}

// Parses into the C struct. `ambiguity` answers TVU_AMBIGUOUS for a text
// that may be read as two units (the 1.2 call; the 1.1 call answers
// TVU_FAILED for every refusal, as it always did).
int ParseInto(const char* text, UnitExpression::Dialect dialect, bool ambiguity,
              tvu_unit_expression* out, size_t* error_offset) {
    if (out == nullptr)
        return TVU_FAILED;
    if (!RegistryBuilt()) {
        if (error_offset != nullptr)
            *error_offset = 0;
        return TVU_NOT_INITIALIZED;
    }
    UnitExpression expression;
    if (!Parse(text, expression, dialect)) {
        if (error_offset != nullptr)
            *error_offset = expression.GetErrorOffset();
        const UnitExpression::Problem problem = expression.GetProblem();
        const bool ambiguous = problem == UnitExpression::eAmbiguousWord ||
                               problem == UnitExpression::eAmbiguousProduct ||
                               problem == UnitExpression::eAmbiguousNumbers;
        return ambiguity && ambiguous ? static_cast<int>(TVU_AMBIGUOUS)
                                      : static_cast<int>(TVU_FAILED);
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

typedef ErrorCode (*Conversion)(double, const UnitExpression&, double&, const UnitExpression&);
const Conversion kDifference = UnitExpression::ConvertDifference;

}  // namespace

extern "C" {

int tvu_parse_unit(const char* text, tvu_unit_expression* out, size_t* error_offset) {
    return ParseInto(text, UnitExpression::eDialectDefault, false, out, error_offset);
}

int tvu_parse_unit_dialect(const char* text, int dialect, tvu_unit_expression* out,
                           size_t* error_offset) {
    return ParseInto(text, static_cast<UnitExpression::Dialect>(dialect), true, out, error_offset);
}

int tvu_convert_expression(double value, const char* from, const char* to, double* result) {
    return ConvertTexts(value, from, to, result, UnitExpression::Convert);
}

int tvu_convert_difference(double value, const char* from, const char* to, double* result) {
    return ConvertTexts(value, from, to, result, kDifference);
}

int tvu_convert_expression_array(const double* values, const char* from, double* results,
                                 const char* to, size_t count) {
    return ConvertArrayTexts(values, from, results, to, count, UnitExpression::Convert, true);
}

int tvu_convert_difference_array(const double* values, const char* from, double* results,
                                 const char* to, size_t count) {
    return ConvertArrayTexts(values, from, results, to, count, kDifference, false);
}

}  // extern "C"
