// Numbers as text: a value read exactly from what a person typed, and a
// result written so that it reads back as the same double.
#ifndef UNITSCONV_NUMBERS_H
#define UNITSCONV_NUMBERS_H

#include <stddef.h>

#include <string>
#include <string_view>

namespace unitsconv {

/// The text without the blanks (spaces, tabs, CR, VT, FF) around it.
std::string_view TrimBlanks(std::string_view text);

/// Why a text is not a value.
enum class ValueError { kNone, kEmpty, kNotANumber, kNotFinite, kOutOfRange };

/// Reads a whole decimal number; blanks around it and one leading '+' are
/// allowed. Infinities and NaNs are refused: they are never a measurement.
ValueError ParseValue(std::string_view text, double& value);

/// What a refused value was, for a message ("not a number", ...).
const char* ValueErrorText(ValueError error);

/// Room that FormatNumber may use.
constexpr size_t kNumberChars = 32;

/// Writes the number and answers the end. Precision 0 gives the shortest text
/// that reads back as the same double; 1 to 17 give that many significant digits.
char* FormatNumber(char* first, double value, int precision);

/// FormatNumber as a string.
std::string NumberText(double value, int precision = 0);

}  // namespace unitsconv

#endif
