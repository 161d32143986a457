// Reads a CSV file whose header names each column's unit in brackets
// ("length [ft]"), converts every column to SI, and lists each column's
// group with the display texts of its units.
//
//     csv_columns columns.csv
#include <stdio.h>

#include <fstream>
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

struct Column {
    std::string heading;
    int unit = 0;
    int siUnit = 0;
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
        const tu::Resolution unit = tu::Resolve(UnitOf(heading), TVU_RESOLVE_IGNORE_CASE);
        if (!unit) {
            fprintf(stderr, "csv_columns: no single unit is named in \"%s\"\n", heading.c_str());
            return 1;
        }
        column.unit = unit.code;
        column.siUnit = tu::SiUnit(tu::GroupOf(unit.code).value_or(0)).value_or(0);
        columns.push_back(column);
    }
    while (std::getline(file, line)) {
        const std::vector<std::string> cells = Split(line);
        for (size_t i = 0; i < columns.size() && i < cells.size(); ++i) {
            const tu::Result<double> si = tu::ToSi(std::stod(cells[i]), columns[i].unit);
            columns[i].si.push_back(si.value_or(0.0));
        }
    }
    for (const Column& column : columns) {
        const int group = tu::GroupOf(column.unit).value_or(0);
        printf("%s: %s (%s), group %s, SI unit %s (%s)\n", column.heading.c_str(),
               tu::Name(column.unit & 0xFFFFF).value_or("?").c_str(),
               tu::DisplayText(column.unit).value_or("?").c_str(),
               tu::Name(group).value_or("?").c_str(),
               tu::Name(column.siUnit).value_or("none").c_str(),
               tu::DisplayText(column.siUnit).value_or("-").c_str());
        printf("  in SI:");
        for (double value : column.si)
            printf(" %.17g", value);
        printf("\n  units of the group:");
        for (int unit : tu::Units(group))
            printf(" %s", tu::DisplayText(unit).value_or("?").c_str());
        printf("\n");
    }
    return 0;
}
