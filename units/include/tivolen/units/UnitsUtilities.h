// The static facade: enumeration and classification of codes, translation
// between global names and codes, names copied into the caller's buffers.
#ifndef TIVOLEN_UNITS_UNITSUTILITIES_H
#define TIVOLEN_UNITS_UNITSUTILITIES_H

#include <tivolen/units/UnitTypes.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

/// Stateless; every member may be called from any number of threads.
class TIVOLEN_UNITS_API UnitsUtilities {
public:
    typedef ksv::IDesignPropertyUnits::teGroup teGroup;
    typedef ksv::IDesignPropertyUnits::teType teType;

    /// Answers 68; writes the group codes in ascending order when not null.
    static size_t GetUnitGroups(int* const groups);
    /// Answers a group's unit count (0 for anything but a group code); writes
    /// its type codes when not null.
    static size_t GetUnitTypes(int group, int* const types);
    /// Answers a type's symbol count (0 for anything but a type code); writes
    /// its symbol codes when not null.
    static size_t GetUnitSymbols(int type, int* const symbols);

    /// Name length + 1; eFailed, `length` untouched, for a code without a name.
    static ErrorCode GetGlobalNameLength(int code, size_t& length);
    /// Copies the name and its NUL; eFailed, buffer untouched, for a null
    /// buffer, a code without a name or a size not greater than the length.
    static ErrorCode GetGlobalName(int code, wchar_t* buffer, size_t size);
    /// Name length + 1; eFailed with `length` set to 0 for a format without a name.
    static ErrorCode GetGlobalNameLength(NumberFormat format, size_t& length);
    /// Copies the format's name and its NUL; eFailed as for codes.
    static ErrorCode GetGlobalName(NumberFormat format, wchar_t* buffer, size_t size);

    /// The four lookups by name: eFailed for a null, empty or unknown name,
    /// eNotInitialized without a registry; the output is written only on eOk.
    static ErrorCode GetNumericFormat(wchar_t const* name, NumberFormat& format);
    static ErrorCode GetUnitGroup(wchar_t const* name, teGroup& group);
    static ErrorCode GetUnitType(wchar_t const* name, teType& type);
    static ErrorCode GetUnitSymbol(wchar_t const* name, UnitSymbol& symbol);

    /// The group bit test: a group number, no unit or symbol number.
    static bool IsGroup(int code);
    /// The unit-type bit test: a unit number, no symbol number.
    static bool IsUnit(int code);
    /// True for the exact code of a symbol the name tables hold.
    static bool IsUnitSymbol(int code);
    /// eFailed, output untouched, unless IsUnit(type); otherwise writes
    /// type & 0xFF000 and answers whether that is a group code.
    static ErrorCode GetUnitGroup(teType type, teGroup& group);
    /// eFailed, output untouched, unless IsUnitSymbol(symbol); otherwise
    /// writes symbol & 0xFFFFF and answers whether that is a type code.
    static ErrorCode GetUnitType(UnitSymbol symbol, teType& type);

private:
    static ErrorCode Copy(wchar_t const* source, wchar_t* destination, size_t size);
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
