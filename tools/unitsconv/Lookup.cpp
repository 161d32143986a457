// The catalogue look-ups that list: groups, the units of a group, and a
// search over names and symbols; each in its text and its JSON form.
#include <algorithm>
#include <string>
#include <vector>

#include "CatalogueJson.h"
#include "Columns.h"
#include "Messages.h"
#include "Numbers.h"
#include "Options.h"
#include "Quote.h"
#include "Tool.h"

namespace unitsconv {

namespace {

// How a unit is usually written: the display text of its global name.
const std::string& UsualText(const UnitInfo& unit) {
    // The function returns a reference, so the empty text needs to outlive the call; a local
    // string would leave the caller with a dangling one.
    static const std::string none;
    return unit.symbols.empty() ? none : unit.symbols.front().text;
}

}  // namespace

// The text form passes over the groups twice: once to find the widest name, then to print, since
// the heading already needs the final width.
int Tool::Groups(const Operands& /*none*/) {
    const std::vector<GroupInfo>& groups = m_catalogue.Groups();
    if (m_options.json) {
        PutJson([&](Json& json) {
            json.BeginObject();
            json.Key("version").String(kVersionNumber);
            json.Key("groups").BeginArray();
            for (const GroupInfo& group : groups)
                WriteGroup(json, m_catalogue, group, true);
            json.EndArray();
            json.EndObject();
        });
        return kSucceeded;
    }
    // Starts at the length of the heading "name", so the column never gets narrower than its
    // title.
    size_t width = 4;
    for (const GroupInfo& group : groups)
        width = std::max(width, group.name.size());
    m_out.Put(Pad("code", 9) + Pad("name", width + 2) + "units  dimension\n");
    for (const GroupInfo& group : groups) {
        // The count is set to the right in 5 places, the length of the heading "units", and two
        // blanks follow it as they do in the heading.
        m_out.Put(Pad(Hex(group.code), 9) + Pad(group.name, width + 2) +
                  PadLeft(std::to_string(group.units.size()), 5) + "  " + DimensionText(group.tag) +
                  "\n");
    }
    return kSucceeded;
}

int Tool::Units(const Operands& operands) {
    const std::string& name = operands[0];
    Resolution found;
    // Only groups are accepted, so the name of a unit or symbol does not get past this point.
    if (!Find(name, kAcceptGroups, found))
        return kFailed;
    const GroupInfo& group = m_catalogue.GroupOf(found);
    if (m_options.json) {
        PutJson([&](Json& json) { WriteGroup(json, m_catalogue, group, true); });
        return kSucceeded;
    }
    // These decide which optional columns the table has. The offset and alias columns appear once
    // a single unit of the group needs them, and the dimension column when the group holds more
    // than one tag.
    bool offsets = false, aliases = false, mixed = group.tags.size() > 1;
    // Each width starts at the length of its heading, such as 6 for "factor", and grows with the
    // longest cell.
    size_t nameWidth = 4, factorWidth = 6, offsetWidth = 6, aliasWidth = 7, textWidth = 4;
    for (const UnitInfo* unit : group.units) {
        nameWidth = std::max(nameWidth, unit->name.size());
        factorWidth = std::max(factorWidth, NumberText(unit->factor).size());
        offsetWidth = std::max(offsetWidth, NumberText(unit->offset).size());
        aliasWidth = std::max(aliasWidth, Joined(unit->aliases).size());
        // Counted in code points, not bytes: "m²" has 3 bytes but 2 characters, and a byte count
        // would make the column too wide.
        textWidth = std::max(textWidth, CodePoints(UsualText(*unit)));
        offsets = offsets || unit->offset != 0.0;
        aliases = aliases || !unit->aliases.empty();
    }
    m_out.Put(group.name + " (" + Hex(group.code) + "): " + std::to_string(group.units.size()) +
              (group.units.size() == 1 ? " unit" : " units") + ", dimension " +
              DimensionText(group.tag) + ", SI value = value * factor" +
              (offsets ? " + offset" : "") + " in " + SiUnitText(group.tag) + "\n");
    // Each optional column is tested with the same flag here and in the rows below. A column added
    // or moved in one place must be changed in the other too, or the cells no longer stand under
    // their headings.
    std::string header = Pad("code", 9) + Pad("name", nameWidth + 2) +
                         Pad("factor", factorWidth + 2) +
                         (offsets ? Pad("offset", offsetWidth + 2) : "") +
                         (aliases ? Pad("aliases", aliasWidth + 2) : "") +
                         (mixed ? "dimension  " : "") + Pad("text", textWidth + 2) + "symbols\n";
    m_out.Put(header);
    for (const UnitInfo* unit : group.units) {
        std::vector<std::string> symbols;
        for (const SymbolInfo& symbol : unit->symbols)
            symbols.push_back(symbol.name);
        // The 11 given to the dimension cell is the length of "dimension" and two blanks, as in
        // the heading. This width is fixed, while the others were measured above.
        m_out.Put(Pad(Hex(unit->code), 9) + Pad(unit->name, nameWidth + 2) +
                  Pad(NumberText(unit->factor), factorWidth + 2) +
                  (offsets ? Pad(NumberText(unit->offset), offsetWidth + 2) : "") +
                  (aliases ? Pad(Joined(unit->aliases), aliasWidth + 2) : "") +
                  (mixed ? Pad(DimensionText(unit->tag), 11) : "") +
                  Pad(UsualText(*unit), textWidth + 2) + Joined(symbols) + "\n");
    }
    return kSucceeded;
}

int Tool::Search(const Operands& operands) {
    const std::string& text = operands[0];
    // Stopped before the search as a mistake in the command line, so it answers kUsage and not the
    // kFailed of a search without hits.
    if (text.empty())
        return Usage("search needs a text to look for");
    const std::vector<SearchHit> hits = m_catalogue.Search(text);
    if (m_options.json) {
        PutJson([&](Json& json) {
            json.BeginObject();
            json.Key("query").String(text);
            json.Key("units").BeginArray();
            for (const SearchHit& hit : hits) {
                json.BeginObject();
                // Lists the names or symbols that made this unit a hit, so a reader can see why it
                // is there.
                json.Key("matches").BeginArray();
                for (const std::string& match : hit.matches)
                    json.String(match);
                json.EndArray();
                json.Key("unit");
                WriteUnit(json, m_catalogue, *hit.unit);
                json.EndObject();
            }
            json.EndArray();
            json.EndObject();
        });
    } else {
        // Measures before printing, as the other tables do, though no heading is printed here; the
        // starting widths are only minimums. With no hits both loops do nothing.
        size_t nameWidth = 4, groupWidth = 5;
        for (const SearchHit& hit : hits) {
            nameWidth = std::max(nameWidth, hit.unit->name.size());
            groupWidth = std::max(groupWidth, m_catalogue.FindGroup(hit.unit->group)->name.size());
        }
        for (const SearchHit& hit : hits) {
            m_out.Put(Pad(Hex(hit.unit->code), 9) + Pad(hit.unit->name, nameWidth + 2) +
                      Pad(m_catalogue.FindGroup(hit.unit->group)->name, groupWidth + 2) +
                      Joined(hit.matches) + "\n");
        }
    }
    // Comes after the output on purpose of order: with JSON, a search without hits still writes a
    // whole document with an empty "units" array, and then the message goes to standard error and
    // the status is kFailed.
    if (hits.empty()) {
        Error("no unit name or symbol contains " + Quote(text));
        return kFailed;
    }
    return kSucceeded;
}

}  // namespace unitsconv
