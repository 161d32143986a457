// The C interface of the units a host defines and of levels: UTF-8 texts,
// and no exception ever crossing into the caller.
#include <tivolen/units/tivolen_units.h>

#include <string.h>

#include <new>
#include <string>

#include <tivolen/units/UnitDefinitions.h>
#include <tivolen/units/UnitLevels.h>
#include <tivolen/units/UnitsConverter.h>

#include "capi/CStrings.h"
#include "expression/Parser.h"
#include "registry/RegistryTables.h"

namespace units = tivolen::platform::core::units;
using units::UnitDefinitions;
using units::UnitExpression;
using units::UnitLevels;

// The handle behind the C calls. Beside the definitions it keeps the outcome of the latest load,
// because tvu_definitions_error is a separate call and has nothing else to read. Before the first
// load that outcome is eNoProblem.
struct tvu_definitions {
    UnitDefinitions definitions;
    UnitDefinitions::Error last = {UnitDefinitions::eNoProblem, 0, 0, UnitExpression::eNoProblem};
};

namespace {

// A null handle stands for the built-in definitions, so the calls that go through here need no
// null test of their own. The result is a reference, not a copy: a handle must outlive the call
// that uses it.
const UnitDefinitions& Of(const tvu_definitions* defs) {
    return defs != nullptr ? defs->definitions : UnitDefinitions::BuiltIn();
}

// Counts at most one byte past the limit. A longer text gives kMaxTextLength + 1, which is enough
// for the parser to see that it is too long without the rest being read.
size_t TextLength(const char* text) {
    return strnlen(text, units::expression::kMaxTextLength + 1);
}

// True only for a valid expression. A null text returns before `out` is touched, so the caller
// keeps the default expression it passed in. `code` is whatever the definitions' parse sets.
bool Parse(const UnitDefinitions& d, const char* text, UnitExpression& out, int& code) {
    if (text == nullptr)
        return false;
    try {
        out = d.Parse(text, TextLength(text), code);
    } catch (...) {
        // A throw can leave `out` half written, and tvu_parse_unit_in still asks it for an error
        // offset after a refusal, so it goes back to a default expression.
        out = UnitExpression();
        return false;
    }
    return out.IsValid();
}

typedef units::ErrorCode (*Conversion)(double, const UnitExpression&, double&,
                                       const UnitExpression&);

// Shared body of the two text conversions, which differ only in the function passed as
// `conversion`. Once `result` is known to be non-null, every way out writes it: the converted
// value for eOk, otherwise 0.0.
int ConvertTexts(const tvu_definitions* defs, double value, const char* from, const char* to,
                 double* result, Conversion conversion) {
    if (result == nullptr)
        return TVU_FAILED;
    // Tested before the parse so that a call made too early is told apart from a text that is
    // wrong.
    if (!units::RegistryBuilt()) {
        *result = 0.0;
        return TVU_NOT_INITIALIZED;
    }
    UnitExpression source;
    UnitExpression target;
    int ignored = 0;
    // The target is not parsed when the source is refused. The codes are dropped because the
    // conversion needs only the two expressions.
    if (!Parse(Of(defs), from, source, ignored) || !Parse(Of(defs), to, target, ignored)) {
        *result = 0.0;
        return TVU_FAILED;
    }
    double converted = 0.0;
    // The C++ order puts the output between the two units, unlike the C order of value, from, to,
    // result. Swapping the last two arguments here would not match the types.
    const units::ErrorCode code = conversion(value, source, converted, target);
    *result = code == units::eOk ? converted : 0.0;
    return static_cast<int>(code);
}

// Has exactly the shape of Conversion, so that ConvertTexts can take it where it otherwise takes
// UnitExpression::Convert.
units::ErrorCode Difference(double value, const UnitExpression& from, double& result,
                            const UnitExpression& to) {
    return UnitExpression::ConvertDifference(value, from, result, to);
}

}  // namespace

