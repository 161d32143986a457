/*
 * Loads the library's groups, units and symbols into memory once, in the constructor, and answers
 * every later lookup from that copy. Units go into one vector sized beforehand, and groups hold
 * pointers into it, so the counting pass must come before the filling pass. The alias pass comes
 * last because it searches the finished units. Faults met on the way are gathered as text and
 * loading goes on. Nothing here sorts: the binary searches rely on the library listing codes in
 * ascending order, across groups as well as within them.
 */
#include "CatalogueModel.h"

#include <algorithm>

#include <tivolen/units/Units.h>

#include "UnitFacts.h"
#include "Utf8.h"

namespace tivolen {
namespace tools {

namespace {

using namespace platform::core::units;

// Both tables are indexed by tag position, so their order must match the exponents in Tag. The
// escaped bytes are a capital theta in UTF-8.
const char* const kDimensionSymbols[7] = {"L", "M", "T", "I", "\xCE\x98", "N", "J"};
const char* const kBaseUnits[7] = {"m", "kg", "s", "A", "K", "mol", "cd"};

// The non-zero exponents over the seven symbols: "L·M·T^-2"; "1" for none.
std::string TagText(const Tag& tag, const char* const (&symbols)[7]) {
    std::string out;
    for (size_t i = 0; i < 7; ++i) {
        // Zero exponents vanish and an exponent of 1 is left unwritten: {2, 1, -3, 0, 0, 0, 0}
        // over the base units gives "m^2·kg·s^-3".
        if (tag[i] == 0)
            continue;
        if (!out.empty())
            out += "\xC2\xB7";  // middle dot
        out += symbols[i];
        if (tag[i] != 1)
            out += "^" + std::to_string(tag[i]);
    }
    return out.empty() ? "1" : out;
}

// A symbol's display text, or its ASCII form; empty when it has none.
std::string TextOf(int symbol, bool ascii) {
    const char* text =
        ascii ? UnitsText::GetSymbolTextAscii(symbol) : UnitsText::GetSymbolTextUtf8(symbol);
    // Building a std::string from a null pointer is undefined, so a missing text is turned into an
    // empty one first.
    return text != nullptr ? text : "";
}

}  // namespace

std::string DimensionText(const Tag& tag) {
    return TagText(tag, kDimensionSymbols);
}

std::string SiUnitText(const Tag& tag) {
    return TagText(tag, kBaseUnits);
}

CatalogueModel::CatalogueModel() {
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const UnitsGlobalNames& names = config->GetGlobalNames();
    // A missing name is recorded as a problem and comes back as an empty string, since Utf8
    // accepts null; the load carries on.
    auto nameOf = [this, config](int code, const char* what) {
        const wchar_t* name = config->GetGlobalName(code);
        if (name == nullptr)
            m_problems.push_back(std::string(what) + " " + Hex(code) + " has no name");
        return Utf8(name);
    };

    // Each list takes two calls: with null the library returns the count, then it fills a buffer
    // of that size. Types and symbols below are read the same way.
    std::vector<int> groupCodes(config->GetUnitGroups(nullptr));
    config->GetUnitGroups(groupCodes.data());
    size_t total = 0;
    for (int group : groupCodes)
        total += config->GetUnitTypes(group, nullptr);
    // Groups point into the units: the storage is sized once.
    m_units.reserve(total);
    m_groups.reserve(groupCodes.size());

    for (int groupCode : groupCodes) {
        GroupInfo group;
        group.code = groupCode;
        group.name = nameOf(groupCode, "group");
        std::vector<int> types(config->GetUnitTypes(groupCode, nullptr));
        config->GetUnitTypes(groupCode, types.data());
        for (int type : types) {
            // One more push_back could reallocate m_units and leave the pointers already held by
            // groups dangling.
            if (m_units.size() == total)
                break;  // the library answered more than it counted
            UnitInfo unit;
            unit.code = type;
            unit.group = groupCode;
            unit.name = nameOf(type, "unit");
            std::vector<int> symbols(config->GetUnitSymbols(type, nullptr));
            config->GetUnitSymbols(type, symbols.data());
            for (int symbol : symbols)
                unit.symbols.push_back({symbol, nameOf(symbol, "symbol"), TextOf(symbol, false),
                                        TextOf(symbol, true)});
            // A unit without a converter is still stored, with its zero tag and convertible left
            // false.
            if (const UnitConverter* converter = config->FindConverter(type)) {
                const int(&tag)[7] = converter->GetDimTag();
                std::copy(tag, tag + 7, unit.tag.begin());
                unit.convertible =
                    platform::core::units::UnitsHost::GetUnitFactor(
                        type, unit.factor, unit.offset) == platform::core::units::eOk;
                if (!unit.convertible)
                    m_problems.push_back(unit.name + ": no exact conversion to its SI unit");
            } else {
                m_problems.push_back("unit " + Hex(type) + " has no converter");
            }
            m_units.push_back(unit);
            // The address must be that of the stored copy; the local unit dies at the end of this
            // pass.
            group.units.push_back(&m_units.back());
            if (std::find(group.tags.begin(), group.tags.end(), unit.tag) == group.tags.end())
                group.tags.push_back(unit.tag);
        }
        // Every stored unit adds its tag or matches one already there, so no tags means no units.
        if (group.tags.empty())
            m_problems.push_back("group " + group.name + " has no units");
        else
            group.tag = group.tags.front();
        m_groups.push_back(group);
    }

    for (const wchar_t* alias : kAliasNames) {
        const std::string name = Utf8(alias);
        const int code = names.unit(alias);
        // Code 0 counts as an unknown name. The const_cast is sound because m_units belongs to
        // this object and is not const; writing in place also lets the groups see the alias.
        UnitInfo* unit = code == 0 ? nullptr : const_cast<UnitInfo*>(FindUnit(code));
        if (code != 0 && unit == nullptr)
            m_problems.push_back("alias " + name + " names a unit outside every group");
        else if (unit == nullptr || unit->name == name)
            m_problems.push_back("alias " + name + " does not name a second unit record");
        else
            unit->aliases.push_back(name);
    }
}

const UnitInfo* CatalogueModel::FindUnit(int typeCode) const {
    // The search stops at the first code not below the wanted one, so equality must still be
    // tested: among 10, 20 and 30, a search for 25 lands on 30 and gives null.
    const auto it =
        std::lower_bound(m_units.begin(), m_units.end(), typeCode,
                         [](const UnitInfo& unit, int code) { return unit.code < code; });
    return it != m_units.end() && it->code == typeCode ? &*it : nullptr;
}

const GroupInfo* CatalogueModel::FindGroup(int groupCode) const {
    const auto it =
        std::lower_bound(m_groups.begin(), m_groups.end(), groupCode,
                         [](const GroupInfo& group, int code) { return group.code < code; });
    return it != m_groups.end() && it->code == groupCode ? &*it : nullptr;
}

std::vector<const GroupInfo*> CatalogueModel::GroupsOfTag(const Tag& tag) const {
    std::vector<const GroupInfo*> out;
    for (const GroupInfo& group : m_groups) {
        // Compares with every tag of the group, not just its leading one, so a group of mixed
        // dimensions is found under each. The returned pointers last as long as the model.
        if (std::find(group.tags.begin(), group.tags.end(), tag) != group.tags.end())
            out.push_back(&group);
    }
    return out;
}

}  // namespace tools
}  // namespace tivolen
