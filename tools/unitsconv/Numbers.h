// Numbers as text: a value read exactly from what a person typed, and a
// result written so that it reads back as the same double.
#ifndef UNITSCONV_NUMBERS_H
#define UNITSCONV_NUMBERS_H

#include <stddef.h>

#include <string>
#include <string_view>

namespace unitsconv {

/// Space, tab, CR, VT or FF: what may stand around a number.
bool IsBlank(char c);

/// The text without the blanks (spaces, tabs, CR, VT, FF) around it.
std::string_view TrimBlanks(std::string_view text);

/// Why a text is not a value.
enum class ValueError { kNone, kEmpty, kNotANumber, kNotFinite, kOutOfRange };

/// Reads a whole decimal number; blanks around it and one leading '+' are
/// allowed. Infinities and NaNs are refused: they are never a measurement.
ValueError ParseValue(std::string_view text, double& value);

/// What a refused value was, for a message ("not a number", ...).
const char* ValueErrorText(ValueError error);

/// Why a converted result is not shown.
enum class ResultError { kNone, kOutOfRange, kLostToZero };

/// Checks the result of converting `value`. Beyond the range of a double it
/// is out of range; a non-zero value that became zero underflowed, when the
/// conversion only scales (`scales`: with an offset, zero may be the answer).
ResultError CheckResult(double value, double result, bool scales);

/// What a refused result is, after "the result ... is".
const char* ResultErrorText(ResultError error);

/// Room that FormatNumber may use.
constexpr size_t kNumberChars = 32;

/// Writes the number and answers the end. Precision 0 gives the shortest text
/// that reads back as the same double; 1 to 17 give that many significant digits.
char* FormatNumber(char* first, double value, int precision);

/// FormatNumber as a string.
std::string NumberText(double value, int precision = 0);

/// How conversion results are written: FormatNumber's way (`precision`
/// significant digits, 0 for the shortest text), or, with `byLibrary`, as
/// the library's value formatter writes a value of `symbol` (Unitless's
/// symbol writes the number alone) in `numberFormat` with `precision`.
struct ResultFormat {
    bool byLibrary = false;
    int symbol = 0x101001;
    int numberFormat = 5;
    int precision = 0;
};

/// The result as text; false when the library refuses to write it (a
/// precision its form does not take).
bool ResultText(double value, const ResultFormat& format, std::string& text);

/// Reads a value written as `symbol` writes it (5'-3 1/2", 12d34'56");
/// false with the byte offset of the first character it cannot read.
bool ParseSymbolValue(std::string_view text, int symbol, double& value, size_t& offset);

}  // namespace unitsconv

#endif
