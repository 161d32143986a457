// The library loads its built-in definitions without the check a host's
// words get (that nothing reads the word yet), which would cost every
// process's first parse a search for suggestions per word: this test makes
// that check of every built-in word instead.
#include <gtest/gtest.h>
#include <string.h>

#include <tivolen/units/Units.h>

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
