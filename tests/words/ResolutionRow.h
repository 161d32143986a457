// One row of the cross-surface resolution table: what the C interface
// answers for a text, as tvu_resolve (IGNORE_CASE | EXPRESSIONS) and
// tvu_parse_unit read it, with the notes tvu_unit_notes gives, and the row
// as the table file writes it.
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
    int noted = TVU_FAILED;  // tvu_unit_notes' answer
    std::string notes;       // its lines (TVU_OK), or the two readings (TVU_AMBIGUOUS)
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
    size_t needed = 0;
    row.noted = tvu_unit_notes(text.c_str(), nullptr, 0, &needed);
    if (needed > 1) {
        std::string lines(needed, '\0');
        row.noted = tvu_unit_notes(text.c_str(), &lines[0], needed, &needed);
        lines.resize(needed - 1);
        row.notes = lines;
    } else if (row.noted == TVU_FAILED && needed == 1) {
        row.noted = TVU_OK;  // no note: "" does not fit in no buffer
    }
    return row;
}

inline std::string Hex(int code) {
    char text[16];
    snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(code));
    return text;
}

/// text, resolve (ok | ambiguous | failed), code, candidates, parse (ok |
/// failed), the parsed unit, factor, offset and dimension, notes (ok |
/// ambiguous | failed) and their lines joined by " \\n " ("-" for none);
/// tab-separated.
inline std::string TableLine(const ResolutionRow& row) {
    std::string line = row.text + "\t";
    line += row.resolved == TVU_OK ? "ok" : row.resolved == TVU_AMBIGUOUS ? "ambiguous" : "failed";
    line += "\t" + (row.resolved == TVU_OK ? Hex(row.code) : std::string("-")) + "\t";
    for (size_t i = 0; i < row.candidates.size(); ++i)
        line += (i > 0 ? "," : "") + Hex(row.candidates[i]);
    if (row.candidates.empty() || row.resolved == TVU_OK)
        line += "-";
    std::string notes = "\t";
    notes += row.noted == TVU_OK ? "ok" : row.noted == TVU_AMBIGUOUS ? "ambiguous" : "failed";
    std::string lines = row.notes;
    for (size_t at = lines.find('\n'); at != std::string::npos; at = lines.find('\n', at + 4))
        lines.replace(at, 1, " \\n ");
    notes += "\t" + (lines.empty() ? std::string("-") : lines);
    if (row.parsed != TVU_OK)
        return line + "\tfailed\t-\t-\t-\t-" + notes;
    char number[64];
    line += "\tok\t" + Hex(row.expression.unit) + "\t";
    snprintf(number, sizeof number, "%.17g", row.expression.factor);
    line += number;
    snprintf(number, sizeof number, "\t%.17g\t", row.expression.offset);
    line += number;
    for (int i = 0; i < 7; ++i)
        line += (i > 0 ? "," : "") + std::to_string(row.expression.dimension[i]);
    return line + notes;
}

}  // namespace words_tests

#endif
