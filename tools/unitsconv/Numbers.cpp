/*
 * Turns text into doubles and doubles into text, and sorts what can go wrong into error values
 * with wording of their own. Plain numbers go through from_chars and to_chars, which ignore the
 * locale, so a decimal point stays a point everywhere. Numbers written with a symbol, or in the
 * library's number formats, go through its C interface, which works with NUL-terminated buffers.
 */
#include "Numbers.h"

#include <string.h>

#include <charconv>
#include <cmath>
#include <system_error>

#include <tivolen/units/tivolen_units.h>

namespace unitsconv {

// A line feed is not among the blanks, so trimming does not remove one.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view TrimBlanks(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// value is written only when the answer is kNone; on an error the caller's number stays as it was.
ValueError ParseValue(std::string_view text, double& value) {
    text = TrimBlanks(text);
    if (text.empty())
        return ValueError::kEmpty;
    const char* first = text.data();
    const char* const last = text.data() + text.size();
    // from_chars takes a minus sign only; people also write a plus.
    if (*first == '+') {
        // The plus is skipped by hand, so a second sign must be refused here: otherwise "+-5"
        // would be read as -5. A lone "+" is refused too.
        ++first;
        if (first == last || *first == '-' || *first == '+')
            return ValueError::kNotANumber;
    }
    double parsed = 0.0;
    const std::from_chars_result result =
        std::from_chars(first, last, parsed, std::chars_format::general);
    // The whole text must be used up: "12abc" stops at the a and is refused. This comes before the
    // range test, so "1e999x" is not a number, while "1e999" is read to its end and is out of
    // range.
    if (result.ptr != last)
        return ValueError::kNotANumber;
    if (result.ec == std::errc::result_out_of_range)
        return ValueError::kOutOfRange;
    if (result.ec != std::errc())
        return ValueError::kNotANumber;
    // from_chars also reads "inf" and "nan" without an error, so they are caught here.
    if (!std::isfinite(parsed))
        return ValueError::kNotFinite;
    value = parsed;
    return ValueError::kNone;
}

const char* ValueErrorText(ValueError error) {
    switch (error) {
        case ValueError::kNone:
            return "a number";
        case ValueError::kEmpty:
            return "empty, not a number";
        case ValueError::kNotANumber:
            return "not a number";
        case ValueError::kNotFinite:
            return "not a finite number";
        case ValueError::kOutOfRange:
            return "out of the range of a double";
    }
    return "not a number";
}

// A zero from a value that was not zero counts as lost only if scales is set, as when 1e-300 is
// multiplied by 1e-100. Without it a zero is accepted, since adding an offset can rightly give 0:
// -273.15 + 273.15.
ResultError CheckResult(double value, double result, bool scales) {
    if (!std::isfinite(result))
        return ResultError::kOutOfRange;
    if (result == 0.0 && value != 0.0 && scales)
        return ResultError::kLostToZero;
    return ResultError::kNone;
}

const char* ResultErrorText(ResultError error) {
    return error == ResultError::kLostToZero ? "too close to zero for a double (it underflows to 0)"
                                             : "out of the range of a double";
}

// Answers the end of the text and writes no NUL, so callers take the length from the pointer. The
// buffer must have kNumberChars places.
char* FormatNumber(char* first, double value, int precision) {
    char* const last = first + kNumberChars;
    const std::to_chars_result result =
        precision > 0 ? std::to_chars(first, last, value, std::chars_format::general, precision)
                      : std::to_chars(first, last, value);
    // 32 characters hold every double in either form; never reached.
    if (result.ec != std::errc())
        return first;
    return result.ptr;
}

std::string NumberText(double value, int precision) {
    char buffer[kNumberChars];
    return std::string(buffer, FormatNumber(buffer, value, precision));
}

bool ResultText(double value, const ResultFormat& format, std::string& text) {
    if (!format.byLibrary) {
        text = NumberText(value, format.precision);
        return true;
    }
    size_t needed = 0;
    char buffer[128];
    // Tries a buffer on the stack first, so that a usual result needs one call only. needed counts
    // the NUL, hence the length of needed - 1.
    if (tvu_format(value, format.symbol, format.numberFormat, format.precision, buffer,
                   sizeof buffer, &needed) == TVU_OK) {
        text.assign(buffer, needed - 1);
        return true;
    }
    // A failure although the text would have fitted means that the library refused the request,
    // and a larger buffer would not help. Only a needed above 128 leads to the second call.
    if (needed <= sizeof buffer)
        return false;  // refused, not too long
    text.assign(needed, '\0');
    if (tvu_format(value, format.symbol, format.numberFormat, format.precision, &text[0], needed,
                   nullptr) != TVU_OK)
        return false;
    text.resize(needed - 1);
    return true;
}

bool ParseSymbolValue(std::string_view text, int symbol, double& value, size_t& offset) {
    // The C reader takes NUL-terminated text.
    const std::string copy(text);
    // A NUL inside the text would make the reader stop early and accept only the front part. It is
    // refused instead, with offset at the NUL: for the three characters 5, NUL, m the offset is 1.
    if (copy.size() != strlen(copy.c_str())) {
        offset = strlen(copy.c_str());
        return false;
    }
    return tvu_parse_value(copy.c_str(), symbol, &value, &offset) == TVU_OK;
}

}  // namespace unitsconv
