// info: everything about one unit, symbol or group, as text or JSON.
#include <string>
#include <vector>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "CatalogueJson.h"
#include "Codes.h"
#include "CodesText.h"
#include "Columns.h"
#include "Messages.h"
#include "Numbers.h"
#include "Tool.h"

namespace unitsconv {

using tivolen::platform::core::units::UnitExpression;
using tivolen::platform::core::units::UnitsHost;
using tivolen::platform::core::units::UnitsText;
using tivolen::platform::core::units::UnitWords;

namespace {

// The text a unit is shown with, and the symbol that writes it.
std::string DisplayText(int preferred) {
    // The library may answer a null pointer, and a std::string must not be built from one, so null
    // becomes an empty text that callers can join to others.
    const char* text = UnitsText::GetSymbolTextUtf8(preferred);
    return text != nullptr ? text : "";
}

// "notes": the notes of the words of the typed text, as tvu_unit_notes
// gives them (the lines "word: note"), each as { "atom", "note" }, as the
// Python and JavaScript packages give them.
void WriteNotes(Json& json, const std::string& typed) {
    size_t needed = 0;
    std::string lines;
    // The first call passes no buffer and only learns the size: it fails, but sets needed, which
    // counts the closing NUL. A needed of 1 would be an empty text, so only more than 1 is worth a
    // second call. For notes of 12 bytes needed is 13, the second call fills 13 bytes, and the
    // resize to 12 drops the NUL. If the second call fails, the text is cleared and the array
    // below comes out empty.
    if (tvu_unit_notes(typed.c_str(), nullptr, 0, &needed) == TVU_FAILED && needed > 1) {
        lines.resize(needed);
        if (tvu_unit_notes(typed.c_str(), &lines[0], needed, &needed) == TVU_OK)
            lines.resize(needed - 1);
        else
            lines.clear();
    }
    json.Key("notes").BeginArray();
    // Takes one line per turn. With "a: b\nc: d" the first line ends at 4 and the next starts at
    // 5; no line feed follows it, so its end is the size, 9, and at becomes 10, which stops the
    // loop. A line feed at the very end adds no empty entry.
    for (size_t at = 0; at < lines.size();) {
        size_t end = lines.find('\n', at);
        if (end == std::string::npos)
            end = lines.size();
        const std::string line = lines.substr(at, end - at);
        // Splits at the first ": " only, so a later one stays inside the note. A line without one
        // is taken whole as the note, and the whole typed text stands as its atom.
        const size_t colon = line.find(": ");
        json.BeginObject();
        json.Key("atom").String(colon == std::string::npos ? typed : line.substr(0, colon));
        json.Key("note").String(colon == std::string::npos ? line : line.substr(colon + 2));
        json.EndObject();
        at = end + 1;
    }
    json.EndArray();
}

// "display_text_notes": the unit's display texts that readers take for
// another unit (㏄ of CubicMeter), with what the text output says of them.
void WriteDisplayTextNotes(Json& json, const UnitInfo& unit) {
    json.Key("display_text_notes").BeginArray();
    for (const SymbolInfo& each : unit.symbols) {
        // A null answer means that there is nothing to say of this symbol. The key is written in
        // either case, so a unit without such texts still has the array, empty.
        if (const char* reads = UnitWords::GetSymbolNote(each.code)) {
            json.BeginObject();
            json.Key("symbol");
            WriteCode(json, each.code, each.name);
            json.Key("text").String(each.text);
            json.Key("note").String(reads);
            json.EndObject();
        }
    }
    json.EndArray();
}

}  // namespace

// Describes an operand that has already been read, so nothing here can fail and the answer is
// kSucceeded on both paths. The groups and equal units are gathered once, before the choice of
// JSON or text, so that both forms tell the same.
int Tool::ExpressionInfo(const UnitOperand& operand) {
    const UnitExpression& e = operand.expression;
    const Tag tag = TagOf(operand);
    // Asks twice: the call with null gives the count that sizes the vector, and the next call
    // fills it. Both must be made on the same expression, or the size would not fit what is
    // written.
    std::vector<int> equal(e.GetMatches(nullptr));
    e.GetMatches(equal.data());
    const std::vector<const GroupInfo*> groups = m_catalogue.GroupsOfTag(tag);
    if (m_options.json) {
        PutJson([&](Json& json) {
            json.BeginObject();
            json.Key("kind").String("expression");
            json.Key("expression");
            WriteOperand(json, operand);
            json.Key("groups").BeginArray();
            for (const GroupInfo* group : groups)
                WriteCode(json, group->code, group->name);
            json.EndArray();
            json.Key("equal_units").BeginArray();
            for (int code : equal) {
                // A matching code that the catalogue does not hold is left out here, and the text
                // form below does the same, so the two lists agree.
                if (const UnitInfo* unit = m_catalogue.FindUnit(code))
                    WriteCode(json, unit->code, unit->name);
            }
            json.EndArray();
            // Notes are of the library's own words; a dialect's have none.
            WriteNotes(json, m_options.dialect == UnitExpression::eDialectDefault ? operand.text
                                                                                  : std::string());
            json.EndObject();
        });
        return kSucceeded;
    }
    std::vector<std::string> groupNames, equalNames;
    for (const GroupInfo* group : groups)
        groupNames.push_back(group->name + " (" + Hex(group->code) + ")");
    // Filtered before printing, so that "none in the catalogue" also appears when there were
    // matches but the catalogue holds none of them.
    for (int code : equal) {
        if (const UnitInfo* unit = m_catalogue.FindUnit(code))
            equalNames.push_back(unit->name + " (" + Hex(unit->code) + ")");
    }
    const std::string si = SiUnitText(tag);
    // An expression without an offset counts as offset 0, which still gets its own line but is
    // left out of the SI formula.
    const double offset = e.HasOffset() ? e.GetOffset() : 0.0;
    m_out.Put(operand.text + "\n");
    m_out.Put("  kind:       expression\n");
    m_out.Put("  dimension:  " + DimensionText(tag) + "\n");
    m_out.Put("  factor:     " + NumberText(e.GetFactor()) + "\n");
    m_out.Put("  offset:     " + NumberText(offset) + "\n");
    // Built from up to three parts. A factor of 1 with an offset of 273.15 and the SI unit K gives
    // "value * 1 + 273.15 K"; with offset 0 the middle part goes. An SI unit of "1" marks a
    // quantity without a dimension, and no unit is written after the number.
    m_out.Put("  SI value:   value * " + NumberText(e.GetFactor()) +
              (offset != 0.0 ? " + " + NumberText(offset) : std::string()) +
              (si == "1" ? "" : " " + si) + "\n");
    m_out.Put("  groups:     " +
              (groupNames.empty() ? "none has this dimension" : Joined(groupNames)) + "\n");
    m_out.Put("  equal units: " +
              (equalNames.empty() ? "none in the catalogue" : Joined(equalNames)) + "\n");
    return kSucceeded;
}

// The order of the attempts decides what a text means: first a chosen dialect, then expressions,
// then the catalogue's names, and last the operand reader once more for texts the catalogue knows
// nothing of. The expression routes end in ExpressionInfo; a name goes on to the group part or to
// the part shared by units and symbols.
int Tool::Info(const Operands& operands) {
    const std::string& name = operands[0];
    // An expression, or a word that stands for one ("kJ", "MMBtu"), is
    // described as an expression; a word of one unit, a group or a code as
    // what it names.
    UnitOperand operand;
    // Another dialect's text is that dialect's alone, as conversions read it
    // (UCUM's "ft" is a femtotonne, never the catalogue's foot).
    if (m_options.dialect != UnitExpression::eDialectDefault) {
        // Returns from this branch in either case, so a dialect's text can never reach the
        // catalogue look-ups below.
        if (!FindOperand(name, operand, kAcceptAll))
            return kFailed;
        return ExpressionInfo(operand);
    }
    // Both tests must hold. A text that looks like an expression but gives no operand is not given
    // up here; it goes on to the catalogue.
    if (ReadsAsExpression(name) && FindOperand(name, operand, kAcceptAll))
        return ExpressionInfo(operand);
    // This first look only chooses the route. A name that is not found, with neither a problem nor
    // ambiguous candidates to report, may still be a unit that the operand reader can build. With
    // a problem or several candidates, the name goes on to Find.
    const Resolution named = m_catalogue.Resolve(name, kAcceptAll);
    if (!named.found && named.problem.empty() && named.ambiguous.empty()) {
        if (!FindOperand(name, operand, kAcceptAll))
            return kFailed;
        return ExpressionInfo(operand);
    }
    Resolution found;
    // From here on, found holds the resolution, and the earlier one is no longer used.
    if (!Find(name, kAcceptAll, found))
        return kFailed;
    // Taken before the test of the kind, because a group's own description and the "group" line of
    // a unit or symbol both need it.
    const GroupInfo& group = m_catalogue.GroupOf(found);

    if (found.kind == Kind::kGroup) {
        const std::vector<const GroupInfo*> same = m_catalogue.GroupsOfTag(group.tag);
        if (m_options.json) {
            PutJson([&](Json& json) {
                json.BeginObject();
                json.Key("kind").String("group");
                json.Key("group");
                WriteGroup(json, m_catalogue, group, true);
                json.EndObject();
            });
            return kSucceeded;
        }
        std::vector<std::string> others;
        // The groups of a tag can include the one being described, so it is skipped by its
        // address: same holds pointers to the catalogue's entries, and group refers to one of
        // them.
        for (const GroupInfo* other : same) {
            if (other != &group)
                others.push_back(other->name);
        }
        m_out.Put(group.name + "\n");
        m_out.Put("  kind:       group\n");
        m_out.Put("  code:       " + Hex(group.code) + " (" + std::to_string(group.code) + ")\n");
        m_out.Put("  units:      " + std::to_string(group.units.size()) + "\n");
        m_out.Put("  dimension:  " + DimensionText(group.tag) + "\n");
        m_out.Put("  SI unit:    " + SiUnitText(group.tag) + "\n");
        m_out.Put("  same dimension as: " + (others.empty() ? "no other group" : Joined(others)) +
                  "\n");
        return kSucceeded;
    }

    // The group case has returned, so found names a unit or one of its symbols, and both lead to a
    // unit.
    const UnitInfo& unit = m_catalogue.UnitOf(found);
    const std::vector<const GroupInfo*> into = m_catalogue.GroupsOfTag(unit.tag);
    // Unitless is passed through unchanged into any unit.
    const bool passesThrough = unit.code == ksv::IDesignPropertyUnits::eUnitless;
    // The symbol the library prefers for showing this unit, which need not be the one the user
    // typed. The typed one is kept apart in symbol below.
    const int preferred = UnitsHost::GetPreferredSymbol(unit.code);
    const char* noteText = UnitsHost::GetUnitNote(unit.code);
    const std::string note = noteText != nullptr ? noteText : "";
    // Stays null unless the name resolved to a symbol, and then points into unit.symbols. Both
    // output forms use it to tell a symbol from a unit, so it has to be settled before either
    // starts.
    const SymbolInfo* symbol = nullptr;
    for (const SymbolInfo& candidate : unit.symbols) {
        if (found.kind == Kind::kSymbol && candidate.code == found.code)
            symbol = &candidate;
    }

    if (m_options.json) {
        PutJson([&](Json& json) {
            json.BeginObject();
            // The symbol object comes only with the kind "symbol"; the unit object and all keys
            // after it are written for both kinds, so a reader can rely on them.
            json.Key("kind").String(symbol != nullptr ? "symbol" : "unit");
            if (symbol != nullptr) {
                json.Key("symbol").BeginObject();
                json.Key("code").Integer(symbol->code);
                json.Key("hex").String(Hex(symbol->code));
                json.Key("name").String(symbol->name);
                json.Key("number").Integer(
                    tivolen::platform::core::units::SymbolNumberOf(symbol->code));
                json.Key("text").String(symbol->text);
                json.Key("ascii").String(symbol->ascii);
                json.EndObject();
            }
            json.Key("unit");
            WriteUnit(json, m_catalogue, unit);
            json.Key("converts_into").BeginArray();
            for (const GroupInfo* other : into)
                WriteCode(json, other->code, other->name);
            json.EndArray();
            json.Key("passes_through_to_any_unit").Bool(passesThrough);
            json.Key("display");
            WriteCode(json, preferred, Catalogue::NameOf(preferred));
            json.Key("display_text").String(DisplayText(preferred));
            json.Key("note").String(note);
            // Gets the name as it was typed, not unit.name, since the notes belong to the words
            // the user wrote.
            WriteNotes(json, name);
            WriteDisplayTextNotes(json, unit);
            json.Key("codes");
            WriteCodes(json, unit.code);
            json.EndObject();
        });
        return kSucceeded;
    }

    std::vector<std::string> intoNames;
    for (const GroupInfo* other : into)
        intoNames.push_back(other->name);
    std::vector<std::string> symbols;
    std::vector<std::string> texts;
    // Both lists are filled in the same pass, so the first entry of the "texts" line belongs to
    // the first entry of the "symbols" line, and so on.
    for (const SymbolInfo& each : unit.symbols) {
        symbols.push_back(Hex(each.code) + " " + each.name);
        texts.push_back(each.text);
    }
    const std::string si = SiUnitText(unit.tag);

    // Only the heading lines differ between a symbol and a unit. A symbol also prints its unit's
    // name and code, as the lines after this block speak of the unit.
    if (symbol != nullptr) {
        m_out.Put(symbol->name + "\n");
        m_out.Put("  kind:       symbol " +
                  std::to_string(tivolen::platform::core::units::SymbolNumberOf(symbol->code)) +
                  " of the unit " + unit.name + "\n");
        m_out.Put("  code:       " + Hex(symbol->code) + " (" + std::to_string(symbol->code) +
                  ")\n");
        m_out.Put("  unit:       " + unit.name + ", " + Hex(unit.code) + " (" +
                  std::to_string(unit.code) + ")\n");
        // The ASCII form is added only where it differs from the text, so a symbol whose text is
        // plain ASCII is not written twice.
        m_out.Put("  text:       " + symbol->text +
                  (symbol->ascii != symbol->text ? " (ASCII " + symbol->ascii + ")" : "") + "\n");
    } else {
        m_out.Put(unit.name + "\n");
        m_out.Put("  kind:       unit type\n");
        m_out.Put("  code:       " + Hex(unit.code) + " (" + std::to_string(unit.code) + ")\n");
    }
    m_out.Put("  group:      " + group.name + " (" + Hex(group.code) + ")\n");
    m_out.Put("  dimension:  " + DimensionText(unit.tag) + "\n");
    m_out.Put("  factor:     " + NumberText(unit.factor) + "\n");
    m_out.Put("  offset:     " + NumberText(unit.offset) + "\n");
    // The same formula as for an expression, here from the unit's own numbers: factor 0.3048,
    // offset 0 and SI unit m give "value * 0.3048 m".
    m_out.Put("  SI value:   value * " + NumberText(unit.factor) +
              (unit.offset != 0.0 ? " + " + NumberText(unit.offset) : std::string()) +
              (si == "1" ? "" : " " + si) + "\n");
    m_out.Put("  names:      " + unit.name + "\n");
    // A unit without aliases has no such line, unlike the symbols and texts, whose lines are
    // printed in every case.
    if (!unit.aliases.empty())
        m_out.Put("  aliases:    " + Joined(unit.aliases) + "\n");
    m_out.Put("  symbols:    " + Joined(symbols) + "\n");
    m_out.Put("  texts:      " + Joined(texts) + "\n");
    m_out.Put("  shown as:   " + DisplayText(preferred) + " (symbol " + Hex(preferred) + " " +
              Catalogue::NameOf(preferred) + ")\n");
    if (!note.empty())
        m_out.Put("  note:       " + note + "\n");
    // A display text that readers take for another unit says so where it is shown.
    for (const SymbolInfo& each : unit.symbols) {
        if (const char* reads = UnitWords::GetSymbolNote(each.code))
            m_out.Put("  note on " + each.text + ": " + reads + "\n");
    }
    const std::string codes = tivolen::tools::CodesText(unit.code, false);
    if (!codes.empty())
        m_out.Put("  codes:      " + codes + "\n");
    // The listed groups are those that share the unit's dimension. The pass-through of Unitless
    // does not depend on dimension, so no list of groups could show it and it is added in words.
    m_out.Put("  converts into: " + Joined(intoNames) +
              (passesThrough ? " (and, passed through unchanged, into any unit)" : "") + "\n");
    return kSucceeded;
}

}  // namespace unitsconv
