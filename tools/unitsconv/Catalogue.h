// The catalogue as the tool sees it: every group, unit type and symbol read
// once from the library's public interface, and the ways a person may name
// them (global name, alias, symbol, code; exact first, then ignoring case).
#ifndef UNITSCONV_CATALOGUE_H
#define UNITSCONV_CATALOGUE_H

#include <stddef.h>

#include <string>
#include <string_view>
#include <vector>

#include "CatalogueModel.h"
#include "UnitFacts.h"

namespace unitsconv {

using tivolen::tools::CatalogueModel;
using tivolen::tools::DimensionText;
using tivolen::tools::GroupInfo;
using tivolen::tools::Hex;
using tivolen::tools::SiUnitText;
using tivolen::tools::SymbolInfo;
using tivolen::tools::Tag;
using tivolen::tools::UnitInfo;

enum class Kind { kGroup, kUnit, kSymbol };

/// What a name or code may stand for where it is used.
enum Accept : int { kAcceptUnits = 1, kAcceptGroups = 2, kAcceptAll = 3 };

struct Resolution {
    bool found = false;
    Kind kind = Kind::kUnit;
    /// The group, type or symbol code named.
    int code = 0;
    const UnitInfo* unit = nullptr;    // for a unit or a symbol
    const GroupInfo* group = nullptr;  // the unit's group, or the group named
    /// Found only by ignoring case; `matched` is the name it matched.
    bool folded = false;
    std::string matched;

    /// When not found: why, in words, if it is more than an unknown name
    /// ("is a group, not a unit", "no unit has the code ...").
    std::string problem;
    /// Names that match when case is ignored, when they name several things.
    std::vector<std::string> ambiguous;
    /// Close names, best first, at most five.
    std::vector<std::string> suggestions;
};

struct SearchHit {
    const UnitInfo* unit;
    std::vector<std::string> matches;
};

class Catalogue {
public:
    /// Reads the whole catalogue from the library.
    Catalogue();

    const std::vector<GroupInfo>& Groups() const { return m_model.Groups(); }
    /// The unit of exactly this type code, or null.
    const UnitInfo* FindUnit(int typeCode) const { return m_model.FindUnit(typeCode); }
    /// The group of exactly this group code, or null.
    const GroupInfo* FindGroup(int groupCode) const { return m_model.FindGroup(groupCode); }
    /// The groups that hold a unit of this tag, ascending.
    std::vector<const GroupInfo*> GroupsOfTag(const Tag& tag) const {
        return m_model.GroupsOfTag(tag);
    }

    /// A name, alias, symbol or decimal or hexadecimal code.
    Resolution Resolve(std::string_view text, int accept) const;
    /// Units with a name, alias or symbol containing the text, ignoring case.
    std::vector<SearchHit> Search(std::string_view text) const;

private:
    struct Name {
        std::string lower;
        std::string text;
        Kind kind;
        int code;
    };

    void Classify(Resolution& result, Kind kind, int code, int accept,
                  std::string_view shown) const;
    void Fold(Resolution& result, std::string_view text, int accept) const;
    void Suggest(Resolution& result, std::string_view text, int accept) const;

    CatalogueModel m_model;
    std::vector<Name> m_names;
};

}  // namespace unitsconv

#endif
