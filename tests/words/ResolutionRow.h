// One row of the cross-surface resolution table: what the C interface
// answers for a text, as tvu_resolve (IGNORE_CASE | EXPRESSIONS) and
// tvu_parse_unit read it, and the row as the table file writes it.
#ifndef TIVOLEN_UNITS_TESTS_WORDS_RESOLUTIONROW_H
#define TIVOLEN_UNITS_TESTS_WORDS_RESOLUTIONROW_H

#include <stdio.h>

#include <string>
#include <vector>

#include <tivolen/units/tivolen_units.h>

namespace words_tests {

struct ResolutionRow {
    std::string text;
    int resolved = TVU_FAILED;  // tvu_resolve's answer
    int code = 0;               // on TVU_OK
    std::vector<int> candidates;
    int parsed = TVU_FAILED;  // tvu_parse_unit's answer
    tvu_unit_expression expression = {};
};

const int kResolveAll = TVU_RESOLVE_IGNORE_CASE | TVU_RESOLVE_EXPRESSIONS;

inline ResolutionRow ReadRow(const std::string& text) {
    ResolutionRow row;
    row.text = text;
    int candidates[64];
    size_t count = 0;
    row.resolved = tvu_resolve(text.c_str(), kResolveAll, &row.code, candidates, 64, &count);
    if (count <= 64)
        row.candidates.assign(candidates, candidates + count);
    row.parsed = tvu_parse_unit(text.c_str(), &row.expression, nullptr);
    return row;
}

inline std::string Hex(int code) {
    char text[16];
    snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(code));
    return text;
}

/// text, resolve (ok | ambiguous | failed), code, candidates, parse (ok |
/// failed), the parsed unit, factor, offset and dimension; tab-separated.
inline std::string TableLine(const ResolutionRow& row) {
    std::string line = row.text + "\t";
    line += row.resolved == TVU_OK ? "ok" : row.resolved == TVU_AMBIGUOUS ? "ambiguous" : "failed";
    line += "\t" + (row.resolved == TVU_OK ? Hex(row.code) : std::string("-")) + "\t";
    for (size_t i = 0; i < row.candidates.size(); ++i)
        line += (i > 0 ? "," : "") + Hex(row.candidates[i]);
    if (row.candidates.empty() || row.resolved == TVU_OK)
        line += "-";
    if (row.parsed != TVU_OK)
        return line + "\tfailed\t-\t-\t-\t-";
    char number[64];
    line += "\tok\t" + Hex(row.expression.unit) + "\t";
    snprintf(number, sizeof number, "%.17g", row.expression.factor);
    line += number;
    snprintf(number, sizeof number, "\t%.17g\t", row.expression.offset);
    line += number;
    for (int i = 0; i < 7; ++i)
        line += (i > 0 ? "," : "") + std::to_string(row.expression.dimension[i]);
    return line;
}

}  // namespace words_tests

#endif
