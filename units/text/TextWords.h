// Display texts as words of the unit-expression language: "㎏", "µm", "°F",
// "kg/cm²" name their units wherever a catalogue word may stand.
#ifndef TIVOLEN_UNITS_TEXT_TEXTWORDS_H
#define TIVOLEN_UNITS_TEXT_TEXTWORDS_H

#include <stddef.h>

#include "expression/Words.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace text {

/// The expression language's word source for display texts: true when
/// `word` is the display text of one or more units. A text shared by several
/// unit types (the horsepowers' "㏋") is ambiguous, with those types as the
/// candidates. Composite symbols write values rather than units, and
/// Unitless's "1" is a number, so neither is a word.
bool DisplayTextWord(const wchar_t* word, size_t length, expression::WordMatch& match);

}  // namespace text
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
