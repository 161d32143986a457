// What the catalogue's units are called in other systems: UCUM codes, UN/ECE
// Rec 20 common codes, QUDT units, IFC unit names and UDUNITS strings, each
// marked by how exactly it names the unit. The table is the library's own,
// generated from the systems' reference data (QUDT.org under CC BY 4.0, the
// buildingSMART IFC 4.3 tables); it answers from constant data, even before
// the library has finished loading.
#ifndef TIVOLEN_UNITS_UNITCODES_H
#define TIVOLEN_UNITS_UNITCODES_H

#include <stddef.h>

#include <tivolen/units/UnitTypes.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

/// Stateless; every member may be called from any number of threads. A unit
/// argument is a type code or a symbol code (which stands for its type); the
/// symbol field and bits 28-31 are not examined. Codes are UTF-8 (all but a
/// few UDUNITS strings are ASCII) and matched exactly, case and all.
class TIVOLEN_UNITS_API UnitCodes {
public:
    /// The code systems.
    enum System : int {
        kUcum = 1,     ///< UCUM case-sensitive codes: "m", "[ft_i]", "Cel"
        kRec20 = 2,    ///< UN/ECE Recommendation 20 common codes: "MTR", "KGM", "LTR"
        kQudt = 3,     ///< QUDT unit identifiers (the local name of unit:...): "M", "FT", "DEG_C"
        kIfc = 4,      ///< IFC: "METRE", "MILLI METRE" (prefix, space, name), or "foot"
        kUdunits = 5,  ///< UDUNITS-2 strings: "m", "ft", "°C"
    };
    /// How exactly a code names its unit.
    enum Exactness : int {
        kExact = 1,        ///< the system's factor and offset are the catalogue's (within 1e-12)
        kApproximate = 2,  ///< the same unit, with a factor that departs (IFC's acre, 4046.86 m²)
        kLabelOnly = 3,    ///< the same name, but the system's value is not to be converted with
    };

    /// The unit's code in the system: its first where the system has
    /// several (Rec 20 sometimes does), null for a unit without one, an
    /// unknown system or a code without a unit.
    static const char* GetCode(int unit, int system);

    /// The catalogue unit a code names in the system (every code of the
    /// table, the first and the others), with its exactness. A code names one
    /// unit in each system, so GetCode of the answer gives a code that names
    /// it again. eFailed, outputs untouched, for a null or unknown text or
    /// system; a text longer than any code is refused without being read to
    /// its end.
    static ErrorCode FromCode(const char* text, int system, int& unit, int& exactness);
    static ErrorCode FromCode(const wchar_t* text, int system, int& unit, int& exactness);

    /// What the system itself states for the unit's code: SI value = value *
    /// factor + offset in its own terms, how exactly it names the unit, and
    /// the relative difference of its factor from the catalogue's,
    /// (factor - catalogue factor) / catalogue factor (at most 1e-12 in size
    /// when exact; for IFC's acre 4046.86 / 4046.8564224 - 1, about 8.8e-7).
    /// eFailed, outputs untouched, where GetCode answers null.
    static ErrorCode GetReference(int unit, int system, int& exactness, double& factor,
                                  double& offset, double& relativeDifference);
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
