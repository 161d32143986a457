// The C interface: thin wrappers over the C++ facade that add the checks a C
// caller cannot get from references (null pointers, buffer sizes) and carry
// names as UTF-8 instead of wchar_t.
#include <tivolen/units/tivolen_units.h>

#include <string.h>

#include <string>

#include <tivolen/units/UnitsConfig.h>
#include <tivolen/units/UnitsConverter.h>
#include <tivolen/units/UnitsUtilities.h>

#include "capi/CStrings.h"
#include "registry/RegistryTables.h"

namespace {

using ksv::IDesignPropertyUnits::teGroup;
using ksv::IDesignPropertyUnits::teType;
using tivolen::platform::core::units::ErrorCode;
using tivolen::platform::core::units::UnitConverter;
using tivolen::platform::core::units::UnitsConfig;
using tivolen::platform::core::units::UnitsConverter;
using tivolen::platform::core::units::UnitsUtilities;
using tivolen::platform::core::units::UnitSymbol;
using namespace tivolen::platform::core::units::capi;

// The C result codes are the C++ ones; a change to either shows up here.
constexpr bool SameCode(int c, ErrorCode cpp) {
    return c == static_cast<int>(cpp);
}
// The wrappers below return an ErrorCode straight as their int result, with no translation, which
// is right only while these values are equal.
static_assert(SameCode(TVU_OK, tivolen::platform::core::units::eOk), "result codes differ");
static_assert(SameCode(TVU_FAILED, tivolen::platform::core::units::eFailed), "result codes differ");
static_assert(SameCode(TVU_NOT_INITIALIZED, tivolen::platform::core::units::eNotInitialized),
              "result codes differ");
static_assert(SameCode(TVU_INCOMPATIBLE_UNITS, tivolen::platform::core::units::eIncompatibleUnits),
              "result codes differ");

// The shared steps of the three lookups by name. Decoding allocates, and no
// exception may cross into a C caller, so a failed allocation answers
// TVU_FAILED like any other name that cannot be looked up.
template <class Code, class Lookup>
int LookUpName(const char* name, int* code, Lookup lookup) {
    // Both pointers are checked before any decoding, so the code below can write through code
    // without another test.
    if (name == nullptr || code == nullptr)
        return TVU_FAILED;
    try {
        std::wstring wide;
        if (!DecodeName(name, wide))
            return TVU_FAILED;
        // Left without a value on purpose of the contract: the C++ lookups assign it before they
        // answer eOk, and it is read only after that answer.
        Code found;
        const ErrorCode result = lookup(wide.c_str(), found);
        if (result == tivolen::platform::core::units::eOk)
            *code = static_cast<int>(found);
        // Passes the other codes on as they are, so a caller can tell a registry that is not built
        // yet (TVU_NOT_INITIALIZED) from an unknown name (TVU_FAILED).
        return result;
    } catch (...) {
        return TVU_FAILED;
    }
}

}  // namespace

