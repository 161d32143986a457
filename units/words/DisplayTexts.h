// The display texts of the symbols as a search hands them out: wide, with
// their ASCII forms.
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
