// The cross-surface resolution table, through C and C++: every catalogue word
// in four cases, every display text and about a thousand expressions give
// the same answer in both, resolve and parse name the same unit, and no short
// symbol is ever read in another case.
#include <gtest/gtest.h>
#include <string.h>

#include <fstream>
#include <string>
#include <vector>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "ResolutionRow.h"
#include "ResolutionTexts.h"
#include "TestSupport.h"

namespace {

using namespace tivolen::platform::core::units;
using support::Bits;
using words_tests::ReadRow;
using words_tests::ResolutionRow;
using words_tests::ResolutionTexts;

std::wstring Wide(const std::string& text) {
    std::wstring wide;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t at = 0; at < text.size();) {
        unsigned long point = 0;
        const size_t length = support::DecodeUtf8(bytes + at, text.size() - at, point);
        if (length == 0)
            return std::wstring();
        if (sizeof(wchar_t) == 2 && point >= 0x10000) {
            wide += static_cast<wchar_t>(0xD800 + ((point - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<wchar_t>(point);
        }
        at += length;
    }
    return wide;
}

// The table's lines as the program wrote them, the text first; none where
// the build runs no programs (cross builds), and the texts are made here.
std::vector<std::string> TableLines() {
    std::vector<std::string> lines;
    std::ifstream table(TIVOLEN_WORDS_TABLE, std::ios::binary);
    for (std::string line; std::getline(table, line);) {
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    }
    return lines;
}

const std::vector<ResolutionRow>& Rows() {
    static const std::vector<ResolutionRow> rows = [] {
        std::vector<ResolutionRow> all;
        const std::vector<std::string> lines = TableLines();
        std::vector<std::string> texts;
        for (const std::string& line : lines)
            texts.push_back(line.substr(0, line.find('\t')));
        if (texts.empty())
            texts = ResolutionTexts();
        for (const std::string& text : texts)
            all.push_back(ReadRow(text));
        return all;
    }();
    return rows;
}

TEST(ResolutionTable, CoversEveryWordInFourCasesAndAThousandExpressions) {
    EXPECT_GT(Rows().size(), 8000u);
}

// The table is what the library answers now, line for line.
TEST(ResolutionTable, TheWrittenTableIsCurrent) {
    const std::vector<std::string> lines = TableLines();
    if (lines.empty())
        GTEST_SKIP() << "no table at " << TIVOLEN_WORDS_TABLE;
    ASSERT_EQ(lines.size(), Rows().size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], words_tests::TableLine(Rows()[i]));
}

TEST(ResolutionTable, CAndCppGiveTheSameAnswers) {
    for (const ResolutionRow& row : Rows()) {
        SCOPED_TRACE(row.text);
        const std::wstring wide = Wide(row.text);
        ASSERT_FALSE(wide.empty());
        int code = 0, candidates[64];
        size_t count = 0;
        const ErrorCode answer =
            UnitsHost::Resolve(wide.c_str(), words_tests::kResolveAll, code, candidates, 64, count);
        EXPECT_EQ(row.resolved, static_cast<int>(answer));
        if (answer == eOk) {
            EXPECT_EQ(row.code, code);
        } else if (count <= 64) {
            EXPECT_EQ(row.candidates, std::vector<int>(candidates, candidates + count));
        }
        const UnitExpression parsed = UnitExpression::Parse(wide.c_str());
        ASSERT_EQ(row.parsed == TVU_OK, parsed.IsValid());
        if (!parsed.IsValid())
            continue;
        EXPECT_EQ(row.expression.unit, parsed.GetCatalogueUnit());
        EXPECT_EQ(Bits(row.expression.factor), Bits(parsed.GetFactor()));
        EXPECT_EQ(Bits(row.expression.offset), Bits(parsed.HasOffset() ? parsed.GetOffset() : 0.0));
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(row.expression.dimension[i], parsed.GetDimTag()[i]);
    }
}

// One text, one unit: what tvu_resolve names is what tvu_parse_unit reads
// (Mm2 was the square millimetre to one and the square megametre to the
// other, ca the centiampere and the centare).
TEST(ResolutionTable, ResolveAndParseNameTheSameUnit) {
    size_t both = 0;
    for (const ResolutionRow& row : Rows()) {
        if (row.resolved != TVU_OK || row.parsed != TVU_OK)
            continue;
        SCOPED_TRACE(row.text);
        ++both;
        double factor = 0.0, offset = 0.0;
        ASSERT_EQ(TVU_OK, tvu_unit_factor(row.code, &factor, &offset));
        int dimension[7];
        ASSERT_EQ(TVU_OK, tvu_dimension(row.code, dimension));
        EXPECT_EQ(Bits(factor), Bits(row.expression.factor));
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(dimension[i], row.expression.dimension[i]);
        // The same unit, not only an equal one ("mile_statute" is Mile_statute
        // to both, never Mile to one of them).
        if (row.expression.unit != 0) {
            EXPECT_EQ(row.code & 0xFFFFF, row.expression.unit);
        }
        // A text that reads as one word names that word's unit.
        if (row.expression.unit != 0 && row.expression.offset != 0.0) {
            EXPECT_EQ(Bits(offset), Bits(row.expression.offset));
        }
    }
    EXPECT_GT(both, 5000u);
}

// A text the parser reads as one catalogue word ("quart", "RADIAN" by the
// case rule) is that word's unit to tvu_resolve too, never ambiguous between
// the units of other groups that share its value; and a prefixed word keeps
// its base unit's quantity ("kJ" is energy, as "J" is, never a torque).
TEST(ResolutionTable, AWordTheParserReadsIsItsOwnUnitToResolve) {
    size_t words = 0;
    for (const ResolutionRow& row : Rows()) {
        if (row.parsed != TVU_OK)
            continue;
        const UnitExpression parsed = UnitExpression::Parse(Wide(row.text).c_str());
        if (parsed.GetUnit() == 0)
            continue;
        SCOPED_TRACE(row.text);
        ++words;
        ASSERT_EQ(TVU_OK, row.resolved);
        EXPECT_EQ(parsed.GetUnit(), row.code & 0xFFFFF);
    }
    EXPECT_GT(words, 5000u);
    for (const char* text : {"kJ", "kilojoule", "MJ", "kJ/kg"}) {
        SCOPED_TRACE(text);
        const ResolutionRow row = ReadRow(text);
        if (row.resolved == TVU_FAILED)
            continue;  // equal to no catalogue unit
        ASSERT_EQ(TVU_OK, row.resolved);
        EXPECT_EQ(row.expression.unit, row.code);
    }
    const ResolutionRow kilojoule = ReadRow("kJ");
    ASSERT_EQ(TVU_OK, kilojoule.resolved);
    EXPECT_EQ(0x13000, GroupCodeOf(kilojoule.code));
}

// The case rule: a symbol of one to three characters is never read in
// another case. A case variant of one resolves only if it is itself a word.
TEST(ResolutionTable, AShortSymbolIsNeverReadInAnotherCase) {
    std::vector<int> groups(tvu_groups(nullptr, 0));
    tvu_groups(groups.data(), groups.size());
    size_t checked = 0;
    for (int group : groups) {
        std::vector<int> units(tvu_units(group, nullptr, 0));
        tvu_units(group, units.data(), units.size());
        for (int unit : units) {
            std::vector<int> symbols(tvu_symbols(unit, nullptr, 0));
            tvu_symbols(unit, symbols.data(), symbols.size());
            for (int symbol : symbols) {
                const std::string name = words_tests::NameOf(symbol);
                if (name.size() > 3)
                    continue;
                for (int how = 1; how < 4; ++how) {
                    const std::string variant = words_tests::Cased(name, how);
                    if (variant == name)
                        continue;
                    ++checked;
                    SCOPED_TRACE(variant + " of " + name);
                    int folded = 0, exact = 0;
                    size_t count = 0;
                    const int answer = tvu_resolve(variant.c_str(), TVU_RESOLVE_IGNORE_CASE,
                                                   &folded, nullptr, 0, &count);
                    // Or the symbol's own unit, by its name ("MIL" is Mil, as "mil" is).
                    if (answer != TVU_OK || (folded & 0xFFFFF) == unit)
                        continue;
                    ASSERT_EQ(TVU_OK, tvu_resolve(variant.c_str(), TVU_RESOLVE_EXACT, &exact,
                                                  nullptr, 0, &count));
                    EXPECT_EQ(exact, folded);
                }
            }
        }
    }
    EXPECT_GT(checked, 800u);
    int code = 0;
    size_t count = 0;
    EXPECT_EQ(TVU_OK, tvu_resolve("t", words_tests::kResolveAll, &code, nullptr, 0, &count));
    EXPECT_NE(0x1B003, code & 0xFFFFF);  // never Tesla
    EXPECT_EQ(TVU_FAILED, tvu_resolve("M", words_tests::kResolveAll, &code, nullptr, 0, &count));
}

// Every display text names its own unit, or a catalogue word keeps its
// meaning, or it is refused as ambiguous with its unit among the candidates.
TEST(ResolutionTable, EveryDisplayTextIsItsUnitOrAmbiguous) {
    size_t checked = 0;
    std::vector<int> groups(tvu_groups(nullptr, 0));
    tvu_groups(groups.data(), groups.size());
    for (int group : groups) {
        std::vector<int> units(tvu_units(group, nullptr, 0));
        tvu_units(group, units.data(), units.size());
        for (int unit : units) {
            std::vector<int> symbols(tvu_symbols(unit, nullptr, 0));
            tvu_symbols(unit, symbols.data(), symbols.size());
            for (int symbol : symbols) {
                char text[256];
                size_t needed = 0;
                if (UnitsText::IsComposite(symbol) ||
                    tvu_symbol_text(symbol, 0, text, sizeof text, &needed) != TVU_OK ||
                    strcmp(text, "1") == 0)
                    continue;
                SCOPED_TRACE(text);
                ++checked;
                const ResolutionRow row = ReadRow(text);
                int word = 0;
                const bool catalogueWord =
                    tvu_unit_code(text, &word) == TVU_OK || tvu_symbol_code(text, &word) == TVU_OK;
                if (row.resolved == TVU_OK) {
                    EXPECT_TRUE(catalogueWord || (row.code & 0xFFFFF) == unit)
                        << words_tests::Hex(row.code);
                } else {
                    ASSERT_EQ(TVU_AMBIGUOUS, row.resolved) << words_tests::Hex(unit);
                    bool listed = false;
                    for (int candidate : row.candidates)
                        listed = listed || (candidate & 0xFFFFF) == unit;
                    EXPECT_TRUE(listed || catalogueWord);
                }
            }
        }
    }
    EXPECT_GT(checked, 1700u);
}

}  // namespace