extern "C" {

int tvu_convert(double value, int from, int to, double* result) {
    if (result == nullptr)
        return TVU_FAILED;
    // This overload turns the Unitless pass-through on, so a Unitless code on either side hands
    // the value back unchanged. When the conversion fails, *result is 0.0.
    return UnitsConverter::Convert(value, from, *result, to);
}

double tvu_factor(int from, int to) {
    // There is no error code here: 0.0 stands for no factor, as between units of different
    // dimension tags or linear units with different offsets. A unit with itself gives 1.0.
    return UnitsConverter::Factor(from, to);
}

int tvu_group_code(const char* name, int* code) {
    // The code type is spelled out because it appears only inside the template's body and cannot
    // be deduced from the arguments.
    return LookUpName<teGroup>(name, code, [](const wchar_t* wide, teGroup& found) {
        return UnitsUtilities::GetUnitGroup(wide, found);
    });
}

int tvu_unit_code(const char* name, int* code) {
    return LookUpName<teType>(name, code, [](const wchar_t* wide, teType& found) {
        return UnitsUtilities::GetUnitType(wide, found);
    });
}

int tvu_symbol_code(const char* name, int* code) {
    return LookUpName<UnitSymbol>(name, code, [](const wchar_t* wide, UnitSymbol& found) {
        return UnitsUtilities::GetUnitSymbol(wide, found);
    });
}

int tvu_name(int code, char* buffer, size_t size, size_t* needed) {
    return CopyName(UnitsConfig::GetInstance()->GetGlobalName(code), buffer, size, needed);
}

size_t tvu_groups(int* codes, size_t capacity) {
    // GetUnitGroups takes no size, so the capacity is known to EnumerateInto alone, and keeping
    // within it is decided there.
    return EnumerateInto(codes, capacity,
                         [](int* out) { return UnitsUtilities::GetUnitGroups(out); });
}

size_t tvu_units(int group, int* codes, size_t capacity) {
    // Capturing the group leaves a callable with the output pointer as its one parameter, the same
    // shape that tvu_groups passes.
    return EnumerateInto(codes, capacity,
                         [group](int* out) { return UnitsUtilities::GetUnitTypes(group, out); });
}

size_t tvu_symbols(int unit, int* codes, size_t capacity) {
    return EnumerateInto(codes, capacity,
                         [unit](int* out) { return UnitsUtilities::GetUnitSymbols(unit, out); });
}

int tvu_is_group(int code) {
    return UnitsUtilities::IsGroup(code) ? 1 : 0;
}

int tvu_is_unit(int code) {
    return UnitsUtilities::IsUnit(code) ? 1 : 0;
}

int tvu_is_symbol(int code) {
    return UnitsUtilities::IsUnitSymbol(code) ? 1 : 0;
}

int tvu_group_of_unit(int unit, int* group) {
    if (group == nullptr)
        return TVU_FAILED;
    // A local takes the answer because GetUnitGroup can assign its output and still fail; *group
    // therefore changes only on success.
    teGroup found = ksv::IDesignPropertyUnits::eNoGroup;
    const ErrorCode result = UnitsUtilities::GetUnitGroup(static_cast<teType>(unit), found);
    if (result == tivolen::platform::core::units::eOk)
        *group = found;
    return result;
}

int tvu_unit_of_symbol(int symbol, int* unit) {
    if (unit == nullptr)
        return TVU_FAILED;
    // Held back in a local for the same reason as in tvu_group_of_unit: *unit keeps its old value
    // on any failure.
    teType found = ksv::IDesignPropertyUnits::eNoType;
    const ErrorCode result = UnitsUtilities::GetUnitType(static_cast<UnitSymbol>(symbol), found);
    if (result == tivolen::platform::core::units::eOk)
        *unit = found;
    return result;
}

// The 7 in the parameter is not enforced, since an array parameter is a pointer; the caller must
// provide room for seven ints. They are written only when the answer is TVU_OK.
int tvu_dimension(int unit, int exponents[7]) {
    if (exponents == nullptr)
        return TVU_FAILED;
    // Checked before the converter lookup, so that a registry not built yet is not reported as an
    // unknown unit.
    if (!tivolen::platform::core::units::RegistryBuilt())
        return TVU_NOT_INITIALIZED;
    const UnitConverter* converter = UnitsConfig::GetInstance()->FindConverter(unit);
    if (converter == nullptr)
        return TVU_INCOMPATIBLE_UNITS;
    const int(&tag)[7] = converter->GetDimTag();
    for (int i = 0; i < 7; ++i)
        exponents[i] = tag[i];
    return TVU_OK;
}

int tvu_group_of_dimension(const int exponents[7]) {
    if (exponents == nullptr)
        return 0;
    int tag[7];
    // Copies into a true array of seven. The size must come from tag: sizeof exponents would be
    // the size of a pointer, not of the seven ints. A null argument has already answered 0, the
    // value for no group.
    memcpy(tag, exponents, sizeof tag);
    return UnitsConfig::GetInstance()->FindUnitGroup(tag);
}

const char* tvu_version(void) {
    return TVU_VERSION_STRING;
}

}  // extern "C"
