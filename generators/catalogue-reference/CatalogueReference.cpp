// catalogue-reference [FILE]
//
// Prints the catalogue reference (docs/catalogue.md) as Markdown: every group
// and unit type with its code, names, symbols, dimension and factor, read
// from the library through its public interface, with each unit's note read
// from its catalogue row. Writes to FILE when one is given, else to standard
// output. Exits 1, writing nothing, when the library is not what it should be.
#include <charconv>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <tivolen/units/Units.h>

#include "CatalogueModel.h"
#include "CodesText.h"
#include "UnitFacts.h"
#include "catalogue/Rows.h"

namespace {

using namespace tivolen::platform::core::units;

using namespace tivolen::tools;

struct Failure {
    std::string message;
};

// The shortest text that reads back as the same double.
std::string Shortest(double value) {
    char buffer[64];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

// A name as code. One global name is not an identifier (it carries a comma
// and trailing blanks); quoting it keeps those characters visible.
std::string Code(const std::string& name) {
    bool identifier = !name.empty();
    for (char c : name) {
        const bool word =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        identifier = identifier && word;
    }
    return identifier ? "`" + name + "`" : "`\"" + name + "\"`";
}

// A display text between quotation marks, so that spaces and marks show.
std::string Written(const std::string& text) {
    return "\xE2\x80\x9C" + text + "\xE2\x80\x9D";
}

std::string Cell(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '|')
            out += '\\';
        out += c;
    }
    return out;
}

std::string TagText(const Tag& tag) {
    std::string out = "(";
    for (size_t i = 0; i < 7; ++i)
        out += (i == 0 ? "" : ", ") + std::to_string(tag[i]);
    return out + ")";
}

// GitHub's anchor of a "## Name" heading; group names are letters only.
std::string Anchor(const std::string& name) {
    std::string out;
    for (char c : name)
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return out;
}

std::string GroupLink(const GroupInfo& group) {
    return "[" + group.name + "](#" + Anchor(group.name) + ")";
}

// The catalogue's note on a unit, from its row; empty when it has none.
std::string NoteOf(int code) {
    const catalogue::UnitRow* row = catalogue::FindRow(code);
    if (row == nullptr)
        throw Failure{"unit " + Hex(code) + " has no catalogue row"};
    return row->Note() != nullptr ? row->Note() : "";
}

std::string GroupOfTagText(const Tag& tag, const std::map<int, const GroupInfo*>& byCode) {
    int exponents[7];
    for (size_t i = 0; i < 7; ++i)
        exponents[i] = tag[i];
    const int code = UnitsConfig::GetInstance()->FindUnitGroup(exponents);
    const auto group = byCode.find(code);
    if (group == byCode.end())
        return "0 (no single group registered this dimension)";
    return "`" + Hex(code) + "` (" + GroupLink(*group->second) + ")";
}

void WriteGroup(std::ostream& out, const GroupInfo& group,
                const std::map<Tag, std::vector<const GroupInfo*> >& groupsByTag,
                const std::map<int, const GroupInfo*>& byCode) {
    out << "## " << group.name << "\n\n";
    out << "- Code: `" << Hex(group.code) << "` (group " << (group.code >> 12) << ")\n";
    const bool mixed = group.tags.size() > 1;
    for (const Tag& tag : group.tags) {
        out << "- Dimension: " << DimensionText(tag) << ", tag " << TagText(tag)
            << "; coherent SI unit " << SiUnitText(tag) << "\n";
    }
    out << "- Units: " << group.units.size() << "\n";

    std::vector<const GroupInfo*> sharing;
    for (const Tag& tag : group.tags) {
        for (const GroupInfo* other : groupsByTag.at(tag)) {
            bool seen = other == &group;
            for (const GroupInfo* s : sharing)
                seen = seen || s == other;
            if (!seen)
                sharing.push_back(other);
        }
    }
    out << "- Same dimension as: ";
    if (sharing.empty()) {
        out << "no other group\n";
    } else {
        for (size_t i = 0; i < sharing.size(); ++i)
            out << (i == 0 ? "" : ", ") << GroupLink(*sharing[i]);
        out << "; values convert between these groups\n";
    }
    for (const Tag& tag : group.tags)
        out << "- `FindUnitGroup` of " << DimensionText(tag) << ": " << GroupOfTagText(tag, byCode)
            << "\n";
    out << "\n";

    bool anyOffset = false;
    for (const UnitInfo* unit : group.units)
        anyOffset = anyOffset || unit->offset != 0.0;

    out << "| Code | Global name | Aliases | Symbols |" << (mixed ? " Dimension |" : "")
        << " Factor |" << (anyOffset ? " Offset |" : "") << " Codes | Notes |\n";
    out << "|---|---|---|---|" << (mixed ? "---|" : "") << "---:|" << (anyOffset ? "---:|" : "")
        << "---|---|\n";
    for (const UnitInfo* each : group.units) {
        const UnitInfo& unit = *each;
        out << "| `" << Hex(unit.code) << "` | " << Code(unit.name) << " | ";
        for (size_t i = 0; i < unit.aliases.size(); ++i)
            out << (i == 0 ? "" : ", ") << Code(unit.aliases[i]);
        out << " | ";
        for (size_t i = 0; i < unit.symbols.size(); ++i)
            out << (i == 0 ? "" : ", ") << Code(unit.symbols[i].name) << " `"
                << Hex(unit.symbols[i].code) << "` " << Cell(Written(unit.symbols[i].text));
        out << " | ";
        if (mixed)
            out << DimensionText(unit.tag) << " | ";
        out << Shortest(unit.factor) << " | ";
        if (anyOffset)
            out << Shortest(unit.offset) << " | ";
        out << Cell(CodesText(unit.code, true)) << " | " << Cell(NoteOf(unit.code)) << " |\n";
    }
    out << "\n";
}

