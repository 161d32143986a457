/*
 * Lists groups, types and symbols and translates between codes and wide-character names, mostly by
 * forwarding to the UnitsConfig instance. The lookups by name share one template that refuses bad
 * names and an unbuilt registry before it touches the name indexes. The lookups from a type to its
 * group and from a symbol to its type check the code going in and the code coming out.
 */
#include <tivolen/units/UnitsUtilities.h>

#include <wchar.h>

#include <tivolen/units/UnitsConfig.h>

#include "registry/RegistryTables.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace {

// The shared steps of the four lookups by name: refuse null and empty names,
// then look up; `miss` is the lookup's answer for an unknown name.
template <class Code, class Lookup>
ErrorCode LookUpName(wchar_t const* name, Code& out, int miss, Lookup lookup) {
    // Tested before the registry, so a null or empty name answers eFailed even when nothing is
    // built yet.
    if (name == nullptr || name[0] == L'\0')
        return eFailed;
    // The name indexes are built with the registry.
    if (!RegistryBuilt())
        return eNotInitialized;
    const int code = lookup(UnitsConfig::GetInstance()->GetGlobalNames(), name);
    // An unknown name leaves out as it was. The comparison is between ints, which is why each
    // caller's lambda casts its enumerator; miss is 0 for groups, types and symbols but
    // eNoNumberFormat for formats.
    if (code == miss)
        return eFailed;
    out = static_cast<Code>(code);
    return eOk;
}

}  // namespace

size_t UnitsUtilities::GetUnitGroups(int* const groups) {
    return UnitsConfig::GetInstance()->GetUnitGroups(groups);
}

size_t UnitsUtilities::GetUnitTypes(int group, int* const types) {
    return UnitsConfig::GetInstance()->GetUnitTypes(group, types);
}

size_t UnitsUtilities::GetUnitSymbols(int type, int* const symbols) {
    return UnitsConfig::GetInstance()->GetUnitSymbols(type, symbols);
}

ErrorCode UnitsUtilities::GetGlobalNameLength(int code, size_t& length) {
    return UnitsConfig::GetInstance()->GetGlobalNameLength(code, length);
}

ErrorCode UnitsUtilities::GetGlobalName(int code, wchar_t* buffer, size_t size) {
    return UnitsConfig::GetInstance()->GetGlobalName(code, buffer, size);
}

ErrorCode UnitsUtilities::GetGlobalNameLength(NumberFormat format, size_t& length) {
    const wchar_t* name = UnitsConfig::GetInstance()->GetGlobalName(format);
    if (name == nullptr) {
        length = 0;
        return eFailed;
    }
    // Counts the terminator, so that the length can serve as the size given to GetGlobalName: a
    // name of 5 characters gives 6, the smallest size Copy accepts for it.
    length = wcslen(name) + 1;
    return eOk;
}

ErrorCode UnitsUtilities::GetGlobalName(NumberFormat format, wchar_t* buffer, size_t size) {
    // A format without a name arrives in Copy as a null source and answers eFailed there.
    return Copy(UnitsConfig::GetInstance()->GetGlobalName(format), buffer, size);
}

ErrorCode UnitsUtilities::GetNumericFormat(wchar_t const* name, NumberFormat& format) {
    return LookUpName(name, format, eNoNumberFormat,
                      [](const UnitsGlobalNames& names, wchar_t const* n) {
                          return static_cast<int>(names.GetNumericFormat(n));
                      });
}

ErrorCode UnitsUtilities::GetUnitGroup(wchar_t const* name, teGroup& group) {
    return LookUpName(name, group, 0, [](const UnitsGlobalNames& names, wchar_t const* n) {
        return static_cast<int>(names.group(n));
    });
}

ErrorCode UnitsUtilities::GetUnitType(wchar_t const* name, teType& type) {
    return LookUpName(name, type, 0, [](const UnitsGlobalNames& names, wchar_t const* n) {
        return static_cast<int>(names.unit(n));
    });
}

ErrorCode UnitsUtilities::GetUnitSymbol(wchar_t const* name, UnitSymbol& symbol) {
    return LookUpName(name, symbol, 0, [](const UnitsGlobalNames& names, wchar_t const* n) {
        return static_cast<int>(names.symbol(n));
    });
}

bool UnitsUtilities::IsGroup(int code) {
    return IsGroupCode(code);
}

bool UnitsUtilities::IsUnit(int code) {
    return IsTypeCode(code);
}

bool UnitsUtilities::IsUnitSymbol(int code) {
    const UnitsConfig* config = UnitsConfig::GetInstance();
    if (config == nullptr || !HasSymbolBits(code))
        return false;
    // Symbol bits alone are not enough: the code must also have a name in the global names.
    return config->GetGlobalNames().symbolName(static_cast<UnitSymbol>(code)) != nullptr;
}

ErrorCode UnitsUtilities::GetUnitGroup(teType type, teGroup& group) {
    if (!IsUnit(type))
        return eFailed;
    // Written before the result is checked, so group can change even when the answer is eFailed;
    // callers should read it only on eOk.
    group = static_cast<teGroup>(GroupCodeOf(type));
    return IsGroup(group) ? eOk : eFailed;
}

ErrorCode UnitsUtilities::GetUnitType(UnitSymbol symbol, teType& type) {
    if (!IsUnitSymbol(symbol))
        return eFailed;
    // As with the group above, type is assigned before the final check and means something only on
    // eOk.
    type = static_cast<teType>(TypeCodeOf(symbol));
    return IsUnit(type) ? eOk : eFailed;
}

ErrorCode UnitsUtilities::Copy(wchar_t const* source, wchar_t* destination, size_t size) {
    if (destination == nullptr || source == nullptr)
        return eFailed;
    const size_t length = wcslen(source);
    // The size is in wide characters and must leave room for the terminator. A name that does not
    // fit is refused whole, with the destination untouched, rather than cut short.
    if (size <= length)
        return eFailed;
    wmemcpy(destination, source, length + 1);
    return eOk;
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
