// The library loads its built-in definitions without the check a host's
// words get (that nothing reads the word yet), which would cost every
// process's first parse a search for suggestions per word: this test makes
// that check of every built-in word instead.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "definitions/Levels.h"
#include "expression/DefinedWords.h"
#include "expression/Parser.h"

namespace {

using namespace tivolen::platform::core::units;

// What a word means without any definitions.
class NoWords : public expression::DefinedWords {
public:
    bool Find(const wchar_t*, size_t, expression::DefinedWord&) const override { return false; }
};

TEST(BuiltInDefinitions, EveryWordIsReadByNothingElse) {
    const UnitDefinitions& builtIn = UnitDefinitions::BuiltIn();
    ASSERT_GT(builtIn.GetCount(), 0u);
    const NoWords none;
    for (size_t i = 0; i < builtIn.GetCount(); ++i) {
        const int code = builtIn.GetCode(i);
        for (const char* word : {builtIn.GetName(code), builtIn.GetSymbol(code)}) {
            ASSERT_NE(word, nullptr);
            UnitExpression alone;
            expression::ParseUtf8(word, strlen(word), alone, nullptr,
                                  UnitExpression::eDialectDefault, nullptr, &none);
            EXPECT_EQ(alone.GetProblem(), UnitExpression::eUnknownWord) << word;
            EXPECT_EQ(definitions::FindLevel(word), nullptr) << word;
        }
    }
}

}  // namespace

// The exact path reads a built-in word as exactly as its definition: the
// double nearest the true value (checked against values worked out with
// exact fractions), and every built-in unit without an offset converts into
// its own definition's text unchanged, as a catalogue unit into its own.
TEST(BuiltInDefinitions, TheExactPathReadsThemAsTheirDefinitions) {
    const struct {
        double value;
        const char* from;
        const char* to;
        double exact;  // from the exact values: 0.45359237 kg, 9.80665 m/s², 0.3048 m
    } cases[] = {
        {1.0, "slug", "kg", 0x1.d30140bb8996fp+3},   // 14.593902937206364, the contract ...366
        {1.0, "slug", "lbm", 0x1.01647391ce474p+5},  // 32.17404855643045
        {3.0, "%", "1", 0x1.eb851eb851eb8p-6},       // 0.03
        {7.0, "mSv", "Sv", 0x1.cac083126e979p-8},    // 0.007
        {2.5, "kat", "mol/min", 0x1.2cp+7},          // 150
        {1.0, "Ci", "kBq", 3.7e7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        double result = 0.0;
        ASSERT_EQ(TVU_OK, tvu_convert_expression_exact(c.value, c.from, c.to, &result));
        EXPECT_EQ(c.exact, result);
        ASSERT_EQ(TVU_OK, tvu_convert_expression_exact_array(&c.value, c.from, &result, c.to, 1));
        EXPECT_EQ(c.exact, result);
    }
    const UnitDefinitions& builtIn = UnitDefinitions::BuiltIn();
    size_t checked = 0;
    for (size_t i = 0; i < builtIn.GetCount(); ++i) {
        const int code = builtIn.GetCode(i);
        const char* name = builtIn.GetName(code);
        SCOPED_TRACE(name);
        for (double value : {1.0, 0.1, 5.5, -273.15, 1e300, 4.9e-324}) {
            double result = 0.0;
            ASSERT_EQ(TVU_OK, tvu_convert_expression_exact(value, name, builtIn.GetDefinition(code),
                                                           &result));
            EXPECT_EQ(value, result);
        }
        ++checked;
    }
    EXPECT_EQ(builtIn.GetCount(), checked);
}