extern "C" {

// The caller owns the handle and gives it back to tvu_definitions_free. Test the result for null
// before use: the other calls would take a null as the built-in definitions and answer from those.
tvu_definitions* tvu_definitions_new(void) {
    return new (std::nothrow) tvu_definitions();
}

// Null is accepted, as delete does nothing with it.
void tvu_definitions_free(tvu_definitions* defs) {
    delete defs;
}

// The position outputs are written only when the load fails; after a success they keep what the
// caller had in them.
int tvu_definitions_load(tvu_definitions* defs, const char* text, size_t* error_line,
                         size_t* error_column) {
    // This starting value is the answer when Load is never reached: a null handle or a null text
    // reports malformed text at 0, 0 and returns TVU_FAILED.
    UnitDefinitions::Error error = {UnitDefinitions::eMalformedText, 0, 0,
                                    UnitExpression::eNoProblem};
    bool loaded = false;
    if (defs != nullptr && text != nullptr) {
        // One byte past the limit is counted so that Load can recognise a text that is too long.
        const size_t length = strnlen(text, UnitDefinitions::kMaxTextLength + 1);
        try {
            loaded = defs->definitions.Load(text, length, error);
        } catch (...) {
            error.problem = UnitDefinitions::eTooLong;
        }
    }
    // Stored after a success as well as after a failure, so that tvu_definitions_error describes
    // the latest load and not an earlier one.
    if (defs != nullptr)
        defs->last = error;
    if (loaded)
        return TVU_OK;
    if (error_line != nullptr)
        *error_line = error.line;
    if (error_column != nullptr)
        *error_column = error.column;
    // Only eNotLoaded has a result code of its own. The other problems share TVU_FAILED, and
    // tvu_definitions_error tells them apart.
    return error.problem == UnitDefinitions::eNotLoaded ? TVU_NOT_INITIALIZED : TVU_FAILED;
}

// Describes the outcome kept by the latest tvu_definitions_load on this handle. Unlike the calls
// that read units, it refuses a null handle, and then leaves its outputs untouched.
int tvu_definitions_error(const tvu_definitions* defs, int* problem, char* buffer, size_t size,
                          size_t* needed) {
    if (defs == nullptr)
        return TVU_FAILED;
    std::string text = UnitDefinitions::DescribeProblem(defs->last.problem);
    // The expression's problem is added only to eBadExpression, as "problem: detail".
    if (defs->last.problem == UnitDefinitions::eBadExpression &&
        defs->last.expression != UnitExpression::eNoProblem)
        text += std::string(": ") + UnitExpression::DescribeProblem(defs->last.expression);
    if (problem != nullptr)
        *problem = static_cast<int>(defs->last.problem);
    // A null buffer asks for the size and succeeds. The count includes the terminating null, so a
    // text of 11 bytes reports 12.
    if (buffer == nullptr) {
        if (needed != nullptr)
            *needed = text.size() + 1;
        return TVU_OK;
    }
    return units::capi::CopyText(text.c_str(), buffer, size, needed);
}

// Copies all codes or none, and returns the full count either way. With 5 units and room for 3,
// nothing is written and 5 is returned, so a caller can ask with null first and then allocate.
size_t tvu_definitions_units(const tvu_definitions* defs, int* codes, size_t capacity) {
    const UnitDefinitions& d = Of(defs);
    const size_t count = defs == nullptr ? d.GetCount() : defs->definitions.GetCount();
    if (codes != nullptr && count > 0 && capacity >= count) {
        for (size_t i = 0; i < count; ++i)
            codes[i] = d.GetCode(i);
    }
    return count;
}

int tvu_definitions_code(const tvu_definitions* defs, const char* word, int* code) {
    if (word == nullptr || code == nullptr)
        return TVU_FAILED;
    // 0 means that the word was not found; `*code` is then left alone.
    const int found = Of(defs).FindCode(word);
    if (found == 0)
        return TVU_FAILED;
    *code = found;
    return TVU_OK;
}

// `out` is filled only on success and `error_offset` only on failure. A null `out` returns before
// either is written.
int tvu_parse_unit_in(const tvu_definitions* defs, const char* text, tvu_unit_expression* out,
                      size_t* error_offset) {
    if (out == nullptr)
        return TVU_FAILED;
    if (!units::RegistryBuilt()) {
        if (error_offset != nullptr)
            *error_offset = 0;
        return TVU_NOT_INITIALIZED;
    }
    UnitExpression expression;
    int code = 0;
    if (!Parse(Of(defs), text, expression, code)) {
        // For a null text this is the offset of a default expression, since the parser never ran.
        if (error_offset != nullptr)
            *error_offset = expression.GetErrorOffset();
        return TVU_FAILED;
    }
    out->factor = expression.GetFactor();
    // The offset is read only where there is one; the C struct has no flag for it and carries 0.0
    // instead.
    out->offset = expression.HasOffset() ? expression.GetOffset() : 0.0;
    for (int i = 0; i < 7; ++i)
        out->dimension[i] = expression.GetDimTag()[i];
    // Stays 0 unless the parse set a code.
    out->unit = code;
    return TVU_OK;
}

int tvu_convert_expression_in(const tvu_definitions* defs, double value, const char* from,
                              const char* to, double* result) {
    return ConvertTexts(defs, value, from, to, result, UnitExpression::Convert);
}

int tvu_convert_difference_in(const tvu_definitions* defs, double value, const char* from,
                              const char* to, double* result) {
    return ConvertTexts(defs, value, from, to, result, Difference);
}

int tvu_convert_in(const tvu_definitions* defs, double value, int from, int to, double* result) {
    if (result == nullptr)
        return TVU_FAILED;
    // One defined code is enough to need the definitions. The plain call takes no handle, so it
    // can serve only a pair in which neither code is defined by a host.
    if (!UnitDefinitions::IsDefinedCode(from) && !UnitDefinitions::IsDefinedCode(to))
        return tvu_convert(value, from, to, result);
    return static_cast<int>(Of(defs).Convert(value, from, *result, to));
}

double tvu_factor_in(const tvu_definitions* defs, int from, int to) {
    if (!UnitDefinitions::IsDefinedCode(from) && !UnitDefinitions::IsDefinedCode(to))
        return tvu_factor(from, to);
    // Both codes go through the definitions here, even if just one of them is a defined one.
    const UnitDefinitions& d = Of(defs);
    return UnitExpression::Factor(d.FromCode(from), d.FromCode(to));
}

int tvu_to_si_in(const tvu_definitions* defs, double value, int unit, double* si) {
    if (si == nullptr)
        return TVU_FAILED;
    // A code outside the defined ones is answered by the plain call, and the handle is not looked
    // at. The calls below split in the same way.
    if (!UnitDefinitions::IsDefinedCode(unit))
        return tvu_to_si(value, unit, si);
    return static_cast<int>(Of(defs).ToSi(value, unit, *si));
}

int tvu_from_si_in(const tvu_definitions* defs, double si, int unit, double* value) {
    if (value == nullptr)
        return TVU_FAILED;
    if (!UnitDefinitions::IsDefinedCode(unit))
        return tvu_from_si(si, unit, value);
    return static_cast<int>(Of(defs).FromSi(si, unit, *value));
}

int tvu_unit_factor_in(const tvu_definitions* defs, int unit, double* factor, double* offset) {
    if (!UnitDefinitions::IsDefinedCode(unit))
        return tvu_unit_factor(unit, factor, offset);
    // Checked after the split because tvu_unit_factor makes the same test itself.
    if (factor == nullptr || offset == nullptr)
        return TVU_FAILED;
    const UnitExpression e = Of(defs).FromCode(unit);
    // An invalid expression has two answers: eNotLoaded means the call came too early, and any
    // other problem is reported as incompatible units. Neither writes the outputs.
    if (!e.IsValid())
        return e.GetProblem() == UnitExpression::eNotLoaded ? TVU_NOT_INITIALIZED
                                                            : TVU_INCOMPATIBLE_UNITS;
    *factor = e.GetFactor();
    *offset = e.HasOffset() ? e.GetOffset() : 0.0;
    return TVU_OK;
}

int tvu_dimension_in(const tvu_definitions* defs, int unit, int exponents[7]) {
    if (!UnitDefinitions::IsDefinedCode(unit))
        return tvu_dimension(unit, exponents);
    if (exponents == nullptr)
        return TVU_FAILED;
    const UnitExpression e = Of(defs).FromCode(unit);
    // Same two answers as in tvu_unit_factor_in, with the exponents left as they were.
    if (!e.IsValid())
        return e.GetProblem() == UnitExpression::eNotLoaded ? TVU_NOT_INITIALIZED
                                                            : TVU_INCOMPATIBLE_UNITS;
    for (int i = 0; i < 7; ++i)
        exponents[i] = e.GetDimTag()[i];
    return TVU_OK;
}

int tvu_name_in(const tvu_definitions* defs, int code, char* buffer, size_t size, size_t* needed) {
    if (!UnitDefinitions::IsDefinedCode(code))
        return tvu_name(code, buffer, size, needed);
    return units::capi::CopyText(Of(defs).GetName(code), buffer, size, needed);
}

int tvu_unit_text_in(const tvu_definitions* defs, int unit, char* buffer, size_t size,
                     size_t* needed) {
    if (!UnitDefinitions::IsDefinedCode(unit))
        return tvu_unit_text(unit, buffer, size, needed);
    return units::capi::CopyText(Of(defs).GetSymbol(unit), buffer, size, needed);
}

int tvu_unit_note_in(const tvu_definitions* defs, int unit, char* buffer, size_t size,
                     size_t* needed) {
    if (!UnitDefinitions::IsDefinedCode(unit))
        return tvu_unit_note(unit, buffer, size, needed);
    return units::capi::CopyText(Of(defs).GetNote(unit), buffer, size, needed);
}

// For a defined unit the text is put together from two parts, the number and the symbol. A failure
// before the final copy sets `needed` to 0, so that no stale size is read.
int tvu_format_in(const tvu_definitions* defs, double value, int unit, int number_format,
                  int precision, char* buffer, size_t size, size_t* needed) {
    if (!UnitDefinitions::IsDefinedCode(unit)) {
        int symbol = unit;
        // tvu_format takes a symbol, so a unit is first exchanged for its preferred one. A code
        // that tvu_is_unit rejects is passed on as it is.
        if (tvu_is_unit(unit) && tvu_preferred_symbol(unit, &symbol) != TVU_OK) {
            if (needed != nullptr)
                *needed = 0;
            return TVU_FAILED;
        }
        return tvu_format(value, symbol, number_format, precision, buffer, size, needed);
    }
    const char* text = Of(defs).GetSymbol(unit);
    // The number as Unitless writes it (no unit), then the symbol.
    const int kUnitlessSymbol = 0x101001;
    // A null buffer is refused, with the bytes the number needs.
    size_t length = 0;
    // Without a symbol the length stays 0, and the test below refuses both cases together.
    if (text != nullptr)
        tvu_format(value, kUnitlessSymbol, number_format, precision, nullptr, 0, &length);
    if (length == 0) {
        if (needed != nullptr)
            *needed = 0;
        return TVU_FAILED;
    }
    try {
        // The length includes the terminating null, so the string is made that long for tvu_format
        // to write into.
        std::string number(length, '\0');
        if (tvu_format(value, kUnitlessSymbol, number_format, precision, &number[0], length,
                       nullptr) != TVU_OK) {
            if (needed != nullptr)
                *needed = 0;
            return TVU_FAILED;
        }
        // Drops the terminating null, which would otherwise end the text before the symbol. For
        // "12.5" the length is 5 and the string is cut to 4 before the space and the symbol are
        // added.
        number.resize(length - 1);
        const std::string whole = number + " " + text;
        return units::capi::CopyText(whole.c_str(), buffer, size, needed);
    } catch (...) {
        if (needed != nullptr)
            *needed = 0;
        return TVU_FAILED;
    }
}

int tvu_convert_level(double value, const char* from, const char* to, double* result) {
    if (result == nullptr)
        return TVU_FAILED;
    UnitLevels::Problem problem = UnitLevels::eNoProblem;
    try {
        // Convert writes straight into the caller's result; only a throw is turned into 0.0 here.
        return static_cast<int>(UnitLevels::Convert(value, from, to, *result, problem));
    } catch (...) {
        *result = 0.0;
        return TVU_FAILED;
    }
}

// Runs the conversion again just for its reason and drops the number. The reason is in `problem`;
// the return value tells only whether the text could be delivered.
int tvu_level_problem(double value, const char* from, const char* to, int* problem, char* buffer,
                      size_t size, size_t* needed) {
    UnitLevels::Problem why = UnitLevels::eNoProblem;
    double ignored = 0.0;
    try {
        UnitLevels::Convert(value, from, to, ignored, why);
    } catch (...) {
        // An exception brings no reason of its own, so this one stands in for it.
        why = UnitLevels::eUnknownUnit;
    }
    if (problem != nullptr)
        *problem = static_cast<int>(why);
    // No problem gives an empty text, for which the size query answers 1.
    const char* text = why == UnitLevels::eNoProblem ? "" : UnitLevels::DescribeProblem(why);
    if (buffer == nullptr && needed != nullptr) {
        *needed = strlen(text) + 1;
        return TVU_OK;
    }
    // With neither buffer nor `needed`, the caller wants only the problem number.
    if (buffer == nullptr)
        return TVU_OK;
    return units::capi::CopyText(text, buffer, size, needed);
}

}  // extern "C"
