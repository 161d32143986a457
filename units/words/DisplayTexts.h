// The display texts of the symbols as the word service reads them: wide,
// with their ASCII forms, and whether the symbol writes a plain unit (the
// composite forms, 5′-3″ and 12°34′56″, write values and are no words).
#ifndef TIVOLEN_UNITS_WORDS_DISPLAYTEXTS_H
#define TIVOLEN_UNITS_WORDS_DISPLAYTEXTS_H

#include <string>
#include <vector>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace words {

struct DisplayText {
    int code;  ///< the symbol code
    std::wstring wide;
    std::wstring wideAscii;  ///< the ASCII form, or the text when that is ASCII
    std::string utf8;
    bool plain;  ///< a plain unit's text, not a composite form nor Unitless's "1"
};

/// Every symbol's display text in catalogue order, built on first use. Only
/// a search's words ask for it (they hand out static wide text); the indexes
/// and the search itself read the rows' UTF-8.
const std::vector<DisplayText>& DisplayTexts();

/// The display text of a symbol code, or null.
const DisplayText* FindDisplayText(int symbol);

}  // namespace words
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
