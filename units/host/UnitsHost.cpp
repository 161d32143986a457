/*
 * Converts values to and from SI, reports a unit's factor and offset, finds a group's SI unit and
 * answers questions about notes, aliases and symbols. Conversions try the constant direct table
 * first and turn to the registry's converters only for units the table does not describe, so only
 * that second path needs the registry to be built. Notes, aliases and the row scans read the
 * catalogue instead. GetSiUnit builds on GetUnitFactor, and ConvertStrict wraps UnitsConverter
 * with stricter group rules.
 */
#include <tivolen/units/UnitsHost.h>

#include <string.h>

#include <tivolen/units/UnitsConfig.h>
#include <tivolen/units/UnitsConverter.h>
#include <tivolen/units/UnitsText.h>

#include "api/DirectTable.h"
#include "catalogue/Rows.h"
#include "core/ConverterAccess.h"
#include "host/SiValues.h"
#include "registry/RegistryTables.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace {

// The row of a unit argument: symbol field and bits 28-31 set aside.
const catalogue::UnitRow* RowOf(int unit) {
    return catalogue::FindRow(TypeCodeOf(unit));
}

// Keeps two failures apart: eNotInitialized can go away once the registry is built, while
// eIncompatibleUnits says that no converter exists for this unit.
ErrorCode FindUnit(int unit, const UnitConverter*& converter) {
    if (!RegistryBuilt())
        return eNotInitialized;
    converter = UnitsConfig::GetInstance()->FindConverter(unit);
    return converter != nullptr ? eOk : eIncompatibleUnits;
}

}  // namespace

// The direct table holds every converter's numbers as constant data, so these
// answer from the first call on, with the converters' own arithmetic; a unit
// outside it goes to its converter.

ErrorCode UnitsHost::ToSi(double value, int unit, double& si) {
    if (ToSiByTable(value, unit, si))
        return eOk;
    const UnitConverter* converter = nullptr;
    ErrorCode code = FindUnit(unit, converter);
    // The converter is handed its own dimension tag, so the tags agree and only the arithmetic is
    // left to it.
    if (code == eOk)
        code = converter->ConvertFrom(value, si, converter->GetDimTag());
    if (code != eOk)
        si = 0.0;
    return code;
}

ErrorCode UnitsHost::FromSi(double si, int unit, double& value) {
    if (FromSiByTable(si, unit, value))
        return eOk;
    const UnitConverter* converter = nullptr;
    ErrorCode code = FindUnit(unit, converter);
    if (code == eOk)
        code = converter->ConvertTo(si, converter->GetDimTag(), value);
    if (code != eOk)
        value = 0.0;
    return code;
}

ErrorCode UnitsHost::GetUnitFactor(int unit, double& factor, double& offset) {
    const TableEntry& entry = EntryOf(unit);
    if (entry.Kind() != kVirtual) {
        factor = entry.factor;
        offset = OffsetOf(entry);
        return eOk;
    }
    const UnitConverter* converter = nullptr;
    const ErrorCode code = FindUnit(unit, converter);
    if (code != eOk)
        return code;
    // Read into locals first, so factor and offset keep the caller's values when the converter has
    // no plain numbers to give.
    double f = 0.0;
    double o = 0.0;
    if (!ConverterAccess::Numbers(*converter, f, o))
        return eFailed;
    factor = f;
    offset = o;
    return eOk;
}

ErrorCode UnitsHost::GetSiUnit(int group, int& unit) {
    if (!IsGroupCode(group) || (group & ~kGroupMask) != 0)
        return eFailed;
    const catalogue::GroupRows rows = catalogue::RowsOfGroup(GroupNumberOf(group));
    for (size_t i = 0; i < rows.count; ++i) {
        double factor = 0.0;
        double offset = 0.0;
        const ErrorCode code = GetUnitFactor(rows.rows[i].code, factor, offset);
        if (code == eNotInitialized)
            return code;
        // Takes the first row, in catalogue order, whose value already is the SI value. The offset
        // test matters for temperature: Celsius has factor 1 as well, and only its offset of
        // 273.15 rules it out.
        if (code == eOk && factor == 1.0 && offset == 0.0) {
            unit = rows.rows[i].code;
            return eOk;
        }
    }
    return eFailed;
}

ErrorCode UnitsHost::ConvertStrict(double value, int from, double& result, int to) {
    if (!SameUnitType(from, to)) {
        // Unitless stands for no unit at all, so it meets no other group.
        const int unitless = ksv::IDesignPropertyUnits::eUnitless;
        const bool eitherUnitless = TypeCodeOf(from) == unitless || TypeCodeOf(to) == unitless;
        // Both codes must have catalogue rows before the answer is eDifferentGroups; an unknown
        // code goes on to Convert, which reports its own error.
        if (eitherUnitless && RowOf(from) != nullptr && RowOf(to) != nullptr) {
            result = 0.0;
            return eDifferentGroups;
        }
    }
    const ErrorCode code = UnitsConverter::Convert(value, from, result, to, false);
    // Convert can succeed between groups of equal dimension, such as energy and torque. The number
    // is then withdrawn, so a caller who ignores the code reads 0 and not a plausible value.
    if (code == eOk && GroupCodeOf(from) != GroupCodeOf(to)) {
        result = 0.0;
        return eDifferentGroups;
    }
    return code;
}

const char* UnitsHost::GetUnitNote(int unit) {
    const catalogue::UnitRow* row = RowOf(unit);
    if (row == nullptr)
        return nullptr;
    // An empty string means a known unit without a note, and null an unknown unit.
    return row->Note() != nullptr ? row->Note() : "";
}

const wchar_t* UnitsHost::GetAlias(int unit) {
    const catalogue::UnitRow* row = RowOf(unit);
    return row != nullptr ? row->Alias() : nullptr;
}

// Call it with null to get the count, then with an array of at least that many entries; no
// capacity is passed, so nothing limits the writing.
size_t UnitsHost::GetAliasedUnits(int* units) {
    size_t count = 0;
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
        for (size_t i = 0; i < rows.count; ++i) {
            if (rows.rows[i].Alias() == nullptr)
                continue;
            if (units != nullptr)
                units[count] = rows.rows[i].code;
            ++count;
        }
    }
    return count;
}

int UnitsHost::GetPreferredSymbol(int unit) {
    const catalogue::UnitRow* row = RowOf(unit);
    if (row == nullptr)
        return 0;
    // Symbol 1 is written as the unit's usual symbol; the symbol spelt that
    // way is the one to show and to store.
    const int first = MakeSymbolCode(row->code, 1);
    const char* usual = UnitsText::GetSymbolTextUtf8(first);
    const size_t count = row->SymbolCount();
    // Starts at 2 because symbol 1 is what the others are compared with. The first later symbol
    // with the same UTF-8 bytes wins; if none matches, or symbol 1 has no text, symbol 1 itself is
    // returned.
    for (size_t k = 2; usual != nullptr && k <= count; ++k) {
        const int symbol = MakeSymbolCode(row->code, static_cast<int>(k));
        const char* text = UnitsText::GetSymbolTextUtf8(symbol);
        if (text != nullptr && strcmp(text, usual) == 0)
            return symbol;
    }
    return first;
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
