// The whole catalogue through the expression parser, generated from the rows
// themselves (compiled here with the spelling notation): every definition
// written out in its own grouping parses to the unit's factor and tag bit for
// bit, and every global name, alias and symbol parses to exactly its unit.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "CatalogueFacts.h"
#include "TestSupport.h"
#include "catalogue/Catalogue.h"

namespace spelling {

// Symbols are numbered from 1, so this is the unit's first. A unit without one gives "?", because
// a wstring cannot be built from a null pointer.
std::wstring Word(catalogue::teType code) {
    using namespace tivolen::platform::core::units;
    const wchar_t* symbol = UnitsConfig::GetInstance()->GetGlobalName(MakeSymbolCode(code, 1));
    return symbol == nullptr ? L"?" : symbol;
}

}  // namespace spelling

namespace {

using namespace tivolen::platform::core::units;
using support::Bits;
using support::G17;
using support::Hex;

std::string Utf8(const std::wstring& text) {
    return support::Utf8(text.c_str());
}

// The catalogue's own figures for one unit. A null tag means that the unit could not be read, and
// both tests assert on it before they use the rest.
struct Expected {
    double factor;
    double offset;
    // Points at the array inside the converter and copies nothing, so it is valid only as long as
    // the converter is.
    const int (*tag)[7];
};

Expected Read(int code) {
    Expected expected = {0.0, 0.0, nullptr};
    const UnitConverter* converter = support::Converter(code);
    if (converter != nullptr && support::ReadFactor(code, expected.factor, expected.offset))
        expected.tag = &converter->GetDimTag();
    return expected;
}

// Hands each catalogue row to the visitor, group by group. Groups are numbered from 1 up to and
// including kGroupCount, while rows within a group count from 0.
template <class Visit>
void ForEachRow(Visit visit) {
    for (int g = 1; g <= spelling::catalogue::kGroupCount; ++g) {
        const spelling::catalogue::GroupRows rows = spelling::catalogue::RowsOfGroup(g);
        for (size_t i = 0; i < rows.count; ++i)
            visit(rows.rows[i]);
    }
}

TEST(CatalogueExpressions, EveryDefinitionParsesToItsUnitBitForBit) {
    size_t spelt = 0, coherent = 0, linear = 0;
    // A failed ASSERT or a return inside this lambda ends only the current row, and the walk goes
    // on with the next. The totals after the loop then fall short for a row that was dropped
    // before it was counted.
    ForEachRow([&](const spelling::catalogue::UnitRow& row) {
        spelling::Recorder recorder;
        // The row's definition is run against a recorder, which keeps its form, factor and text;
        // the form decides below whether there is a product to parse.
        row.Define(recorder);
        const Expected expected = Read(row.code);
        ASSERT_NE(nullptr, expected.tag) << Hex(row.code);
        // Units defined with an offset are counted and left out, as the texts tried here are
        // products and must have no offset.
        if (recorder.form == spelling::Recorder::kLinear) {
            ++linear;
            return;
        }
        std::wstring text = recorder.text;
        if (recorder.form == spelling::Recorder::kBase) {
            // The coherent unit itself: no atoms to spell it with.
            if (recorder.factor == 1.0) {
                ++coherent;
                return;
            }
            // A scaled base is that scale times the group's coherent unit.
            std::wstring base;
            // The coherent unit is found by recording the rows of the same group until one is a
            // base with factor 1. The search stops at the first, and a group without one fails the
            // assertion below.
            const spelling::catalogue::GroupRows rows =
                spelling::catalogue::RowsOfGroup(GroupNumberOf(row.code));
            for (size_t i = 0; i < rows.count && base.empty(); ++i) {
                spelling::Recorder probe;
                rows.rows[i].Define(probe);
                if (probe.form == spelling::Recorder::kBase && probe.factor == 1.0)
                    base = spelling::Word(rows.rows[i].code);
            }
            ASSERT_FALSE(base.empty()) << Hex(row.code);
            spelling::Recorder scale;
            // A fresh recorder spells the number, so the row's own record is not disturbed. The
            // space before the symbol is read as a product, as in "kN m".
            text = spelling::Spell(scale, spelling::catalogue::Num{recorder.factor}) + L" " + base;
        }
        ++spelt;
        const std::string shown = Utf8(text);
        const UnitExpression expression = UnitExpression::Parse(text.c_str());
        ASSERT_TRUE(expression.IsValid())
            << Hex(row.code) << " '" << shown
            << "': " << UnitExpression::DescribeProblem(expression.GetProblem()) << " at "
            << expression.GetErrorOffset();
        EXPECT_EQ(Bits(expected.factor), Bits(expression.GetFactor()))
            << Hex(row.code) << " '" << shown << "' gives " << G17(expression.GetFactor())
            << ", the catalogue " << G17(expected.factor);
        EXPECT_TRUE(TagEqual(expression.GetDimTag(), *expected.tag))
            << Hex(row.code) << " '" << shown << "'";
        EXPECT_FALSE(expression.HasOffset()) << shown;
        // An expression equal to a unit lists it among its exact matches.
        std::vector<int> matches(expression.GetMatches(nullptr));
        expression.GetMatches(matches.data());
        EXPECT_NE(matches.end(), std::find(matches.begin(), matches.end(), row.code))
            << Hex(row.code) << " '" << shown << "'";
        // The C interface reads the UTF-8 text to the same bits.
        tvu_unit_expression c;
        ASSERT_EQ(TVU_OK, tvu_parse_unit(shown.c_str(), &c, nullptr)) << shown;
        EXPECT_EQ(Bits(expected.factor), Bits(c.factor)) << shown;
        // It names the first equal unit, unless equal units of several groups
        // leave the reader's meaning open (0.001*Radian is also a part per
        // thousand): then it names none, and the resolver lists them.
        bool oneGroup = true;
        for (int unit : matches)
            oneGroup = oneGroup && GroupCodeOf(unit) == GroupCodeOf(matches.front());
        EXPECT_EQ(oneGroup ? matches.front() : 0, c.unit) << shown;
        if (!oneGroup) {
            int code = 0, candidates[64];
            size_t count = 0;
            // The resolver must give the same candidates in the same order as GetMatches.
            EXPECT_EQ(TVU_AMBIGUOUS, tvu_resolve(shown.c_str(), TVU_RESOLVE_EXPRESSIONS, &code,
                                                 candidates, 64, &count))
                << shown;
            // The count is capped at the array's 64 places, so the copy stays inside the array
            // even if a larger number is reported.
            EXPECT_EQ(matches,
                      std::vector<int>(candidates, candidates + std::min<size_t>(count, 64)))
                << shown;
        }
    });
    // Each row adds to exactly one of the three counters, so their sum has to be the number of
    // units. The lower bound on spelt keeps the test from passing with most rows counted but not
    // parsed.
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_OFFSET_UNITS), linear);
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_UNITS), spelt + linear + coherent);
    EXPECT_GT(spelt, 750u);
}

