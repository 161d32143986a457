// The hash and slot layout of the name indexes, shared by the library's
// lookups and by the tool that lays the indexes out at build time.
#ifndef TIVOLEN_UNITS_NAMES_NAMEHASH_H
#define TIVOLEN_UNITS_NAMES_NAMEHASH_H

#include <stdint.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace names {

/// FNV-1a over the code units: names are short (nine code units on average).
inline unsigned HashName(const wchar_t* name) {
    uint64_t h = 1469598103934665603ull;
    for (; *name != L'\0'; ++name) {
        h ^= static_cast<uint32_t>(*name);
        h *= 1099511628211ull;
    }
    return static_cast<unsigned>(h ^ (h >> 32));
}

/// One slot of an open-addressing index: the value its name maps to, marked
/// as occupied, and the name's hash, compared before the names so that
/// probes rarely touch strings. The name itself is found from the value.
struct NameSlot {
    uint32_t entry;  ///< kOccupied | kAlias (unit names only) | value; 0 when empty
    uint32_t hash;
};

const uint32_t kOccupied = 0x80000000u;
/// A unit slot whose name is the row's alias rather than its global name.
const uint32_t kAlias = 0x40000000u;
const uint32_t kValueMask = 0x3FFFFFFFu;

}  // namespace names
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
