// What the tools read of a unit through the public interface, in one place:
// its exact factor and offset to the coherent SI unit, its code as text, and
// the alias names that no enumeration of the interface lists.
#ifndef TIVOLEN_UNITS_TOOLS_UNITFACTS_H
#define TIVOLEN_UNITS_TOOLS_UNITFACTS_H

#include <stddef.h>

#include <string>

#include <tivolen/units/Units.h>

#include "Utf8.h"

namespace tivolen {
namespace tools {

/// The second unit-name records of the catalogue. The interface names a code
/// by its first record only, so these are listed here; a tool checks each
/// against the library before it shows it.
extern const wchar_t* const kAliasNames[7];
extern const size_t kAliasCount;

/// A code as the tools show it: "0x2017".
std::string Hex(int code);

/// Reads SI value = value * factor + offset from the converter, exactly,
/// through its conversions alone: the tests' reading, independent of the
/// library's own (UnitsHost::GetUnitFactor), which the tools use.
/// False when the converter does not convert into its own SI value, or when
/// its offset is too large for the factor to be read exactly.
bool ReadSiConversion(const platform::core::units::UnitConverter& converter, double& factor,
                      double& offset);

}  // namespace tools
}  // namespace tivolen

#endif
