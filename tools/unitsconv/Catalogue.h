// The catalogue as the tool sees it, and the ways a person may name its
// groups, units and symbols: every word resolves, is suggested and is
// searched by the library's word service (UnitWords.h), in its one order;
// the tool adds only hexadecimal codes. The whole catalogue view is read
// only when a look-up needs it.
#ifndef UNITSCONV_CATALOGUE_H
#define UNITSCONV_CATALOGUE_H

#include <stddef.h>

#include <memory>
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
    int type = 0;   // the unit type, for a unit or a symbol
    int group = 0;  // the unit's group, or the group named
    /// Found only by ignoring case; `matched` is the name it matched.
    bool folded = false;
    std::string matched;

    /// When not found: why, in words, if it is more than an unknown name
    /// ("is a group, not a unit", "no unit has the code ...").
    std::string problem;
    /// The units an ambiguous text may name, and why it is ambiguous when
    /// the library says so.
    std::vector<std::string> ambiguous;
    std::string note;
    /// Close names, best first, at most five.
    std::vector<std::string> suggestions;
};

struct SearchHit {
    const UnitInfo* unit;
    std::vector<std::string> matches;
};

class Catalogue {
public:
    /// The whole catalogue view, read from the library on first use.
    const CatalogueModel& Model() const;

    const std::vector<GroupInfo>& Groups() const { return Model().Groups(); }
    /// The unit of exactly this type code, or null.
    const UnitInfo* FindUnit(int typeCode) const { return Model().FindUnit(typeCode); }
    /// The group of exactly this group code, or null.
    const GroupInfo* FindGroup(int groupCode) const { return Model().FindGroup(groupCode); }
    /// The groups that hold a unit of this tag, ascending.
    std::vector<const GroupInfo*> GroupsOfTag(const Tag& tag) const {
        return Model().GroupsOfTag(tag);
    }
    /// The unit and the group of a found resolution.
    const UnitInfo& UnitOf(const Resolution& found) const { return *FindUnit(found.type); }
    const GroupInfo& GroupOf(const Resolution& found) const { return *FindGroup(found.group); }

    /// The global name of a code as UTF-8, straight from the library.
    static std::string NameOf(int code);

    /// A word in the library's resolution order (UnitWords.h), the
    /// expressions aside, or a hexadecimal code (0x2017): a text of decimal
    /// digits is a number, never a code.
    Resolution Resolve(std::string_view text, int accept) const;
    /// The library's search (UnitWords::Search), with the words it matched.
    std::vector<SearchHit> Search(std::string_view text) const;

private:
    void Classify(Resolution& result, Kind kind, int code, int accept,
                  std::string_view shown) const;

    mutable std::unique_ptr<CatalogueModel> m_model;
};

}  // namespace unitsconv

#endif
