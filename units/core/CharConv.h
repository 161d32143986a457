// The library's one decimal reader and writer, for the expression parser and
// the text layer: std::to_chars and std::from_chars where the standard
// library has them for floating point (never the locale), and otherwise (the
// libc++ of the WebAssembly build) the writer and the reader of
// core/DecimalFormat.h and core/DecimalScan.h, which give the same correctly
// rounded text and values as printf and strtod. The
// printf forms are always compiled so that a test can hold them against
// std::to_chars.
#ifndef TIVOLEN_UNITS_CORE_CHARCONV_H
#define TIVOLEN_UNITS_CORE_CHARCONV_H

#include <ctype.h>
#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <charconv>
#include <string>
#include <system_error>

#include "core/DecimalFormat.h"
#include "core/DecimalScan.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace printf_form {

// The bytes of a printf result copied into [first, last), as to_chars answers.
inline std::to_chars_result Copied(char* first, char* last, const char* text, int length) {
    if (length < 0 || length > last - first)
        return {last, std::errc::value_too_large};
    memcpy(first, text, static_cast<size_t>(length));
    return {first + length, std::errc()};
}

/// `value` with `precision` digits in the scientific, fixed or general form,
/// as std::to_chars with a precision writes it.
inline std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format,
                                    int precision) {
    const std::string text = FormatDecimal(value,
                                           format == std::chars_format::scientific ? 'e'
                                           : format == std::chars_format::fixed    ? 'f'
                                                                                   : 'g',
                                           precision);
    // Room for a fixed-point DBL_MAX with a hundred decimals, as printf's buffer had.
    if (text.size() >= 512)
        return {last, std::errc::value_too_large};
    return Copied(first, last, text.data(), static_cast<int>(text.size()));
}

/// The shortest text that reads back as `value`, as std::to_chars without a
/// precision writes it: the fewest significant digits that round-trip, in
/// the fixed or the scientific form, whichever is shorter (fixed on a tie).
inline std::to_chars_result ToChars(char* first, char* last, double value) {
    if (!isfinite(value)) {
        const std::string text = FormatDecimal(value, 'e', 6);
        return Copied(first, last, text.data(), static_cast<int>(text.size()));
    }
    // The correctly rounded d digits are the closest d-digit decimal, so the
    // fewest d that read back give the digits std::to_chars chooses. If d
    // digits read back, so do d + 1, and 17 always do: a binary search finds
    // the fewest in five tries.
    int low = 1;
    int high = 17;
    while (low < high) {
        const int middle = (low + high) / 2;
        const std::string scientific = FormatDecimal(value, 'e', middle - 1);
        if (ScanDecimal(scientific.data(), scientific.data() + scientific.size()).value == value)
            high = middle;
        else
            low = middle + 1;
    }
    const int digits = low;
    const std::string scientific = FormatDecimal(value, 'e', digits - 1);
    // "-d.ddde-XX": the significant digits, without trailing zeros, and the exponent.
    const char* p = scientific.c_str();
    const bool negative = *p == '-';
    if (negative)
        ++p;
    std::string significant;
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            significant += *p;
    }
    const int exponent = atoi(p + 1);
    while (significant.size() > 1 && significant.back() == '0')
        significant.pop_back();

    std::string sci(negative ? "-" : "");
    sci += significant[0];
    if (significant.size() > 1) {
        sci += '.';
        sci.append(significant, 1, std::string::npos);
    }
    sci.append(scientific, scientific.find('e'), std::string::npos);

    std::string fixed(negative ? "-" : "");
    const int count = static_cast<int>(significant.size());
    if (exponent < 0) {
        fixed += "0.";
        fixed.append(static_cast<size_t>(-exponent - 1), '0');
        fixed += significant;
    } else if (count <= exponent + 1) {
        // A whole number is written with all its digits, exactly, as %.0f does.
        fixed = FormatDecimal(value, 'f', 0);
    } else {
        fixed.append(significant, 0, static_cast<size_t>(exponent + 1));
        fixed += '.';
        fixed.append(significant, static_cast<size_t>(exponent + 1), std::string::npos);
    }
    const std::string& shorter = fixed.size() <= sci.size() ? fixed : sci;
    return Copied(first, last, shorter.data(), static_cast<int>(shorter.size()));
}

