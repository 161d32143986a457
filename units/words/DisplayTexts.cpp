// The display texts as a search hands them out, from each symbol's record
// in its catalogue row.
#include "words/DisplayTexts.h"

#include <algorithm>

#include <tivolen/units/UnitTypes.h>

#include "catalogue/Rows.h"
#include "core/Utf8.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace words {

namespace {

// Catalogue order: by type code, then by symbol number.
bool Before(int a, int b) {
    // The type part is compared first, and the whole code decides only when both types are equal,
    // so bits outside the mask cannot pull the codes of one type apart.
    return (a & kTypeMask) != (b & kTypeMask) ? (a & kTypeMask) < (b & kTypeMask) : a < b;
}

}  // namespace

const std::vector<DisplayText>& DisplayTexts() {
    // The lambda runs once, on the first call, and threads that arrive meanwhile wait for it. The
    // vector never changes afterwards, so pointers into it stay valid.
    static const std::vector<DisplayText> texts = [] {
        std::vector<DisplayText> all;
        size_t count = 0;
        for (int g = 1; g <= catalogue::kGroupCount; ++g) {
            const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
            for (size_t i = 0; i < rows.count; ++i)
                count += rows.rows[i].SymbolCount();
        }
        // The first pass has counted the symbols, so no push_back below reallocates.
        all.reserve(count);
        for (int g = 1; g <= catalogue::kGroupCount; ++g) {
            const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
            for (size_t i = 0; i < rows.count; ++i) {
                const catalogue::UnitRow& row = rows.rows[i];
                // Symbols count from 1, and that number goes into the code.
                for (size_t k = 1; k <= row.SymbolCount(); ++k) {
                    const catalogue::SymbolRecord& record = *row.Record(k);
                    const int code = MakeSymbolCode(row.code, static_cast<int>(k));
                    all.push_back(DisplayText{code, utf::Utf8ToWide(record.Text()),
                                              utf::Utf8ToWide(record.Ascii())});
                }
            }
        }
        return all;
    }();
    return texts;
}

const DisplayText* FindDisplayText(int symbol) {
    const std::vector<DisplayText>& texts = DisplayTexts();
    // The search needs codes that ascend by Before; DisplayTexts takes that order from the
    // catalogue and does not sort.
    const auto at =
        std::lower_bound(texts.begin(), texts.end(), symbol,
                         [](const DisplayText& text, int code) { return Before(text.code, code); });
    // lower_bound gives the first code not before the wanted one, so an unknown symbol lands on a
    // neighbour or the end.
    return at != texts.end() && at->code == symbol ? &*at : nullptr;
}

}  // namespace words
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