void WriteReference(std::ostream& out, const std::vector<GroupInfo>& groups) {
    std::map<Tag, std::vector<const GroupInfo*> > groupsByTag;
    std::map<int, const GroupInfo*> byCode;
    size_t types = 0, names = 0, symbols = 0;
    for (const GroupInfo& group : groups) {
        byCode[group.code] = &group;
        for (const Tag& tag : group.tags)
            groupsByTag[tag].push_back(&group);
        for (const UnitInfo* unit : group.units) {
            ++types;
            names += 1 + unit->aliases.size();
            symbols += unit->symbols.size();
        }
    }

    out << "# Catalogue reference\n\n"
        << "<!-- Generated by generators/catalogue-reference from the library; do not edit.\n"
        << "     Regenerate with: cmake --build <build-dir> --target catalogue-reference-update "
           "-->\n\n"
        << "Every unit group and unit type the library knows, as the library itself reports "
           "them: "
        << groups.size() << " groups, " << types << " unit types, " << names << " unit names and "
        << symbols << " symbols.\n\n"
        << "How to read the tables:\n\n"
        << "- **Code** is the stable numeric code: group number in bits 12-19, unit number in "
           "bits 0-11, symbol number in bits 20-27. A symbol code denotes its unit type "
           "wherever a unit code is accepted.\n"
        << "- **Global name** is the name `GetGlobalName` answers for the code; an **alias** is "
           "a second name that `unit()` and `GetUnitType` map to the same code.\n"
        << "- **Symbols** are listed with their codes, symbol 1 first, each followed by its "
           "display text: how the symbol is written on screen or paper (`UnitsText`, "
           "`tvu_symbol_text`). A composite symbol (feet and inches, degrees, minutes and "
           "seconds) shows the marks it writes between the parts of a value.\n"
        << "- **Factor** (and **Offset**, where there is one) turn a value in the unit into the "
           "group's coherent SI unit: SI value = value × factor + offset. Each is the shortest "
           "decimal text that reads back as the library's exact double.\n"
        << "- Values convert between any two units of the same dimension, also across groups: "
           "each group lists the groups that share its dimension. `FindUnitGroup` classifies a "
           "dimension by the group that registered it, or answers 0 when several did.\n"
        << "- **Codes** are the unit's codes in other systems: UCUM, UN/ECE Rec 20, QUDT, "
           "IFC (an SI unit name with its prefix, or a conversion-based unit's name) and "
           "UDUNITS (`UnitCodes`, `tvu_unit_code_in`). A code is exact unless marked "
           "approximate (the same unit, with the system's own factor and its relative "
           "difference) or label only (the same name, a value not to be converted with). "
           "Sources: QUDT.org (CC BY 4.0), the buildingSMART IFC 4.3 tables and UCUM "
           "(Regenstrief Institute, under the UCUM licence).\n"
        << "- **Notes** say where the catalogue's value departs from the value most references "
           "give, or which definition was chosen. These values are kept as they are: codes and "
           "factors are stable identifiers that stored files and hosts rely on.\n\n";

    out << "## Groups\n\n"
        << "| # | Code | Group | Dimension | Units |\n|---:|---|---|---|---:|\n";
    for (const GroupInfo& group : groups) {
        std::string dimension;
        for (size_t i = 0; i < group.tags.size(); ++i)
            dimension += (i == 0 ? "" : ", ") + DimensionText(group.tags[i]);
        out << "| " << (group.code >> 12) << " | `" << Hex(group.code) << "` | " << GroupLink(group)
            << " | " << dimension << " | " << group.units.size() << " |\n";
    }
    out << "\n";

    for (const GroupInfo& group : groups)
        WriteGroup(out, group, groupsByTag, byCode);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: catalogue-reference [FILE]\n";
        return 2;
    }
    std::ostringstream text;
    try {
        const CatalogueModel catalogue;
        // The reference states what the library is; it is never written from
        // a library that answers what no sound catalogue does.
        if (!catalogue.Problems().empty())
            throw Failure{catalogue.Problems().front()};
        WriteReference(text, catalogue.Groups());
    } catch (const Failure& failure) {
        std::cerr << "catalogue-reference: " << failure.message << "\n";
        return 1;
    }
    if (argc == 1) {
        std::cout << text.str();
        std::cout.flush();
        return std::cout ? 0 : 1;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << text.str();
    file.close();
    if (!file) {
        std::cerr << "catalogue-reference: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
