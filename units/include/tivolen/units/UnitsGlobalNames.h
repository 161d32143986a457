// The global names of groups, unit types, symbols and number formats, and
// the lookups between them and their codes.
#ifndef TIVOLEN_UNITS_UNITSGLOBALNAMES_H
#define TIVOLEN_UNITS_UNITSGLOBALNAMES_H

#include <tivolen/units/UnitTypes.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

class UnitsConfig;

/// Names are matched exactly: ordinal, case-sensitive, no trimming. Every
/// name answered points into the library's static tables and stays valid
/// until the library is unloaded; never free or change it.
class TIVOLEN_UNITS_API UnitsGlobalNames {
public:
    typedef ksv::IDesignPropertyUnits::teGroup teGroup;
    typedef ksv::IDesignPropertyUnits::teType teType;

    /// The group's global name, or null.
    const wchar_t* GroupName(teGroup group) const;
    /// The group code of that name, or 0 (also for null).
    teGroup group(wchar_t const* name) const;
    /// The type's global name (the first of an alias pair), or null.
    const wchar_t* unitName(teType type) const;
    /// The type code of a unit name or alias, or 0 (also for null).
    teType unit(wchar_t const* name) const;
    /// The symbol's name, or null.
    const wchar_t* symbolName(UnitSymbol symbol) const;
    /// The symbol code of that name, or 0 (also for null).
    UnitSymbol symbol(wchar_t const* name) const;
    /// The format's global name, or null for a value outside 0 to 5.
    const wchar_t* numericFormatName(NumberFormat format) const;
    /// The format of that name, or eNoNumberFormat (0x7FFFFFFF).
    NumberFormat GetNumericFormat(wchar_t const* name) const;
    /// The number of group names: 68.
    size_t GroupCount() const;
    /// The group's unit count, or 0 for anything but a group code.
    size_t unitCount(teGroup group) const;
    /// The type's symbol count, or 0 for anything but a type code.
    size_t symbolCount(teType type) const;

private:
    friend class UnitsConfig;

    TIVOLEN_UNITS_LOCAL UnitsGlobalNames();
    TIVOLEN_UNITS_LOCAL ~UnitsGlobalNames();
    UnitsGlobalNames(const UnitsGlobalNames&) = delete;
    UnitsGlobalNames& operator=(const UnitsGlobalNames&) = delete;

    // Every index is constant data laid out at build time, so the names
    // object holds no state of its own.
    char m_unused;
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
