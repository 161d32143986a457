// The longest global name, which bounds how much of a text any name lookup
// has to read: a longer text names nothing and is refused at once.
#ifndef TIVOLEN_UNITS_NAMES_NAMELIMITS_H
#define TIVOLEN_UNITS_NAMES_NAMELIMITS_H

#include <stddef.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace names {

/// The code units of the longest group, unit, alias, symbol or format name.
/// Read from the constant tables, so it holds from the first call on.
size_t LongestName();

/// The most bytes a name can take in UTF-8: four per code unit.
inline size_t LongestNameUtf8() {
    return 4 * LongestName();
}

}  // namespace names
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
