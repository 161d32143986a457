// The display-text table against the catalogue: one row per symbol, each
// beside its own identifier, in the order the look-up relies on.
#include <string>

#include <gtest/gtest.h>

#include <tivolen/units/UnitsConfig.h>
#include <tivolen/units/UnitsUtilities.h>

#include "text/SymbolTexts.h"

namespace {

using namespace tivolen::platform::core::units;

std::string Narrow(const wchar_t* name) {
    std::string out;
    for (; name != nullptr && *name != L'\0'; ++name)
        out += static_cast<char>(*name);  // every global name is ASCII
    return out;
}

TEST(SymbolTable, EachRowSitsBesideItsIdentifierInCatalogueOrder) {
    ASSERT_EQ(text::kSymbolTextCount, 1846u);
    for (size_t i = 0; i < text::kSymbolTextCount; ++i) {
        const text::SymbolTextRow& row = text::kSymbolTexts[i];
        SCOPED_TRACE(row.identifier);
        EXPECT_TRUE(UnitsUtilities::IsUnitSymbol(row.code));
        EXPECT_EQ(Narrow(UnitsConfig::GetInstance()->GetGlobalName(row.code)), row.identifier);
        EXPECT_EQ(text::FindSymbolText(row.code), &row);
        if (i > 0) {
            const int before = text::kSymbolTexts[i - 1].code;
            const bool ordered = (before & 0xFFFFF) < (row.code & 0xFFFFF) ||
                                 ((before & 0xFFFFF) == (row.code & 0xFFFFF) &&
                                  (before >> 20) < (row.code >> 20));
            EXPECT_TRUE(ordered);
        }
    }
}

}  // namespace