// Whether [p, last) starts with `word`, ASCII case ignored.
inline bool StartsWithWord(const char* p, const char* last, const char* word) {
    for (; *word != '\0'; ++p, ++word) {
        if (p == last || (*p | 0x20) != *word)
            return false;
    }
    return true;
}

/// Reads a number as std::from_chars does (an optional minus, digits, a
/// fraction, an exponent; "inf", "infinity" and "nan", with an optional
/// "(chars)", in any case): no plus sign, no spaces, and no hexadecimal, so
/// "0x10" is 0 and stops at the 'x', as the native library reads it.
inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    const double sign = digits != first ? -1.0 : 1.0;
    if (StartsWithWord(digits, last, "inf")) {
        value = sign * HUGE_VAL;
        return {digits + (StartsWithWord(digits, last, "infinity") ? 8 : 3), std::errc()};
    }
    if (StartsWithWord(digits, last, "nan")) {
        const char* end = digits + 3;
        const char* p = end;
        if (p != last && *p == '(') {
            ++p;
            while (p != last && (isalnum(static_cast<unsigned char>(*p)) || *p == '_'))
                ++p;
            if (p != last && *p == ')')
                end = p + 1;
        }
        value = copysign(NAN, sign);
        return {end, std::errc()};
    }
    if (digits == last || strchr("0123456789.", *digits) == nullptr)
        return {first, std::errc::invalid_argument};
    if (last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        value = sign * 0.0;
        return {digits + 1, std::errc()};
    }
    const DecimalScan read = ScanDecimal(first, last);
    // Beyond the doubles, or so small that nothing but zero is left.
    if (read.outOfRange)
        return {read.end, std::errc::result_out_of_range};
    value = read.value;
    return {read.end, std::errc()};
}

}  // namespace printf_form

#if defined(__cpp_lib_to_chars)
inline std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format,
                                    int precision) {
    return std::to_chars(first, last, value, format, precision);
}
inline std::to_chars_result ToChars(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}
inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
#else
using printf_form::FromChars;
using printf_form::ToChars;
#endif

/// The decimal exponent of the first significant digit of a decimal that
/// from_chars found beyond the doubles, plus its exponent part: at least 0
/// when the value is too large for a double, below 0 when too small for any.
inline bool OverflowsRatherThanUnderflows(const char* first, const char* last) {
    const char* p = first;
    long long magnitude = 0;
    bool significant = false;
    for (; p < last && *p >= '0' && *p <= '9'; ++p) {
        significant = significant || *p != '0';
        if (significant)
            ++magnitude;
    }
    if (!significant && p < last && *p == '.') {
        for (++p; p < last && *p == '0'; ++p)
            --magnitude;
    }
    --magnitude;
    while (p < last && *p != 'e' && *p != 'E')
        ++p;
    long long exponent = 0;
    bool negative = false;
    if (p < last) {
        ++p;
        if (p < last && (*p == '+' || *p == '-'))
            negative = *p++ == '-';
        for (; p < last && exponent < 1000000; ++p)
            exponent = exponent * 10 + (*p - '0');
    }
    return magnitude + (negative ? -exponent : exponent) >= 0;
}

/// Reads an unsigned decimal (digits, a fraction, an exponent) that fills
/// [first, last), correctly rounded: a value beyond the largest double reads
/// as infinity and one nearer zero than the smallest as zero, as strtod
/// rounds them. False, `value` untouched, when the text is no such number
/// to its end. The host's errno is left as it was.
inline bool ReadDecimal(const char* first, const char* last, double& value) {
    const int saved = errno;
    double parsed = 0.0;
    const std::from_chars_result read = FromChars(first, last, parsed);
    errno = saved;
    if (read.ptr != last)
        return false;
    if (read.ec == std::errc::result_out_of_range)
        parsed = OverflowsRatherThanUnderflows(first, last) ? HUGE_VAL : 0.0;
    else if (read.ec != std::errc())
        return false;
    value = parsed;
    return true;
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
