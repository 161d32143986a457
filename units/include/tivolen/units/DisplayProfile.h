// Display profiles: for each group, the unit (or composite form) values are
// shown in, the number format and precision, a rounding step and the text
// options of ValueField::FormatValue; formatted from SI and read back to SI.
// Saved and read as versioned JSON, validated strictly. Five presets: "si",
// "metric-engineering", "us-architectural", "us-engineering", "imperial".
#ifndef TIVOLEN_UNITS_DISPLAYPROFILE_H
#define TIVOLEN_UNITS_DISPLAYPROFILE_H

#include <stddef.h>

#include <tivolen/units/UnitTypes.h>
#include <tivolen/units/ValueField.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace field {
struct ProfileAccess;
}

/// Why a profile text was refused, with the key it is about (as
/// "groups.Length.precision") and the byte offset of the value.
struct ProfileError {
    int reason;
    size_t offset;
    char key[96];
};

/// A value the host owns: copyable, and safe to share between threads for
/// reading. A default profile shows every group in its SI unit.
class TIVOLEN_UNITS_API DisplayProfile {
public:
    /// Why a profile text was refused (TVU_PROFILE_ in tivolen_units.h).
    enum Problem : int {
        eProfileOk = 0,
        eProfileNotJson = 1,
        eProfileBadVersion = 2,
        eProfileUnknownKey = 3,
        eProfileMissingKey = 4,
        eProfileWrongType = 5,
        eProfileBadValue = 6,
        eProfileUnknownGroup = 7,
        eProfileUnknownUnit = 8,
        eProfileUnitOfOtherGroup = 9,
        eProfileConflict = 10
    };

    DisplayProfile();
    DisplayProfile(const DisplayProfile& other);
    DisplayProfile& operator=(const DisplayProfile& other);
    ~DisplayProfile();

    /// A preset by name; false, `out` untouched, for another name.
    static bool Preset(const char* name, DisplayProfile& out);
    /// Reads a profile's JSON (`length` bytes of UTF-8). False, `out`
    /// untouched, with `error` filled, for text that is not a profile.
    static bool FromJson(const char* json, size_t length, DisplayProfile& out, ProfileError& error);
    /// The profile's JSON: every group it lists with every key, in a fixed
    /// order, so that equal profiles give equal texts. Buffer rules as for
    /// UnitsText::FormatUtf8.
    ErrorCode ToJson(char* buffer, size_t size, size_t* needed) const;

    /// The value `si` (in the group's coherent SI unit) as the profile shows
    /// the group: into the display unit, rounded to the step, written.
    ErrorCode FormatSi(double si, int group, char* buffer, size_t size, size_t* needed) const;
    /// What a person typed for the group, read as ValueField::ReadValue reads
    /// it for the display unit (with the profile's decimal separator and
    /// digit grouping), into SI.
    ErrorCode ReadSi(const char* text, size_t length, int group, double& si,
                     ValueField::ReadError& error) const;
    /// The symbol a group is shown with; eFailed for a code that is no group.
    ErrorCode GetSymbol(int group, int& symbol) const;

private:
    friend struct field::ProfileAccess;
    void* m_data;  ///< the profile's data, owned
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
