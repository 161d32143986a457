// The static group-name and number-format tables. The unit and symbol names
// live in the catalogue rows, beside each unit's definition.
#ifndef TIVOLEN_UNITS_NAMES_NAMETABLES_H
#define TIVOLEN_UNITS_NAMES_NAMETABLES_H

#include <stddef.h>

#include <tivolen/units/UnitTypes.h>

#include "catalogue/Rows.h"
#include "core/StringBlob.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace names {

struct GroupNameRecord {
    blob::Offset name;
    ksv::IDesignPropertyUnits::teGroup code;
    size_t unitCount;

    /// The group's global name; null for the closing record.
    const wchar_t* Name() const;
};

struct NumberFormatRecord {
    blob::Offset name;
    NumberFormat format;

    /// The format's name; null for the closing record.
    const wchar_t* Name() const;
};

/// One record per group in ascending group code, then a record with a null name.
extern const GroupNameRecord kGroupNames[catalogue::kGroupCount + 1];
/// 6 records in ascending format, then a record with a null name.
extern const NumberFormatRecord kNumberFormatNames[7];

}  // namespace names
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
