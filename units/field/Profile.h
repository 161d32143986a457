// The data of a display profile (DisplayProfile's members), for the C
// interface and the presets.
#ifndef TIVOLEN_UNITS_FIELD_PROFILE_H
#define TIVOLEN_UNITS_FIELD_PROFILE_H

#include <string>
#include <vector>

#include <tivolen/units/DisplayProfile.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace field {

/// How one group is shown.
struct Entry {
    int group = 0;
    int unit = 0;  ///< a type code, or a symbol code for a form of its own
    int format = eNumber;
    int precision = 6;
    double step = 0.0;  ///< in the display unit; 0 rounds nothing
    int rounding = 0;   ///< MathUtilities::RoundingType
    int options = 0;    ///< ValueField::FormatOption bits

    int Symbol() const;
};

struct ProfileData {
    std::string name;
    std::vector<Entry> entries;  ///< ascending group code, one per group

    /// The group's entry, or the SI unit shown as the shortest number for a
    /// group the profile does not list; false for a code that is no group.
    bool Find(int group, Entry& out) const;
};

ProfileData& DataOf(DisplayProfile& profile);
const ProfileData& DataOf(const DisplayProfile& profile);

}  // namespace field
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
