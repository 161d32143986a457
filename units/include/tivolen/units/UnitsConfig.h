// The registry: the one object that owns every unit's converter, knows which
// group each dimension belongs to, and answers code and name questions.
#ifndef TIVOLEN_UNITS_UNITSCONFIG_H
#define TIVOLEN_UNITS_UNITSCONFIG_H

#include <tivolen/units/UnitConverter.h>
#include <tivolen/units/UnitsGlobalNames.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

class ConverterHolder;
class CatalogueBuilder;

/// Its converters are built the first time a call needs them, once, and are
/// read-only until the library is unloaded; every member may be called from
/// any number of threads at once.
class TIVOLEN_UNITS_API UnitsConfig {
public:
    /// The one instance; never null.
    static const UnitsConfig* GetInstance();

    /// The converter of a type or symbol code (symbol bits ignored), or null.
    /// It belongs to the library: never delete it.
    const UnitConverter* FindConverter(int code) const;
    /// The group code registered for exactly this tag; 0 for a tag that no
    /// group, or more than one group, registered.
    int FindUnitGroup(const int (&tag)[7]) const;
    /// Answers 68; fills `groups` (room for 68) with the group codes in
    /// ascending order when it is not null.
    size_t GetUnitGroups(int* const groups) const;
    /// Answers the unit count of a group code (0 for any other code); fills
    /// `types` with its type codes in ascending order when it is not null.
    size_t GetUnitTypes(int group, int* const types) const;
    /// Answers the symbol count of a type code (0 for any other code); fills
    /// `symbols` with its symbol codes in ascending order when it is not null.
    size_t GetUnitSymbols(int type, int* const symbols) const;
    /// The buffer size (characters, with the terminating NUL) the code's name
    /// needs; eFailed, `length` untouched, when the code has no name.
    ErrorCode GetGlobalNameLength(int code, size_t& length) const;
    /// Copies the code's name and its NUL into `buffer`. eFailed, buffer
    /// untouched, for a null buffer, a code without a name, or a size not
    /// greater than the name's length.
    ErrorCode GetGlobalName(int code, wchar_t* buffer, size_t size) const;
    /// The name of a group, type or symbol code (chosen by its bit fields), or null.
    const wchar_t* GetGlobalName(int code) const;
    /// The name of a number format, or null.
    const wchar_t* GetGlobalName(NumberFormat format) const;

    /// Read access to the name tables and their lookups. Out of line, so that
    /// a host compiled with other standard-library settings still finds them.
    const UnitsGlobalNames& GetGlobalNames() const;

private:
    TIVOLEN_UNITS_LOCAL UnitsConfig();
    TIVOLEN_UNITS_LOCAL ~UnitsConfig();
    UnitsConfig(const UnitsConfig&) = delete;
    UnitsConfig& operator=(const UnitsConfig&) = delete;

    // The converters live in the library, so that nothing a host compiles
    // depends on their storage.
    struct Tables;
    TIVOLEN_UNITS_LOCAL const Tables* BuiltTables() const;
    mutable Tables* m_tables;  // null until a call first needs a converter
    // Keeps m_names where hosts built against earlier headers, which read it
    // inline, expect it; nothing reads it, which clang would warn of.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-private-field"
#endif
    void* m_reserved[8];
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
    UnitsGlobalNames m_names;

    TIVOLEN_UNITS_LOCAL static const UnitsConfig s_instance;
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
