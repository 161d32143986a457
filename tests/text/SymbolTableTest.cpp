// The catalogue's symbol look-up, which the text layer reads: every symbol
// of every row found by its code, beside its own identifier, and numbered in
// the catalogue order the text layer's per-symbol tables rely on.
#include <string>

#include <gtest/gtest.h>

#include <tivolen/units/UnitsConfig.h>
#include <tivolen/units/UnitsUtilities.h>

#include "catalogue/Rows.h"

namespace {

using namespace tivolen::platform::core::units;

std::string Narrow(const wchar_t* name) {
    std::string out;
    for (; name != nullptr && *name != L'\0'; ++name)
        out += static_cast<char>(*name);  // every global name is ASCII
    return out;
}

TEST(SymbolTable, EachSymbolSitsBesideItsIdentifierInCatalogueOrder) {
    ASSERT_EQ(catalogue::SymbolTotal(), 1846u);
    size_t ordinal = 0;
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
        for (size_t i = 0; i < rows.count; ++i) {
            const catalogue::UnitRow& row = rows.rows[i];
            for (size_t k = 1; k <= row.SymbolCount(); ++k, ++ordinal) {
                const int code = MakeSymbolCode(row.code, static_cast<int>(k));
                SCOPED_TRACE(Narrow(row.Symbol(k)));
                EXPECT_TRUE(UnitsUtilities::IsUnitSymbol(code));
                const catalogue::SymbolRef symbol = catalogue::FindSymbol(code);
                ASSERT_TRUE(symbol);
                EXPECT_EQ(symbol.code, code);
                EXPECT_EQ(symbol.record, row.Record(k));
                EXPECT_EQ(Narrow(UnitsConfig::GetInstance()->GetGlobalName(code)),
                          Narrow(symbol.Identifier()));
                EXPECT_EQ(catalogue::SymbolOrdinal(symbol), ordinal);
                ASSERT_NE(symbol.record->text, nullptr);
            }
        }
    }
    EXPECT_EQ(ordinal, catalogue::SymbolTotal());
}

TEST(SymbolTable, CodesThatAreNoSymbolFindNothing) {
    for (int code :
         {0, 0x2016, 0x2000, 0xA02016 + 0x100000, 0x1102016, 0x10102016, -1, 0x102043, 0x145001})
        EXPECT_FALSE(catalogue::FindSymbol(code)) << std::hex << code;
}

}  // namespace
