// catalogue-reference [FILE]
//
// Prints the catalogue reference (docs/catalogue.md) as Markdown: every group
// and unit type with its code, names, symbols, dimension and factor, read
// from the library through its public interface, with each unit's note read
// from its catalogue row. Writes to FILE when one is given, else to standard
// output. Exits 1, writing nothing, when the library is not what it should be.
#include <math.h>
#include <stdio.h>

#include <array>
#include <charconv>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <tivolen/units/Units.h>

#include "UnitFacts.h"
#include "catalogue/Rows.h"

namespace {

using namespace tivolen::platform::core::units;
using tivolen::tools::kAliasCount;
using tivolen::tools::kAliasNames;
using tivolen::tools::Utf8;
namespace ids = ksv::IDesignPropertyUnits;

typedef std::array<int, 7> Tag;

struct SymbolEntry {
    int code;
    std::string name;
};

struct UnitEntry {
    int code = 0;
    std::string name;
    std::vector<std::string> aliases;
    std::vector<SymbolEntry> symbols;
    Tag tag{};
    double factor = 0.0;
    double offset = 0.0;
    std::string note;
};

struct GroupEntry {
    int code = 0;
    std::string name;
    std::vector<UnitEntry> units;
    std::vector<Tag> tags;  // distinct unit tags, in order of first use
};

struct Failure {
    std::string message;
};

std::string Hex(int code) {
    char buffer[16];
    snprintf(buffer, sizeof buffer, "0x%X", static_cast<unsigned>(code));
    return buffer;
}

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

std::string Cell(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '|')
            out += '\\';
        out += c;
    }
    return out;
}

std::string Dimension(const Tag& tag, const char* const (&symbols)[7]) {
    std::string out;
    for (size_t i = 0; i < 7; ++i) {
        if (tag[i] == 0)
            continue;
        if (!out.empty())
            out += "·";
        out += symbols[i];
        if (tag[i] != 1)
            out += "^" + std::to_string(tag[i]);
    }
    return out.empty() ? "1" : out;
}

const char* const kDimensionSymbols[7] = {"L", "M", "T", "I", "Θ", "N", "J"};
const char* const kSiSymbols[7] = {"m", "kg", "s", "A", "K", "mol", "cd"};

