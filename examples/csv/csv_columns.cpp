// Reads a CSV file whose header names each column's unit in brackets
// ("length [ft]", or an expression: "density [lbm/ft3]"), converts every
// column to SI, and lists each column's group with the display texts of its
// units.
//
//     csv_columns columns.csv
#include <stdio.h>

#include <array>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <tivolen/units/UnitsFacade.h>

namespace tu = tivolen::units;

namespace {

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream stream(line);
    std::string cell;
    while (std::getline(stream, cell, ','))
        cells.push_back(cell);
    return cells;
}

// "length [ft]" gives "ft"; a heading without brackets has no unit.
std::string UnitOf(const std::string& heading) {
    const size_t open = heading.rfind('[');
    const size_t close = heading.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return "";
    return heading.substr(open + 1, close - open - 1);
}

// The SI base units of a dimension, "m^-3·kg", which the library reads as
// an expression too.
std::string SiText(const std::array<int, 7>& dimension) {
    static const char* const base[7] = {"m", "kg", "s", "A", "K", "mol", "cd"};
    std::string text;
    for (size_t i = 0; i < 7; ++i) {
        if (dimension[i] == 0)
            continue;
        text += (text.empty() ? "" : "\u00B7") + std::string(base[i]);
        if (dimension[i] != 1)
            text += "^" + std::to_string(dimension[i]);
    }
    return text.empty() ? "1" : text;
}

struct Column {
    std::string heading;
    std::string text;  // the unit as the header writes it
    int unit = 0;      // the catalogue unit it names, or 0 for an expression
    int group = 0;
    int siUnit = 0;
    std::string siText;  // an expression's SI unit
    std::vector<double> si;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: csv_columns FILE.csv\n");
        return 2;
    }
    std::ifstream file(argv[1]);
    std::string line;
    if (!std::getline(file, line)) {
        fprintf(stderr, "csv_columns: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<Column> columns;
    for (const std::string& heading : Split(line)) {
        Column column;
        column.heading = heading;
        column.text = UnitOf(heading);
        // What the word service reads: a unit, or an expression of units.
        const tu::Resolution unit =
            tu::Resolve(column.text, TVU_RESOLVE_IGNORE_CASE | TVU_RESOLVE_EXPRESSIONS);
        if (unit) {
            column.unit = unit.code;
            column.group = tu::GroupOf(unit.code).value_or(0);
        } else if (const std::optional<tu::Expression> read = tu::ParseUnit(column.text)) {
            column.group = tvu_group_of_dimension(read->dimension.data());
            column.siText = SiText(read->dimension);
        } else {
            fprintf(stderr, "csv_columns: no single unit is named in \"%s\"\n", heading.c_str());
            return 1;
        }
        column.siUnit = tu::SiUnit(column.group).value_or(0);
        columns.push_back(column);
    }
    while (std::getline(file, line)) {
        const std::vector<std::string> cells = Split(line);
        for (size_t i = 0; i < columns.size() && i < cells.size(); ++i) {
            const double value = std::stod(cells[i]);
            const tu::Result<double> si = columns[i].unit != 0
                                              ? tu::ToSi(value, columns[i].unit)
                                              : tu::Convert(value, columns[i].text, columns[i].siText);
            columns[i].si.push_back(si.value_or(0.0));
        }
    }
    for (const Column& column : columns) {
        const int group = column.group;
        if (column.unit != 0)
            printf("%s: %s (%s), group %s, SI unit %s (%s)\n", column.heading.c_str(),
                   tu::Name(column.unit & 0xFFFFF).value_or("?").c_str(),
                   tu::DisplayText(column.unit).value_or("?").c_str(),
                   tu::Name(group).value_or("?").c_str(),
                   tu::Name(column.siUnit).value_or("none").c_str(),
                   tu::DisplayText(column.siUnit).value_or("-").c_str());
        else  // an expression no catalogue unit equals
            printf("%s: the expression %s, group %s, SI unit %s\n", column.heading.c_str(),
                   column.text.c_str(), tu::Name(group).value_or("none").c_str(),
                   column.siText.c_str());
        printf("  in SI:");
        for (double value : column.si)
            printf(" %.17g", value);
        printf("\n  units of the group:");
        for (int unit : group != 0 ? tu::Units(group) : std::vector<int>())
            printf(" %s", tu::DisplayText(unit).value_or("?").c_str());
        printf("\n");
    }
    return 0;
}
