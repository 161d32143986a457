// A writer of doubles in printf's "%.*e", "%.*f" and "%.*g" forms (no flags,
// no width), with the same bytes: the exact decimal value of the double,
// rounded half to even at the precision. The printf forms of core/CharConv.h
// write with it, so that the WebAssembly build carries no printf.
#ifndef TIVOLEN_UNITS_CORE_DECIMALFORMAT_H
#define TIVOLEN_UNITS_CORE_DECIMALFORMAT_H

#include <math.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace decimal_format {

// The digits of a finite magnitude, exactly: magnitude = 0.digits * 10^point,
// the first digit not zero; no digits for zero.
struct Digits {
    std::string digits;
    int point = 0;
};

inline Digits ExactDigits(double magnitude) {
    Digits out;
    if (magnitude == 0.0)
        return out;
    int twos = 0;
    const double fraction = frexp(magnitude, &twos);
    // magnitude = mantissa * 2^twos with a 53-bit whole mantissa.
    uint64_t mantissa = static_cast<uint64_t>(ldexp(fraction, 53));
    twos -= 53;
    for (; (mantissa & 1) == 0; mantissa >>= 1)
        ++twos;
    // A whole number in limbs of nine decimal digits, least significant first.
    std::vector<uint32_t> limbs;
    for (; mantissa != 0; mantissa /= 1000000000u)
        limbs.push_back(static_cast<uint32_t>(mantissa % 1000000000u));
    const auto multiply = [&limbs](uint32_t by) {
        uint64_t carry = 0;
        for (uint32_t& limb : limbs) {
            const uint64_t product = static_cast<uint64_t>(limb) * by + carry;
            limb = static_cast<uint32_t>(product % 1000000000u);
            carry = product / 1000000000u;
        }
        for (; carry != 0; carry /= 1000000000u)
            limbs.push_back(static_cast<uint32_t>(carry % 1000000000u));
    };
    // m * 2^t as it is for t >= 0; m * 5^-t / 10^-t for t < 0.
    int shift = 0;
    for (int t = twos; t > 0; t -= 29)
        multiply(uint32_t(1) << (t < 29 ? t : 29));
    for (int t = -twos; t > 0; t -= 13) {
        uint32_t five = 1;
        for (int k = 0; k < (t < 13 ? t : 13); ++k)
            five *= 5;
        multiply(five);
    }
    if (twos < 0)
        shift = -twos;
    char nine[16];
    for (size_t i = limbs.size(); i-- > 0;) {
        uint32_t limb = limbs[i];
        for (int k = 8; k >= 0; --k, limb /= 10)
            nine[k] = static_cast<char>('0' + limb % 10);
        int from = 0;
        if (i + 1 == limbs.size()) {
            while (from < 8 && nine[from] == '0')
                ++from;
        }
        out.digits.append(nine + from, static_cast<size_t>(9 - from));
    }
    out.point = static_cast<int>(out.digits.size()) - shift;
    while (out.digits.back() == '0')
        out.digits.pop_back();
    return out;
}

// The first `keep` digits, rounded half to even on the exact rest; point
// moves up one when the rounding carries out of the first digit.
inline Digits Rounded(const Digits& exact, long keep) {
    Digits out;
    out.point = exact.point;
    const long count = static_cast<long>(exact.digits.size());
    if (keep >= count) {
        out.digits = exact.digits;
        return out;
    }
    if (keep < 0)
        return out;  // below half of the last place kept
    out.digits = exact.digits.substr(0, static_cast<size_t>(keep));
    const char next = exact.digits[static_cast<size_t>(keep)];
    const bool beyondHalf = keep + 1 < count;  // digits after a 5: they are not all zero
    const bool odd = keep > 0 && (out.digits.back() - '0') % 2 == 1;
    if (next < '5' || (next == '5' && !beyondHalf && !odd))
        return out;
    long i = keep - 1;
    for (; i >= 0 && out.digits[static_cast<size_t>(i)] == '9'; --i)
        out.digits[static_cast<size_t>(i)] = '0';
    if (i >= 0) {
        ++out.digits[static_cast<size_t>(i)];
    } else {
        out.digits.insert(out.digits.begin(), '1');
        ++out.point;
    }
    return out;
}

inline char DigitAt(const Digits& d, long at) {
    return at >= 0 && at < static_cast<long>(d.digits.size()) ? d.digits[static_cast<size_t>(at)]
                                                              : '0';
}

inline void Scientific(std::string& out, const Digits& exact, int precision) {
    const Digits d = Rounded(exact, precision + 1L);
    out += DigitAt(d, 0);
    if (precision > 0) {
        out += '.';
        for (long i = 1; i <= precision; ++i)
            out += DigitAt(d, i);
    }
    const int exponent = d.digits.empty() ? 0 : d.point - 1;
    out += 'e';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;  // at most 324
    if (magnitude >= 100)
        out += static_cast<char>('0' + magnitude / 100);
    out += static_cast<char>('0' + magnitude / 10 % 10);
    out += static_cast<char>('0' + magnitude % 10);
}

inline void Fixed(std::string& out, const Digits& exact, int precision) {
    const Digits d = Rounded(exact, static_cast<long>(exact.point) + precision);
    if (d.digits.empty() || d.point <= 0) {
        out += '0';
    } else {
        for (long i = 0; i < d.point; ++i)
            out += DigitAt(d, i);
    }
    if (precision > 0) {
        out += '.';
        const long first = d.digits.empty() ? 0 : d.point;
        for (long i = 0; i < precision; ++i)
            out += DigitAt(d, first + i);
    }
}

}  // namespace decimal_format

/// `value` as snprintf writes it with "%.*e" (form 'e'), "%.*f" ('f') or
/// "%.*g" ('g') and `precision` >= 0.
inline std::string FormatDecimal(double value, char form, int precision) {
    namespace df = decimal_format;
    std::string out(signbit(value) ? "-" : "");
    if (!isfinite(value)) {
        out += isnan(value) ? "nan" : "inf";
        return out;
    }
    const df::Digits exact = df::ExactDigits(fabs(value));
    if (form == 'e') {
        df::Scientific(out, exact, precision);
    } else if (form == 'f') {
        df::Fixed(out, exact, precision);
    } else {
        const int significant = precision == 0 ? 1 : precision;
        const df::Digits rounded = df::Rounded(exact, significant);
        const int exponent = rounded.digits.empty() ? 0 : rounded.point - 1;
        const size_t start = out.size();
        if (exponent < significant && exponent >= -4)
            df::Fixed(out, exact, significant - 1 - exponent);
        else
            df::Scientific(out, exact, significant - 1);
        // No trailing zeros in the fraction, nor a point with nothing after it.
        const size_t e = out.find('e', start);
        std::string tail = e == std::string::npos ? std::string() : out.substr(e);
        out.resize(e == std::string::npos ? out.size() : e);
        if (out.find('.', start) != std::string::npos) {
            while (out.back() == '0')
                out.pop_back();
            if (out.back() == '.')
                out.pop_back();
        }
        out += tail;
    }
    return out;
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
