// catalogue-facts: writes the catalogue's counts and edge codes, as the
// library answers them through its C interface, in the three forms the tests
// read: catalogue-facts.json (pytest, node), CatalogueFacts.h (C and C++)
// and catalogue-facts.cmake (CMake scripts). The committed copies live in
// tests/support/; the facts.*_current tests keep them equal to what this
// writes, and facts.tripwire keeps the counts from changing unnoticed.
//
//   catalogue-facts json|header|cmake <output file>
#include <tivolen/units/UnitsText.h>
#include <tivolen/units/tivolen_units.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<int> Codes(size_t (*list)(int*, size_t)) {
    std::vector<int> codes(list(nullptr, 0));
    list(codes.data(), codes.size());
    return codes;
}

std::vector<int> Members(size_t (*list)(int, int*, size_t), int of) {
    std::vector<int> codes(list(of, nullptr, 0));
    list(of, codes.data(), codes.size());
    return codes;
}

std::string Name(int code) {
    size_t needed = 0;
    tvu_name(code, nullptr, 0, &needed);
    std::string name(needed, '\0');
    if (needed == 0 || tvu_name(code, &name[0], needed, &needed) != TVU_OK)
        return std::string();
    name.resize(needed - 1);
    return name;
}

std::string Hex(int code) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(code));
    return text;
}

struct Fact {
    const char* name;  // lower case; the header and CMake spell it TVU_FACTS_<NAME>
    int value;
    bool code;  // written in hexadecimal where the form allows
    const char* what;
};

bool Write(const std::string& path, const std::string& text) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

std::string Upper(const char* name) {
    std::string upper(name);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string form = argc == 3 ? argv[1] : "";
    if (form != "json" && form != "header" && form != "cmake") {
        std::fprintf(stderr, "usage: catalogue-facts json|header|cmake <output file>\n");
        return 2;
    }

    const std::vector<int> groups = Codes(tvu_groups);
    std::vector<std::pair<std::string, size_t>> groupUnits;
    size_t units = 0, symbols = 0, composites = 0;
    // Groups by dimension: a dimension that several groups share names none.
    std::map<std::array<int, 7>, int> groupsOfTag;
    for (int group : groups) {
        const std::vector<int> members = Members(tvu_units, group);
        groupUnits.emplace_back(Name(group), members.size());
        units += members.size();
        for (int unit : members) {
            for (int symbol : Members(tvu_symbols, unit))
                composites +=
                    tivolen::platform::core::units::UnitsText::IsComposite(symbol) ? 1 : 0;
            symbols += tvu_symbols(unit, nullptr, 0);
        }
        std::array<int, 7> tag{};
        if (members.empty() || tvu_dimension(members.front(), tag.data()) != TVU_OK) {
            std::fprintf(stderr, "catalogue-facts: group 0x%X has no dimension\n",
                         static_cast<unsigned>(group));
            return 1;
        }
        ++groupsOfTag[tag];
    }
    size_t sharedTags = 0;
    for (const auto& entry : groupsOfTag)
        sharedTags += entry.second > 1 ? 1 : 0;
    const size_t aliases = tvu_aliased_units(nullptr, 0);
    if (groups.size() < 2) {
        std::fprintf(stderr, "catalogue-facts: the library lists %zu groups\n", groups.size());
        return 1;
    }
    const int length = groups[1];
    const std::vector<int> lengths = Members(tvu_units, length);
    const int lastGroup = groups.back();
    const std::vector<int> lastGroupUnits = Members(tvu_units, lastGroup);
    if (Name(length) != "Length" || lengths.empty() || lastGroupUnits.empty()) {
        std::fprintf(stderr, "catalogue-facts: the second group is no Length with units\n");
        return 1;
    }

    const Fact facts[] = {
        {"groups", static_cast<int>(groups.size()), false, "groups"},
        {"units", static_cast<int>(units), false, "unit types"},
        {"symbols", static_cast<int>(symbols), false, "symbols"},
        {"aliases", static_cast<int>(aliases), false, "unit types with an alias"},
        {"composite_symbols", static_cast<int>(composites), false,
         "symbols that write values in a composite form (feet and inches, ...)"},
        {"tags", static_cast<int>(groupsOfTag.size()), false, "distinct dimensions of the groups"},
        {"shared_tags", static_cast<int>(sharedTags), false,
         "dimensions that several groups share (no sole group answers them)"},
        {"unit_names", static_cast<int>(units + aliases), false,
         "unit-name records: every global name and alias"},
        {"first_group", groups.front(), true, "the first group's code"},
        {"last_group", lastGroup, true, "the last group's code"},
        {"past_last_group", lastGroup + 0x1000, true, "the group code after the last: no group"},
        {"last_group_units", static_cast<int>(lastGroupUnits.size()), false,
         "the last group's unit types"},
        {"last_group_past_last_unit", lastGroupUnits.back() + 1, true,
         "the unit code after the last group's last: no unit"},
        {"length", length, true, "the Length group's code"},
        {"length_units", static_cast<int>(lengths.size()), false, "Length's unit types"},
        {"length_last_unit", lengths.back(), true, "Length's last unit type"},
        {"length_past_last_unit", lengths.back() + 1, true,
         "the unit code after Length's last: no unit"},
    };

    std::string json = "{\n";
    std::string header =
        "/* The catalogue's counts and edge codes, written by catalogue-facts\n"
        "   (tests/facts) from the library: do not edit; rebuild with\n"
        "   cmake --build <build-dir> --target update-catalogue-facts */\n"
        "#ifndef TIVOLEN_UNITS_TESTS_CATALOGUE_FACTS_H\n"
        "#define TIVOLEN_UNITS_TESTS_CATALOGUE_FACTS_H\n\n";
    std::string cmake =
        "# The catalogue's counts and edge codes, written by catalogue-facts\n"
        "# (tests/facts) from the library: do not edit; rebuild with\n"
        "# cmake --build <build-dir> --target update-catalogue-facts\n";
    for (const Fact& fact : facts) {
        const std::string upper = "TVU_FACTS_" + Upper(fact.name);
        const std::string value = fact.code ? Hex(fact.value) : std::to_string(fact.value);
        json += "  \"" + std::string(fact.name) + "\": " + std::to_string(fact.value) + ",\n";
        header += "/* " + std::string(fact.what) + " */\n#define " + upper + " " + value + "\n";
        cmake += "set(" + upper + " " + std::to_string(fact.value) + ")  # " + fact.what + "\n";
    }
    json += "  \"group_units\": {";
    for (size_t i = 0; i < groupUnits.size(); ++i)
        json += std::string(i ? "," : "") + (i % 4 == 0 ? "\n    " : " ") + "\"" +
                groupUnits[i].first + "\": " + std::to_string(groupUnits[i].second);
    json += "\n  }\n}\n";
    header += "\n#endif\n";

    if (!Write(argv[2], form == "json" ? json : form == "header" ? header : cmake)) {
        std::fprintf(stderr, "catalogue-facts: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
