// The real-world unit texts of real_world_texts.tsv through C and C++: each
// names the unit, the expression, the candidates or nothing that its row says.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "TestSupport.h"

namespace {

using namespace tivolen::platform::core::units;
using support::Bits;

// One row of the table, its fields in column order. `expect` picks the branch a row is tested by,
// and `answer` is read to suit it: a unit name, a parseable expression or a comma-separated list
// of names. `source` only labels failures.
struct TextRow {
    std::string text, expect, answer, source;
};

// A file that cannot be opened gives no rows, and the per-row test would then pass without
// checking anything; the row count test is what fails in that case.
std::vector<TextRow> ReadRows() {
    std::ifstream in(TIVOLEN_WORDS_TEXTS);
    std::vector<TextRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::stringstream split(line);
        std::string field;
        while (std::getline(split, field, '\t'))
            fields.push_back(field);
        // getline yields no field after a trailing tab, so a row with empty last columns splits
        // short: "xyz\tunknown" gives two fields. Padding to four keeps the indexing below in
        // bounds.
        fields.resize(4);
        rows.push_back({fields[0], fields[1], fields[2], fields[3]});
    }
    return rows;
}

// An empty list gives no names, and spaces around a comma stay part of the name.
std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> names;
    std::stringstream split(list);
    std::string name;
    while (std::getline(split, name, ','))
        names.push_back(name);
    return names;
}

// Returns 0 for a name that is not found, so callers can tell a mistyped answer in the table from
// a real unit.
int UnitCode(const std::string& name) {
    int code = 0;
    return tvu_unit_code(name.c_str(), &code) == TVU_OK ? code : 0;
}

std::wstring Wide(const std::string& text) {
    std::wstring wide;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t at = 0; at < text.size();) {
        unsigned long point = 0;
        const size_t length = support::DecodeUtf8(bytes + at, text.size() - at, point);
        // A length of 0 would leave `at` where it is and loop forever, so undecodable text ends
        // the conversion with an empty string.
        if (length == 0)
            return std::wstring();
        wide += static_cast<wchar_t>(point);
        at += length;
    }
    return wide;
}

// True for "ft", false for "m/s" or "N m": an operator, bracket or space makes the text more than
// one word.
bool OneWord(const std::string& text) {
    return text.find_first_of("/*^ ()") == std::string::npos;
}

// Compares without a tolerance, and leaves the `unit` member out: two expressions equal in value
// may carry different unit codes.
void ExpectSameUnit(const tvu_unit_expression& got, const tvu_unit_expression& want) {
    EXPECT_EQ(Bits(want.factor), Bits(got.factor));
    EXPECT_EQ(Bits(want.offset), Bits(got.offset));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(want.dimension[i], got.dimension[i]);
}

TEST(RealWorldTexts, TheTableHoldsTwoHundredTextsOfEveryKind) {
    const std::vector<TextRow> rows = ReadRows();
    EXPECT_GE(rows.size(), 200u);
    for (const char* kind : {"unit", "expression", "ambiguous", "unknown"}) {
        EXPECT_GT(std::count_if(rows.begin(), rows.end(),
                                [kind](const TextRow& row) { return row.expect == kind; }),
                  5)
            << kind;
    }
}

TEST(RealWorldTexts, EachReadsAsItsRowSays) {
    const int all = TVU_RESOLVE_IGNORE_CASE | TVU_RESOLVE_EXPRESSIONS;
    for (const TextRow& row : ReadRows()) {
        SCOPED_TRACE(row.text + " (" + row.source + ")");
        tvu_unit_expression parsed;
        const int parse = tvu_parse_unit(row.text.c_str(), &parsed, nullptr);
        int code = 0, candidates[16];
        size_t count = 0;
        const int resolved = tvu_resolve(row.text.c_str(), all, &code, candidates, 16, &count);
        const UnitExpression cpp = UnitExpression::Parse(Wide(row.text).c_str());
        // Holds for rows of every kind: the C and C++ parsers must accept and refuse the same
        // texts.
        EXPECT_EQ(parse == TVU_OK, cpp.IsValid());
        if (row.expect == "unit") {
            const int unit = UnitCode(row.answer);
            ASSERT_NE(0, unit) << row.answer;
            ASSERT_EQ(TVU_OK, parse);
            tvu_unit_expression want;
            ASSERT_EQ(TVU_OK, tvu_parse_unit(row.answer.c_str(), &want, nullptr));
            ExpectSameUnit(parsed, want);
            ASSERT_EQ(TVU_OK, resolved);
            // The unit itself, or the first of its group equal to it (N/mm2 is MegaPascal).
            int group = 0;
            tvu_group_of_unit(unit, &group);
            // The mask drops the low 12 bits, which number the unit within its group: 0x2017
            // becomes 0x2000.
            EXPECT_EQ(group, code & 0xFF000);
            double factor = 0.0, offset = 0.0;
            tvu_unit_factor(code, &factor, &offset);
            EXPECT_EQ(Bits(want.factor), Bits(factor));
        } else if (row.expect == "expression") {
            ASSERT_EQ(TVU_OK, parse);
            tvu_unit_expression want;
            ASSERT_EQ(TVU_OK, tvu_parse_unit(row.answer.c_str(), &want, nullptr)) << row.answer;
            ExpectSameUnit(parsed, want);
        } else if (row.expect == "ambiguous") {
            EXPECT_EQ(TVU_FAILED, parse);
            ASSERT_EQ(UnitExpression::eAmbiguousWord, cpp.GetProblem());
            // The first call, given no buffer, returns the count that sizes the vector; the second
            // fills it.
            std::vector<int> listed(cpp.GetCandidates(nullptr));
            cpp.GetCandidates(listed.data());
            std::vector<int> want;
            for (const std::string& name : Split(row.answer))
                want.push_back(UnitCode(name));
            // Both lists are sorted because only the set of candidates matters, not their order.
            std::sort(want.begin(), want.end());
            std::sort(listed.begin(), listed.end());
            EXPECT_EQ(want, listed);
            // For longer texts with an ambiguous word in them, only the parser's answer is
            // checked.
            if (OneWord(row.text)) {
                ASSERT_EQ(TVU_AMBIGUOUS, resolved);
                // `count` is capped at the array's 16 entries so that the copy cannot read past
                // its end.
                std::vector<int> c(candidates, candidates + std::min<size_t>(count, 16));
                std::sort(c.begin(), c.end());
                EXPECT_EQ(want, c);
            }
        } else {
            // A misspelt kind in the table fails here instead of passing as "unknown".
            ASSERT_EQ("unknown", row.expect);
            EXPECT_EQ(TVU_FAILED, parse);
            EXPECT_EQ(TVU_FAILED, resolved);
        }
    }
}

}  // namespace