std::string DimensionText(const Tag& tag) {
    return Dimension(tag, kDimensionSymbols);
}
std::string SiUnitText(const Tag& tag) {
    return Dimension(tag, kSiSymbols);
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

std::string GroupLink(const GroupEntry& group) {
    return "[" + group.name + "](#" + Anchor(group.name) + ")";
}

void ReadConversion(const UnitConverter& converter, UnitEntry& unit) {
    const int(&tag)[7] = converter.GetDimTag();
    for (size_t i = 0; i < 7; ++i)
        unit.tag[i] = tag[i];
    if (!tivolen::tools::ReadSiConversion(converter, unit.factor, unit.offset))
        throw Failure{unit.name + ": no exact conversion to its SI unit"};
}

std::vector<GroupEntry> ReadCatalogue() {
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const UnitsGlobalNames& names = config->GetGlobalNames();

    std::map<int, std::vector<std::string> > aliasesByCode;
    for (const wchar_t* alias : kAliasNames) {
        const int code = names.unit(alias);
        const wchar_t* first = code == 0 ? nullptr : names.unitName(static_cast<ids::teType>(code));
        if (first == nullptr || Utf8(first) == Utf8(alias))
            throw Failure{"alias " + Utf8(alias) + " does not name a second unit record"};
        aliasesByCode[code].push_back(Utf8(alias));
    }

    std::vector<int> groupCodes(config->GetUnitGroups(nullptr));
    config->GetUnitGroups(groupCodes.data());
    std::vector<GroupEntry> groups;
    size_t aliasesUsed = 0;
    for (int groupCode : groupCodes) {
        GroupEntry group;
        group.code = groupCode;
        const wchar_t* groupName = config->GetGlobalName(groupCode);
        if (groupName == nullptr)
            throw Failure{"group " + Hex(groupCode) + " has no name"};
        group.name = Utf8(groupName);

        std::vector<int> typeCodes(config->GetUnitTypes(groupCode, nullptr));
        config->GetUnitTypes(groupCode, typeCodes.data());
        for (int typeCode : typeCodes) {
            UnitEntry unit;
            unit.code = typeCode;
            const wchar_t* unitName = config->GetGlobalName(typeCode);
            const UnitConverter* converter = config->FindConverter(typeCode);
            if (unitName == nullptr || converter == nullptr)
                throw Failure{"unit " + Hex(typeCode) + " has no name or no converter"};
            unit.name = Utf8(unitName);

            std::vector<int> symbolCodes(config->GetUnitSymbols(typeCode, nullptr));
            config->GetUnitSymbols(typeCode, symbolCodes.data());
            for (int symbolCode : symbolCodes) {
                const wchar_t* symbolName = config->GetGlobalName(symbolCode);
                if (symbolName == nullptr)
                    throw Failure{"symbol " + Hex(symbolCode) + " has no name"};
                unit.symbols.push_back(SymbolEntry{symbolCode, Utf8(symbolName)});
            }
            ReadConversion(*converter, unit);

            const auto alias = aliasesByCode.find(typeCode);
            if (alias != aliasesByCode.end()) {
                unit.aliases = alias->second;
                aliasesUsed += alias->second.size();
            }
            const catalogue::UnitRow* row = catalogue::FindRow(typeCode);
            if (row == nullptr)
                throw Failure{"unit " + Hex(typeCode) + " has no catalogue row"};
            if (row->note != nullptr)
                unit.note = row->note;
            bool known = false;
            for (const Tag& tag : group.tags)
                known = known || tag == unit.tag;
            if (!known)
                group.tags.push_back(unit.tag);
            group.units.push_back(unit);
        }
        if (group.units.empty())
            throw Failure{"group " + group.name + " has no units"};
        groups.push_back(group);
    }
    if (aliasesUsed != kAliasCount)
        throw Failure{"an alias names a unit outside every group"};
    return groups;
}

std::string GroupOfTagText(const Tag& tag, const std::map<int, const GroupEntry*>& byCode) {
    int exponents[7];
    for (size_t i = 0; i < 7; ++i)
        exponents[i] = tag[i];
    const int code = UnitsConfig::GetInstance()->FindUnitGroup(exponents);
    const auto group = byCode.find(code);
    if (group == byCode.end())
        return "0 (no single group registered this dimension)";
    return "`" + Hex(code) + "` (" + GroupLink(*group->second) + ")";
}

void WriteGroup(std::ostream& out, const GroupEntry& group,
                const std::map<Tag, std::vector<const GroupEntry*> >& groupsByTag,
                const std::map<int, const GroupEntry*>& byCode) {
    out << "## " << group.name << "\n\n";
    out << "- Code: `" << Hex(group.code) << "` (group " << (group.code >> 12) << ")\n";
    const bool mixed = group.tags.size() > 1;
    for (const Tag& tag : group.tags) {
        out << "- Dimension: " << DimensionText(tag) << ", tag " << TagText(tag)
            << "; coherent SI unit " << SiUnitText(tag) << "\n";
    }
    out << "- Units: " << group.units.size() << "\n";

    std::vector<const GroupEntry*> sharing;
    for (const Tag& tag : group.tags) {
        for (const GroupEntry* other : groupsByTag.at(tag)) {
            bool seen = other == &group;
            for (const GroupEntry* s : sharing)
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
    for (const UnitEntry& unit : group.units)
        anyOffset = anyOffset || unit.offset != 0.0;

    out << "| Code | Global name | Aliases | Symbols |" << (mixed ? " Dimension |" : "")
        << " Factor |" << (anyOffset ? " Offset |" : "") << " Notes |\n";
    out << "|---|---|---|---|" << (mixed ? "---|" : "") << "---:|" << (anyOffset ? "---:|" : "")
        << "---|\n";
    for (const UnitEntry& unit : group.units) {
        out << "| `" << Hex(unit.code) << "` | " << Code(unit.name) << " | ";
        for (size_t i = 0; i < unit.aliases.size(); ++i)
            out << (i == 0 ? "" : ", ") << Code(unit.aliases[i]);
        out << " | ";
        for (size_t i = 0; i < unit.symbols.size(); ++i)
            out << (i == 0 ? "" : ", ") << Code(unit.symbols[i].name) << " `"
                << Hex(unit.symbols[i].code) << "`";
        out << " | ";
        if (mixed)
            out << DimensionText(unit.tag) << " | ";
        out << Shortest(unit.factor) << " | ";
        if (anyOffset)
            out << Shortest(unit.offset) << " | ";
        out << Cell(unit.note) << " |\n";
    }
    out << "\n";
}

void WriteReference(std::ostream& out, const std::vector<GroupEntry>& groups) {
    std::map<Tag, std::vector<const GroupEntry*> > groupsByTag;
    std::map<int, const GroupEntry*> byCode;
    size_t types = 0, names = 0, symbols = 0;
    for (const GroupEntry& group : groups) {
        byCode[group.code] = &group;
        for (const Tag& tag : group.tags)
            groupsByTag[tag].push_back(&group);
        for (const UnitEntry& unit : group.units) {
            ++types;
            names += 1 + unit.aliases.size();
            symbols += unit.symbols.size();
        }
    }

    out << "# Catalogue reference\n\n"
        << "<!-- Generated by tools/catalogue-reference from the library; do not edit.\n"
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
        << "- **Symbols** are listed with their codes, symbol 1 first.\n"
        << "- **Factor** (and **Offset**, where there is one) turn a value in the unit into the "
           "group's coherent SI unit: SI value = value × factor + offset. Each is the shortest "
           "decimal text that reads back as the library's exact double.\n"
        << "- Values convert between any two units of the same dimension, also across groups: "
           "each group lists the groups that share its dimension. `FindUnitGroup` classifies a "
           "dimension by the group that registered it, or answers 0 when several did.\n"
        << "- **Notes** say where the catalogue's value departs from the value most references "
           "give, or which definition was chosen. These values are kept as they are: codes and "
           "factors are stable identifiers that stored files and hosts rely on.\n\n";

    out << "## Groups\n\n"
        << "| # | Code | Group | Dimension | Units |\n|---:|---|---|---|---:|\n";
    for (const GroupEntry& group : groups) {
        std::string dimension;
        for (size_t i = 0; i < group.tags.size(); ++i)
            dimension += (i == 0 ? "" : ", ") + DimensionText(group.tags[i]);
        out << "| " << (group.code >> 12) << " | `" << Hex(group.code) << "` | " << GroupLink(group)
            << " | " << dimension << " | " << group.units.size() << " |\n";
    }
    out << "\n";

    for (const GroupEntry& group : groups)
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
        WriteReference(text, ReadCatalogue());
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
