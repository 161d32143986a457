// The catalogue's symbol look-up, which the text layer reads: every symbol
// of every row found by its code, beside its own identifier, and numbered in
// the catalogue order the text layer's per-symbol tables rely on.
#include <string>

#include <gtest/gtest.h>

#include <tivolen/units/UnitsConfig.h>
#include <tivolen/units/UnitsUtilities.h>

#include "CatalogueFacts.h"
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
    ASSERT_EQ(catalogue::SymbolTotal(), static_cast<size_t>(TVU_FACTS_SYMBOLS));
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
                ASSERT_NE(symbol.record->Text(), nullptr);
            }
        }
    }
    EXPECT_EQ(ordinal, catalogue::SymbolTotal());
}

// Just past each edge of the catalogue, read from the rows themselves.
TEST(SymbolTable, CodesThatAreNoSymbolFindNothing) {
    const catalogue::GroupRows length = catalogue::RowsOfGroup(2);
    const catalogue::UnitRow& inch = *catalogue::FindRow(ksv::IDesignPropertyUnits::eInch);
    const int pastTheSymbols = MakeSymbolCode(inch.code, static_cast<int>(inch.SymbolCount()) + 1);
    const int pastTheUnits =
        MakeSymbolCode(MakeTypeCode(MakeGroupCode(2), static_cast<int>(length.count) + 1), 1);
    const int pastTheGroups = MakeSymbolCode(MakeGroupCode(catalogue::kGroupCount + 1) | 1, 1);
    const int noSymbolNumber = inch.code;
    const int noUnitNumber = MakeSymbolCode(MakeGroupCode(2), 1);
    const int highBits = MakeSymbolCode(inch.code, 1) | 0x10000000;
    for (int code : {0, -1, pastTheSymbols, pastTheUnits, pastTheGroups, noSymbolNumber,
                     noUnitNumber, highBits})
        EXPECT_FALSE(catalogue::FindSymbol(code)) << std::hex << code;
    EXPECT_TRUE(catalogue::FindSymbol(pastTheSymbols - (1 << kSymbolShift)));
}

}  // namespace
