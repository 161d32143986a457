// The other systems' reference data as shipped in data/interchange/: QUDT's
// units (with their UCUM, UN/ECE Rec 20 and UDUNITS codes) and IFC's unit
// names. Read by the generator of the library's code tables and, on their
// own, by the tests that hold those tables to the files.
#ifndef TIVOLEN_UNITS_GENERATORS_REFERENCEDATA_H
#define TIVOLEN_UNITS_GENERATORS_REFERENCEDATA_H

#include <array>
#include <string>
#include <vector>

namespace tivolen {
namespace reference {

/// Exponents in the library's order: length, mass, time, current,
/// temperature, amount, luminous intensity.
typedef std::array<int, 7> Dimension;

/// One row of qudt-units.tsv. SI value = (value + offset) * multiplier.
struct QudtUnit {
    std::string id;
    std::string label;
    std::string symbol;
    bool hasDimension = false;  ///< false for "NotApplicable" or a fractional exponent
    Dimension dimension{};
    double multiplier = 0.0;
    double offset = 0.0;
    std::vector<std::string> ucum, rec20, udunits;
};

/// One row of ifc-units.tsv: a conversion-based unit ("foot"), an SI unit
/// name ("METRE") or an SI prefix ("MILLI").
struct IfcEntry {
    enum Kind { kConversionBased, kSiUnitName, kSiPrefix } kind = kConversionBased;
    std::string name;
    std::string unitType;  ///< LENGTHUNIT, ... (conversion-based units only)
    /// The factor to SI the file states (pi/180 evaluated), and for the SI
    /// names what the file's note says: GRAM is 0.001 kg, DEGREE_CELSIUS has
    /// offset 273.15.
    double factor = 0.0;
    double offset = 0.0;
    bool hasDimension = false;
    Dimension dimension{};
};

/// Read the files; throw std::runtime_error naming the file and line of
/// anything that cannot be read.
std::vector<QudtUnit> ReadQudt(const std::string& path);
std::vector<IfcEntry> ReadIfc(const std::string& path);

/// The dimension of an IFC unit type (LENGTHUNIT is L) or SI unit name
/// (NEWTON is L·M·T^-2); false for one the file does not use.
bool IfcDimension(const std::string& typeOrName, Dimension& dimension);

}  // namespace reference
}  // namespace tivolen

#endif
