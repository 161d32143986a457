// The C interface of the host layer: UTF-8 text, output arguments checked,
// the C++ answers.
#include <tivolen/units/tivolen_units.h>

#include <string>

#include <tivolen/units/UnitsHost.h>
#include <tivolen/units/UnitsText.h>

#include "capi/CStrings.h"
#include "host/SiValues.h"

namespace {

using tivolen::platform::core::units::ErrorCode;
using tivolen::platform::core::units::UnitsHost;
namespace capi = tivolen::platform::core::units::capi;

// The C values are the C++ ones; a change to either shows up here.
constexpr bool Same(int c, int cpp) {
    // Taking both sides as int lets constants of unrelated enum types be compared.
    return c == cpp;
}
// The functions below return the C++ result as a plain int with no translation, so the numbers
// themselves must agree.
static_assert(Same(TVU_DIFFERENT_GROUPS, tivolen::platform::core::units::eDifferentGroups),
              "result codes differ");
static_assert(Same(TVU_AMBIGUOUS, tivolen::platform::core::units::eAmbiguous),
              "result codes differ");
// The option bits go to UnitsHost::Resolve as the caller gave them, so these must agree as well.
static_assert(Same(TVU_RESOLVE_IGNORE_CASE, UnitsHost::kResolveIgnoreCase), "options differ");
static_assert(Same(TVU_RESOLVE_GROUPS, UnitsHost::kResolveGroups), "options differ");
static_assert(Same(TVU_RESOLVE_EXPRESSIONS, UnitsHost::kResolveExpressions), "options differ");

}  // namespace

extern "C" {

// The table's units without a second call; the rest through the C++ answer.
int tvu_to_si(double value, int unit, double* si) {
    if (si == nullptr)
        return TVU_FAILED;
    // True means that the table had the unit and `*si` is already written. Otherwise UnitsHost
    // answers and also supplies the result code.
    if (tivolen::platform::core::units::ToSiByTable(value, unit, *si))
        return TVU_OK;
    return UnitsHost::ToSi(value, unit, *si);
}

int tvu_from_si(double si, int unit, double* value) {
    if (value == nullptr)
        return TVU_FAILED;
    if (tivolen::platform::core::units::FromSiByTable(si, unit, *value))
        return TVU_OK;
    return UnitsHost::FromSi(si, unit, *value);
}

int tvu_unit_factor(int unit, double* factor, double* offset) {
    // Both outputs are required; with either one null, neither is written.
    if (factor == nullptr || offset == nullptr)
        return TVU_FAILED;
    return UnitsHost::GetUnitFactor(unit, *factor, *offset);
}

int tvu_si_unit(int group, int* unit) {
    if (unit == nullptr)
        return TVU_FAILED;
    return UnitsHost::GetSiUnit(group, *unit);
}

int tvu_convert_strict(double value, int from, int to, double* result) {
    if (result == nullptr)
        return TVU_FAILED;
    // The output comes before the target unit in the C++ call, the reverse of the C order.
    return UnitsHost::ConvertStrict(value, from, *result, to);
}

int tvu_unit_note(int unit, char* buffer, size_t size, size_t* needed) {
    return capi::CopyText(UnitsHost::GetUnitNote(unit), buffer, size, needed);
}

int tvu_alias(int unit, char* buffer, size_t size, size_t* needed) {
    return capi::CopyName(UnitsHost::GetAlias(unit), buffer, size, needed);
}

size_t tvu_aliased_units(int* codes, size_t capacity) {
    // The lambda gives EnumerateInto a callable with a single pointer argument to fetch the codes
    // with.
    return capi::EnumerateInto(codes, capacity,
                               [](int* out) { return UnitsHost::GetAliasedUnits(out); });
}

int tvu_preferred_symbol(int unit, int* symbol) {
    if (symbol == nullptr)
        return TVU_FAILED;
    // 0 means that the unit has no preferred symbol. `*symbol` then keeps its old value, so
    // callers must go by the return code; tvu_format_in does.
    const int found = UnitsHost::GetPreferredSymbol(unit);
    if (found == 0)
        return TVU_FAILED;
    *symbol = found;
    return TVU_OK;
}

int tvu_unit_text(int unit, char* buffer, size_t size, size_t* needed) {
    // Goes from unit to preferred symbol to text. Without a symbol the text is null, and CopyText
    // is left to answer for that as for any other missing text.
    const int symbol = UnitsHost::GetPreferredSymbol(unit);
    const char* text = symbol != 0
                           ? tivolen::platform::core::units::UnitsText::GetSymbolTextUtf8(symbol)
                           : nullptr;
    return capi::CopyText(text, buffer, size, needed);
}

// Fills `code` only for a single clear answer, and `count` whatever the outcome. The candidates go
// directly into the caller's array, with `capacity` passed along as its size.
int tvu_resolve(const char* text, int options, int* code, int* candidates, size_t capacity,
                size_t* count) {
    // Cleared before any test, so that each early return leaves a defined count.
    if (count != nullptr)
        *count = 0;
    if (text == nullptr || code == nullptr)
        return TVU_FAILED;
    try {
        std::wstring wide;
        // The resolver takes wide text, so UTF-8 that cannot be decoded is refused before it is
        // asked.
        if (!capi::DecodeUnitText(text, wide))
            return TVU_FAILED;
        int found = 0;
        size_t candidateCount = 0;
        const ErrorCode result =
            UnitsHost::Resolve(wide.c_str(), options, found, candidates, capacity, candidateCount);
        // For any other result, such as an ambiguous text, `*code` stays as it was.
        if (result == tivolen::platform::core::units::eOk)
            *code = found;
        // Set for failures too, so that the caller can learn how many candidates there were.
        if (count != nullptr)
            *count = candidateCount;
        return result;
    } catch (...) {
        // The count is still 0 here if Resolve threw, because it is copied out only after Resolve
        // returns.
        return TVU_FAILED;
    }
}

}  // extern "C"
