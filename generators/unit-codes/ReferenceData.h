// The other systems' reference data as shipped in data/interchange/: QUDT's
// units (with their UCUM, UN/ECE Rec 20 and UDUNITS codes) and IFC's unit
// names. Read by the generator of the library's code tables and, on their
// own, by the tests that hold those tables to the files.
#ifndef TIVOLEN_UNITS_GENERATORS_REFERENCEDATA_H
#define TIVOLEN_UNITS_GENERATORS_REFERENCEDATA_H

#include <array>
#include <map>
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

/// A prefix of ucum-essence.xml: "k", "kilo", 1e3.
struct UcumPrefix {
    std::string code;
    std::string name;
    double value = 0.0;
};

/// The atoms of ucum-essence.xml: every base unit and unit by its code,
/// with whether it is metric (takes a prefix), and the prefixes.
struct UcumAtoms {
    std::map<std::string, bool> atoms;  ///< code -> metric
    std::vector<UcumPrefix> prefixes;
};

/// Read the files; throw std::runtime_error naming the file and line of
/// anything that cannot be read.
std::vector<QudtUnit> ReadQudt(const std::string& path);
std::vector<IfcEntry> ReadIfc(const std::string& path);
UcumAtoms ReadUcumAtoms(const std::string& path);

/// True when every term of a UCUM code is an atom of the essence, a metric
/// atom with a prefix, a number (10*3) or an annotation, each with an
/// optional integer exponent, joined by "." and "/" (one leading "/" too).
/// A check of the atoms a code uses, not a reading of its value.
bool UsesUcumAtoms(const UcumAtoms& ucum, const std::string& code);

/// The prefix of a prefixed metric atom ("Gg" is "G" on "g"), or null for
/// any other code.
const UcumPrefix* PrefixOfAtom(const UcumAtoms& ucum, const std::string& code, std::string& atom);

/// The dimension of an IFC unit type (LENGTHUNIT is L) or SI unit name
/// (NEWTON is L·M·T^-2); false for one the file does not use.
bool IfcDimension(const std::string& typeOrName, Dimension& dimension);

}  // namespace reference
}  // namespace tivolen

#endif
