// A reader of the numbers strtod reads from text that starts with a digit,
// a '.' or a '-' (decimal and "0x" hexadecimal significands, an optional
// exponent), correctly rounded as strtod rounds, with the same end and the
// same range answers, but in the library's own integer arithmetic
// (exact/BigNumber.h). C libraries whose strtod works in a software 128-bit
// long double (the WebAssembly build's) carry that arithmetic for it alone;
// the printf forms of core/CharConv.h read with this instead.
#ifndef TIVOLEN_UNITS_CORE_DECIMALSCAN_H
#define TIVOLEN_UNITS_CORE_DECIMALSCAN_H

#include <math.h>
#include <stdint.h>

#include "exact/BigNumber.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

struct DecimalScan {
    const char* end;  // past the last character read; the start when none was
    double value;
    bool outOfRange;  // a number beyond the doubles, or so small it read as zero
};

namespace decimal_scan {

inline int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// An exponent part at p ("e12", "p-3"), as strtod takes it: a sign needs a
// digit after it, or the letter is not read. Saturates far beyond any double.
inline const char* Exponent(const char* p, const char* last, long long& exponent) {
    const char* q = p + 1;
    bool negative = false;
    if (q < last && (*q == '+' || *q == '-'))
        negative = *q++ == '-';
    if (q == last || *q < '0' || *q > '9')
        return p;
    long long e = 0;
    for (; q < last && *q >= '0' && *q <= '9'; ++q) {
        if (e < 1000000000000000LL)
            e = e * 10 + (*q - '0');
    }
    exponent = negative ? -e : e;
    return q;
}

inline exact::Big Power(uint64_t base, long long exponent) {
    exact::Big result(1);
    exact::Big square(base);
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1)
            result = result * square;
        if (exponent > 1)
            square = square * square;
    }
    return result;
}

}  // namespace decimal_scan

/// Reads the number at [first, last) as strtod reads it (see above).
inline DecimalScan ScanDecimal(const char* first, const char* last) {
    using exact::Big;
    namespace ds = decimal_scan;
    const char* p = first;
    const bool negative = p < last && *p == '-';
    if (negative)
        ++p;
    const double zero = negative ? -0.0 : 0.0;
    const bool hex = last - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
    const unsigned radix = hex ? 16u : 10u;
    // The significant digits that decide a rounding: a double's halfway points
    // have at most 767 significant decimal digits (and 30 hexadecimal ones
    // hold 113 bits and more); a nonzero digit beyond the kept ones is kept
    // as one more digit 1, which lies in the same gap between those points.
    const long long keep = hex ? 32 : 800;
    const char* q = hex ? p + 2 : p;
    Big significand;
    uint64_t chunk = 0;
    uint64_t chunkScale = 1;
    long long kept = 0;   // digits in significand and chunk, from the first nonzero
    long long scale = 0;  // digits before the point not kept, less those after it that are
    bool digits = false;
    bool point = false;
    bool sticky = false;
    for (; q < last; ++q) {
        if (*q == '.') {
            if (point)
                break;
            point = true;
            continue;
        }
        const int d = hex ? ds::HexDigit(*q) : (*q >= '0' && *q <= '9' ? *q - '0' : -1);
        if (d < 0)
            break;
        digits = true;
        if (kept == 0 && d == 0) {
            if (point)
                --scale;
            continue;
        }
        if (kept < keep) {
            chunk = chunk * radix + static_cast<uint64_t>(d);
            chunkScale *= radix;
            ++kept;
            if (point)
                --scale;
            if (chunkScale >= (hex ? uint64_t(1) << 56 : 1000000000000000000ULL)) {
                significand = significand * Big(chunkScale) + Big(chunk);
                chunk = 0;
                chunkScale = 1;
            }
        } else {
            sticky = sticky || d != 0;
            if (!point)
                ++scale;
        }
    }
    if (!digits) {
        // "0x" with no digit after it is the number 0 and an 'x' not read;
        // a lone point (or sign) is no number at all.
        if (hex)
            return {p + 1, zero, false};
        return {first, 0.0, false};
    }
    long long exponent = 0;
    if (q < last && (hex ? (*q == 'p' || *q == 'P') : (*q == 'e' || *q == 'E')))
        q = ds::Exponent(q, last, exponent);
    if (kept == 0)
        return {q, zero, false};
    if (sticky) {
        chunk = chunk * radix + 1;
        chunkScale *= radix;
        ++kept;
        --scale;
    }
    significand = significand * Big(chunkScale) + Big(chunk);
    const double infinity = negative ? -HUGE_VAL : HUGE_VAL;
    if (hex) {
        // significand * 2^(4 scale + exponent): the exponent counts twos.
        const long long twos = 4 * scale + exponent;
        const long long top = 4 * kept + twos;  // 2^(top - 4) <= value < 2^top
        if (top - 4 > 1024)
            return {q, infinity, true};
        if (top < -1076)
            return {q, zero, true};
        const double value =
            exact::NearestDouble(negative, significand, Big(1), static_cast<long>(twos));
        return {q, value, value == 0.0 || isinf(value)};
    }
    // significand * 10^(scale + exponent), with kept digits.
    const long long power = scale + exponent;
    const long long top = kept + power;  // value < 10^top, and >= 10^(top - 1)
    if (top - 1 > 308)
        return {q, infinity, true};
    if (top < -324)
        return {q, zero, true};
    const double value =
        power >= 0 ? exact::NearestDouble(negative, significand * ds::Power(10, power), Big(1), 0)
                   : exact::NearestDouble(negative, significand, ds::Power(10, -power), 0);
    return {q, value, value == 0.0 || isinf(value)};
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
