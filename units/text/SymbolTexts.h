// The display text of every symbol: how the symbol is written on screen or
// paper (UTF-8), and an ASCII form for hosts that cannot show more.
#ifndef TIVOLEN_UNITS_TEXT_SYMBOLTEXTS_H
#define TIVOLEN_UNITS_TEXT_SYMBOLTEXTS_H

#include <stddef.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace text {

/// One row per symbol. `identifier` is the symbol's global name, kept beside
/// its text so the table reads as a list of translations; `ascii` is empty
/// when the display text is ASCII already.
struct SymbolTextRow {
    int code;
    const char* identifier;
    const char* text;
    const char* ascii;
};

/// Unitless's only symbol: a value without a unit to write.
constexpr int kUnitlessSymbol = 0x101001;

/// The rows in catalogue order: by type code, then by symbol number.
extern const SymbolTextRow kSymbolTexts[];
extern const size_t kSymbolTextCount;

/// The row of a symbol code; null for a code that is no symbol.
const SymbolTextRow* FindSymbolText(int symbol);

/// The row's position in kSymbolTexts.
inline size_t RowIndex(const SymbolTextRow& row) {
    return static_cast<size_t>(&row - kSymbolTexts);
}

/// The ASCII form of a row: its own, or the display text when that is ASCII.
inline const char* AsciiText(const SymbolTextRow& row) {
    return row.ascii[0] != '\0' ? row.ascii : row.text;
}

}  // namespace text
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
