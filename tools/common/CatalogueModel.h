// The catalogue as the tools show it, read once through the public interface:
// every group, unit type and symbol with its names as UTF-8, its dimension,
// and its exact factor and offset to the coherent SI unit.
#ifndef TIVOLEN_UNITS_TOOLS_CATALOGUEMODEL_H
#define TIVOLEN_UNITS_TOOLS_CATALOGUEMODEL_H

#include <array>
#include <string>
#include <vector>

namespace tivolen {
namespace tools {

/// Exponents of length, mass, time, current, temperature, amount and
/// luminous intensity.
typedef std::array<int, 7> Tag;

/// "L·M·T^-2"; "1" for a dimensionless tag.
std::string DimensionText(const Tag& tag);
/// The coherent SI unit of the tag in base units: "m·kg·s^-2"; "1" when dimensionless.
std::string SiUnitText(const Tag& tag);

struct SymbolInfo {
    int code;
    std::string name;
    /// How the symbol is written (UTF-8), and its ASCII form.
    std::string text;
    std::string ascii;
};

struct UnitInfo {
    int code = 0;
    int group = 0;
    std::string name;
    /// Its second names, in the order the tools list them.
    std::vector<std::string> aliases;
    std::vector<SymbolInfo> symbols;
    Tag tag{};
    /// SI value = value * factor + offset.
    double factor = 0.0;
    double offset = 0.0;
    /// False when the library has no converter for the code, or its factor
    /// cannot be read exactly.
    bool convertible = false;
};

struct GroupInfo {
    int code = 0;
    std::string name;
    std::vector<const UnitInfo*> units;
    /// The distinct tags of its units, in order of first use.
    std::vector<Tag> tags;
    /// The group's dimension: the tag of its first unit.
    Tag tag{};
};

class CatalogueModel {
public:
    /// Reads the whole catalogue from the library.
    CatalogueModel();
    // Groups point into the units.
    CatalogueModel(const CatalogueModel&) = delete;
    CatalogueModel& operator=(const CatalogueModel&) = delete;

    /// Ascending code.
    const std::vector<GroupInfo>& Groups() const { return m_groups; }
    const std::vector<UnitInfo>& Units() const { return m_units; }
    /// The unit of exactly this type code, or null.
    const UnitInfo* FindUnit(int typeCode) const;
    /// The group of exactly this group code, or null.
    const GroupInfo* FindGroup(int groupCode) const;
    /// The groups that hold a unit of this tag, ascending.
    std::vector<const GroupInfo*> GroupsOfTag(const Tag& tag) const;

    /// What the library answered that a sound catalogue never does (a missing
    /// name or converter, an inexact factor, an alias that is no second name,
    /// an empty group); empty when all is well.
    const std::vector<std::string>& Problems() const { return m_problems; }

private:
    std::vector<UnitInfo> m_units;  // ascending code; never resized after load
    std::vector<GroupInfo> m_groups;
    std::vector<std::string> m_problems;
};

}  // namespace tools
}  // namespace tivolen

#endif