TEST(CatalogueExpressions, EveryNameAliasAndSymbolParsesToExactlyItsUnit) {
    size_t units = 0, names = 0, symbols = 0;
    ForEachRow([&](const spelling::catalogue::UnitRow& row) {
        ++units;
        const Expected expected = Read(row.code);
        ASSERT_NE(nullptr, expected.tag) << Hex(row.code);
        // Shared by the name, the alias and the symbols of a row. Its early return and its failed
        // assertions leave only this lambda, so the word is still counted by the caller.
        auto check = [&](const wchar_t* word) {
            const std::wstring text = word;
            const std::string shown = Utf8(text);
            const UnitExpression expression = UnitExpression::Parse(word);
            // A word decided as ambiguous in practice ("ton", "lb") is
            // refused with its unit among the candidates.
            size_t noted = 0;
            // No buffer is passed, so the call serves for its answer and the count alone. A
            // failure that still reports more than one unit marks a word with several meanings.
            if (tvu_word_note(shown.c_str(), nullptr, 0, &noted) == TVU_FAILED && noted > 1) {
                ASSERT_EQ(UnitExpression::eAmbiguousWord, expression.GetProblem()) << shown;
                // Sized by a first call and filled by a second, as with the matches above.
                std::vector<int> candidates(expression.GetCandidates(nullptr));
                expression.GetCandidates(candidates.data());
                EXPECT_NE(candidates.end(),
                          std::find(candidates.begin(), candidates.end(), row.code))
                    << shown;
                return;
            }
            ASSERT_TRUE(expression.IsValid()) << Hex(row.code) << " '" << shown << "'";
            // Both must give this very unit, even where another unit with the same factor and tag
            // comes earlier in code order.
            EXPECT_EQ(row.code, expression.GetUnit()) << "'" << shown << "'";
            EXPECT_EQ(row.code, expression.GetCatalogueUnit()) << "'" << shown << "'";
            EXPECT_EQ(Bits(expected.factor), Bits(expression.GetFactor())) << shown;
            // The parser's flag must agree with the catalogue: a unit whose offset is 0.0 has to
            // report none.
            EXPECT_EQ(expected.offset != 0.0, expression.HasOffset()) << shown;
            if (expression.HasOffset()) {
                EXPECT_EQ(Bits(expected.offset), Bits(expression.GetOffset())) << shown;
            }
            EXPECT_TRUE(TagEqual(expression.GetDimTag(), *expected.tag)) << shown;
            tvu_unit_expression c;
            ASSERT_EQ(TVU_OK, tvu_parse_unit(shown.c_str(), &c, nullptr)) << shown;
            EXPECT_EQ(row.code, c.unit) << shown;
            EXPECT_EQ(Bits(expected.factor), Bits(c.factor)) << shown;
            EXPECT_EQ(Bits(expected.offset), Bits(c.offset)) << shown;
        };
        check(row.Name());
        ++names;
        if (row.Alias() != nullptr) {
            check(row.Alias());
            ++names;
        }
        for (size_t k = 1; k <= row.SymbolCount(); ++k) {
            check(row.Symbol(k));
            ++symbols;
        }
    });
    // The totals are compared with the published facts, so a row, alias or symbol skipped by the
    // loops shows up here.
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_UNITS), units);
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_UNIT_NAMES), names);
    EXPECT_EQ(static_cast<size_t>(TVU_FACTS_SYMBOLS), symbols);
}

}  // namespace
