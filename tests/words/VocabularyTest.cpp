// The word service's own tables against the catalogue: every vocabulary
// word names what its row says, every decision lists every candidate it
// names, and every prefix base is a unit, so that a misspelt target is a
// failing test rather than a word that silently names nothing.
#include <gtest/gtest.h>
#include <wchar.h>

#include <string>

#include <tivolen/units/Units.h>

#include "expression/Words.h"
#include "words/Vocabulary.h"
#include "words/Words.h"

namespace {

using namespace tivolen::platform::core::units;
using words::WordMatch;

std::string Narrow(const wchar_t* text) {
    std::string out;
    for (; *text != L'\0'; ++text)
        out += *text < 0x80 ? static_cast<char>(*text) : '?';
    return out;
}

// The unit or value a text of catalogue words reads as.
UnitExpression Read(const wchar_t* text) {
    return UnitExpression::Parse(text);
}

TEST(Vocabulary, EveryWordNamesItsTarget) {
    for (const words::VocabularyWord& row : words::Vocabulary()) {
        SCOPED_TRACE(Narrow(row.Word()));
        EXPECT_STRNE("", row.Source());
        const UnitExpression target = Read(row.Target());
        ASSERT_TRUE(target.IsValid()) << Narrow(row.Target());
        const UnitExpression word = Read(row.Word());
        ASSERT_TRUE(word.IsValid());
        EXPECT_EQ(target.GetFactor(), word.GetFactor());
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(target.GetDimTag()[k], word.GetDimTag()[k]);
        const WordMatch match = words::ResolveWord(row.Word(), wcslen(row.Word()));
        EXPECT_TRUE(match.kind == WordMatch::kUnit || match.kind == WordMatch::kComposed);
    }
}

TEST(Vocabulary, EveryDecisionListsEachCandidateAndItsReason) {
    for (const words::Decision& row : words::Decisions()) {
        SCOPED_TRACE(Narrow(row.Word()));
        size_t named = 0;
        for (const wchar_t* name : row.Candidates()) {
            if (name == nullptr)
                continue;
            ++named;
            ksv::IDesignPropertyUnits::teType unit;
            EXPECT_EQ(eOk, UnitsUtilities::GetUnitType(name, unit)) << Narrow(name);
        }
        const WordMatch match = words::ResolveWord(row.Word(), wcslen(row.Word()));
        ASSERT_EQ(WordMatch::kAmbiguous, match.kind);
        EXPECT_EQ(named, match.candidateCount);
        ASSERT_NE(nullptr, match.note);
        EXPECT_GT(strlen(match.note), 20u);
    }
}

TEST(Vocabulary, EveryPrefixBaseIsAUnitOrAnExpression) {
    for (const words::PrefixBase& base : words::PrefixBases()) {
        SCOPED_TRACE(Narrow(base.Target()));
        EXPECT_TRUE(Read(base.Target()).IsValid());
        for (const wchar_t* symbol : base.Symbols()) {
            if (symbol == nullptr)
                continue;
            // kilo-: composed, or a catalogue word of its own that answers first.
            const std::wstring kilo = std::wstring(L"k") + symbol;
            const UnitExpression read = Read(kilo.c_str());
            ASSERT_TRUE(read.IsValid()) << Narrow(kilo.c_str());
            EXPECT_EQ(1000.0 * Read(base.Target()).GetFactor(), read.GetFactor())
                << Narrow(kilo.c_str());
        }
    }
}

// The composed value is the base times the power of ten as a literal:
// exact for the positive powers a prefix has, and a division for the
// negative ones ("dL" is L/10 exactly).
TEST(Vocabulary, APrefixScalesByItsPowerOfTen) {
    GenericConverter value(1.0);
    const WordMatch deci = words::ResolveWord(L"dL", 2);
    ASSERT_EQ(WordMatch::kComposed, deci.kind);
    ASSERT_TRUE(expression::ComposedValue(deci, value));
    EXPECT_EQ(Read(L"L/10").GetFactor(), UnitExpression::Parse(L"dL").GetFactor());
    EXPECT_EQ(-1, deci.power10);
    const WordMatch yotta = words::ResolveWord(L"YJ", 2);
    ASSERT_EQ(WordMatch::kComposed, yotta.kind);
    EXPECT_EQ(1e24, UnitExpression::Parse(L"YJ").GetFactor());
    EXPECT_EQ(WordMatch::kNone, words::ResolveWord(L"kft", 3).kind);
    EXPECT_EQ(WordMatch::kNone, words::ResolveWord(L"pH", 2).kind);
}

// The indexes are read by length, not to a terminator: a word is exactly its
// code units, neither a prefix of a longer text nor its NUL, and a display
// text (UTF-8 in the rows) matches only in full.
TEST(WordIndex, AWordIsExactlyItsCodeUnits) {
    const int kMeter = ksv::IDesignPropertyUnits::eMeter;
    const int kDegreeFahrenheit = ksv::IDesignPropertyUnits::eDegreeFahrenheit;
    struct Case {
        const wchar_t* text;
        size_t length;
        bool folded;
        WordMatch::Kind kind;
        int unit;
    };
    const Case kCases[] = {
        {L"metres", 5, false, WordMatch::kUnit, kMeter},  // "metre"
        {L"metre\0", 6, false, WordMatch::kNone, 0},
        {L"metr", 4, false, WordMatch::kNone, 0},
        {L"METRES", 5, true, WordMatch::kUnit, kMeter},  // "METRE"
        {L"METRE\0", 6, true, WordMatch::kNone, 0},
        {L"\u00B0F", 2, false, WordMatch::kUnit, kDegreeFahrenheit},
        {L"\u00B0FF", 2, false, WordMatch::kUnit, kDegreeFahrenheit},
        {L"\u00B0FF", 3, false, WordMatch::kNone, 0},
        {L"\u00B0f", 2, true, WordMatch::kNone, 0},  // display texts keep their case
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(Narrow(c.text) + " length " + std::to_string(c.length));
        const WordMatch match = c.folded ? words::ResolveFolded(c.text, c.length)
                                         : words::ResolveWord(c.text, c.length);
        EXPECT_EQ(c.kind, match.kind);
        EXPECT_EQ(c.unit, match.unit);
    }
}

}  // namespace
