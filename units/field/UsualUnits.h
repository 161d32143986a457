// The table of usual units per group and system (UsualUnits.cpp).
#ifndef TIVOLEN_UNITS_FIELD_USUALUNITS_H
#define TIVOLEN_UNITS_FIELD_USUALUNITS_H

#include <stddef.h>

#include <string>
#include <vector>

#include "core/StringBlob.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace field {

struct UsualList {
    int group;
    int system;
    blob::Offset names;  ///< global names of units or symbols, by spaces, in menu order
};

const UsualList* UsualLists(size_t& count);

/// The list's codes; a name that is no unit or symbol of the group is left
/// out (and added to `unknown`, for the test that holds the table true).
std::vector<int> UsualCodes(const UsualList& list, std::vector<std::wstring>* unknown);

}  // namespace field
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
