// Values written the way a symbol writes them, and read back: the number
// formats, the composite forms (feet and inches, fractions of an inch,
// degrees–minutes–seconds, bearings, minutes and seconds) and their parser.
// Everything works on UTF-8; the public facade converts for wide callers.
#ifndef TIVOLEN_UNITS_TEXT_VALUETEXT_H
#define TIVOLEN_UNITS_TEXT_VALUETEXT_H

#include <stddef.h>

#include <string>

#include "catalogue/Rows.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace text {

using catalogue::SymbolRef;
/// How a symbol writes a value: its row says.
using Form = catalogue::SymbolForm;

inline Form FormOf(const SymbolRef& row) {
    return row.record->form;
}

/// Unitless's only symbol: a value without a unit to write.
constexpr int kUnitlessSymbol = 0x101001;

/// The widest precision the printf-style formats accept; a wider one would
/// only print the digits of the binary expansion at great length.
constexpr int kMaxPrecision = 99;

/// The composite forms split a value into whole parts and a rest exactly
/// only below 2^53, where every double is still a whole number apart from
/// its neighbours; larger values are refused rather than written wrongly.
constexpr double kLargestComposite = 9007199254740992.0;

/// Writes `value` as `row` writes it. False, `out` unspecified, for a value
/// that is not finite, a number format outside 0–5, or a precision the form
/// refuses (outside 0–kMaxPrecision, except for eNumber, which uses none;
/// for the fraction forms anything but a power of two from 2 to 256), or a composite value of
/// kLargestComposite or more (a bearing wraps any finite azimuth).
bool FormatValue(double value, const SymbolRef& row, int numberFormat, int precision,
                 std::string& out);

/// Reads a value written for `row`: what FormatValue writes, the ASCII forms
/// and common typed variants. False with `errorOffset`, the byte offset of
/// the first character that cannot be read, and `value` untouched.
bool ParseValue(const char* text, size_t length, const SymbolRef& row, double& value,
                size_t& errorOffset);

/// Why ParseValue refused a text.
enum class ValueProblem : int {
    kNotANumber,      ///< no number where one must stand, or text that is no part of the value
    kInchesOverFoot,  ///< inches of 12 or more after feet
    kPartOverSixty,   ///< minutes or seconds of 60 or more
    kFractionalPart,  ///< a fraction on a part a smaller one follows (5.5'-3", 12.5°30′)
    kBadFraction,     ///< a denominator that is zero or not whole, or a fraction of 1 or more
    kBearing,         ///< a bearing angle over 90°
    kOutOfRange       ///< more than a double holds
};
/// ParseValue, also saying why a text was refused.
bool ParseValue(const char* text, size_t length, const SymbolRef& row, double& value,
                size_t& errorOffset, ValueProblem& problem);

/// The signed decimal that starts `text` (after blanks), read as ParseValue
/// reads numbers: true with the value and the offset just past it.
bool ParseLeadingNumber(const char* text, size_t length, double& value, size_t& end);

/// Whether a space stands between a number and this symbol text (SI's rule:
/// not before the plane-angle degree and the prime marks).
bool NeedsSpaceBefore(const char* symbolText);

}  // namespace text
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
