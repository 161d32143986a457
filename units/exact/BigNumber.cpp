/*
 * Does unsigned arithmetic on 32-bit limbs, adds signed numbers on top of it, and rounds a
 * quotient of two big integers to a double. Numbers enter from a 64-bit value or hexadecimal text,
 * pass through the operators, and leave through NearestDouble, which rounds a single time at the
 * end. The shared rule is that the top limb is not zero and that zero has no limbs. Operations
 * that can leave high zero limbs end in Trim, since IsZero, BitLength and Compare rely on that
 * form.
 */
#include "exact/BigNumber.h"

#include <math.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace exact {

Big::Big(uint64_t value) {
    while (value != 0) {
        m_limbs.push_back(static_cast<uint32_t>(value));
        value >>= 32;
    }
}

Big Big::FromHex(const char* text) {
    Big r;
    if (*text == '-')
        ++text;
    size_t length = 0;
    while (text[length] != 0)
        ++length;
    // Eight digits a limb, from the end.
    for (size_t end = length; end > 0;) {
        // The last chunk may be shorter: "123456789" gives 0x23456789 first and then 1, which puts
        // the least significant limb in front.
        const size_t begin = end >= 8 ? end - 8 : 0;
        uint32_t limb = 0;
        for (size_t i = begin; i < end; ++i) {
            const char c = text[i];
            const uint32_t digit = c >= '0' && c <= '9'   ? static_cast<uint32_t>(c - '0')
                                   : c >= 'a' && c <= 'f' ? static_cast<uint32_t>(c - 'a' + 10)
                                                          : static_cast<uint32_t>(c - 'A' + 10);
            limb = limb << 4 | digit;
        }
        r.m_limbs.push_back(limb);
        end = begin;
    }
    // Leading zeros in the text may have produced high zero limbs; an empty text or "0" ends as
    // zero, with no limbs.
    r.Trim();
    return r;
}

void Big::Trim() {
    while (!m_limbs.empty() && m_limbs.back() == 0)
        m_limbs.pop_back();
}

size_t Big::BitLength() const {
    if (m_limbs.empty())
        return 0;
    // __builtin_clz is undefined for 0, so this needs the trimmed top limb. Limbs {0, 5} give 32 +
    // (32 - 29) = 35 bits.
    return 32 * (m_limbs.size() - 1) + (32 - static_cast<size_t>(__builtin_clz(m_limbs.back())));
}

// Higher limbs are dropped without notice, so a caller that needs the whole value has to check
// BitLength first.
uint64_t Big::Low64() const {
    uint64_t r = 0;
    if (!m_limbs.empty())
        r = m_limbs[0];
    if (m_limbs.size() > 1)
        r |= static_cast<uint64_t>(m_limbs[1]) << 32;
    return r;
}

void Big::Low128(uint64_t& high, uint64_t& low) const {
    low = Low64();
    high = 0;
    if (m_limbs.size() > 2)
        high = m_limbs[2];
    if (m_limbs.size() > 3)
        high |= static_cast<uint64_t>(m_limbs[3]) << 32;
}

Big operator*(const Big& a, const Big& b) {
    Big r;
    if (a.IsZero() || b.IsZero())
        return r;
    r.m_limbs.assign(a.m_limbs.size() + b.m_limbs.size(), 0);
    for (size_t i = 0; i < a.m_limbs.size(); ++i) {
        uint64_t carry = 0;
        for (size_t j = 0; j < b.m_limbs.size(); ++j) {
            // Cannot overflow: (2^32 - 1)^2 plus twice (2^32 - 1) is exactly 2^64 - 1.
            const uint64_t t =
                static_cast<uint64_t>(a.m_limbs[i]) * b.m_limbs[j] + r.m_limbs[i + j] + carry;
            r.m_limbs[i + j] = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        // Plain assignment is enough, because earlier rows reached only as far as the limb below
        // this one.
        r.m_limbs[i + b.m_limbs.size()] = static_cast<uint32_t>(carry);
    }
    r.Trim();
    return r;
}

Big operator+(const Big& a, const Big& b) {
    const Big& longer = a.m_limbs.size() >= b.m_limbs.size() ? a : b;
    const Big& shorter = a.m_limbs.size() >= b.m_limbs.size() ? b : a;
    Big r;
    // One limb more than the longer number, for the final carry; Trim removes it when the carry is
    // 0.
    r.m_limbs.resize(longer.m_limbs.size() + 1);
    uint64_t carry = 0;
    for (size_t i = 0; i < longer.m_limbs.size(); ++i) {
        const uint64_t t = static_cast<uint64_t>(longer.m_limbs[i]) +
                           (i < shorter.m_limbs.size() ? shorter.m_limbs[i] : 0) + carry;
        r.m_limbs[i] = static_cast<uint32_t>(t);
        carry = t >> 32;
    }
    r.m_limbs[longer.m_limbs.size()] = static_cast<uint32_t>(carry);
    r.Trim();
    return r;
}

// Walks only the limbs of a and drops the last borrow, so a smaller a would give a wrong number.
// 2^32 - 1 shows the borrow: limb 0 becomes 2^32 - 1, limb 1 becomes 0, and Trim removes the
// latter.
Big operator-(const Big& a, const Big& b) {
    Big r;
    r.m_limbs.resize(a.m_limbs.size());
    int64_t borrow = 0;
    for (size_t i = 0; i < a.m_limbs.size(); ++i) {
        int64_t t = static_cast<int64_t>(a.m_limbs[i]) -
                    (i < b.m_limbs.size() ? static_cast<int64_t>(b.m_limbs[i]) : 0) - borrow;
        borrow = t < 0 ? 1 : 0;
        if (t < 0)
            t += int64_t(1) << 32;
        r.m_limbs[i] = static_cast<uint32_t>(t);
    }
    r.Trim();
    return r;
}

Big Big::ShiftedLeft(size_t bits) const {
    Big r;
    if (IsZero())
        return r;
    const size_t limbs = bits / 32;
    const unsigned rest = static_cast<unsigned>(bits % 32);
    r.m_limbs.assign(limbs + m_limbs.size() + 1, 0);
    for (size_t i = 0; i < m_limbs.size(); ++i) {
        // Widened to 64 bits so that the bits pushed out of the limb land in the upper half, and a
        // rest of 0 needs no special case. Shifting 5 by 33 moves one limb and one bit, giving {0,
        // 10}.
        const uint64_t t = static_cast<uint64_t>(m_limbs[i]) << rest;
        r.m_limbs[limbs + i] |= static_cast<uint32_t>(t);
        r.m_limbs[limbs + i + 1] |= static_cast<uint32_t>(t >> 32);
    }
    r.Trim();
    return r;
}

int Compare(const Big& a, const Big& b) {
    // More limbs means a larger number only because neither operand has high zero limbs.
    if (a.m_limbs.size() != b.m_limbs.size())
        return a.m_limbs.size() < b.m_limbs.size() ? -1 : 1;
    for (size_t i = a.m_limbs.size(); i-- > 0;) {
        if (a.m_limbs[i] != b.m_limbs[i])
            return a.m_limbs[i] < b.m_limbs[i] ? -1 : 1;
    }
    return 0;
}

SignedBig SignedBig::FromSignedHex(const char* text) {
    SignedBig r;
    r.negative = *text == '-';
    r.magnitude = Big::FromHex(text);
    // "-0" becomes plain zero, so that zero has a single form.
    if (r.magnitude.IsZero())
        r.negative = false;
    return r;
}

SignedBig Add(const SignedBig& a, const SignedBig& b) {
    SignedBig r;
    if (a.negative == b.negative) {
        r.negative = a.negative;
        r.magnitude = a.magnitude + b.magnitude;
    } else if (Compare(a.magnitude, b.magnitude) >= 0) {
        r.negative = a.negative;
        r.magnitude = a.magnitude - b.magnitude;
    } else {
        r.negative = b.negative;
        r.magnitude = b.magnitude - a.magnitude;
    }
    if (r.magnitude.IsZero())
        r.negative = false;
    return r;
}

double NearestDouble(bool negative, const Big& numerator, const Big& denominator, long exponent) {
    if (numerator.IsZero())
        return 0.0;
    // q = floor(numerator * 2^shift / denominator) with 56 or 57 bits, so that
    // the value is (q + f) * 2^(exponent - shift) with 0 <= f < 1.
    const long shift = 56 - (static_cast<long>(numerator.BitLength()) -
                             static_cast<long>(denominator.BitLength()));
    // The scaling goes to whichever side needs a left shift, so no bit is lost before the
    // division. For 1/3 the shift is 57 and q is floor(2^57 / 3), which has 56 bits.
    Big rest = shift >= 0 ? numerator.ShiftedLeft(static_cast<size_t>(shift)) : numerator;
    const Big divisor =
        shift < 0 ? denominator.ShiftedLeft(static_cast<size_t>(-shift)) : denominator;
    uint64_t q = 0;
    bool sticky = false;
    if (rest.BitLength() <= 128 && divisor.BitLength() <= 64) {
        // The common case, in one 128-bit division.
        __extension__ typedef unsigned __int128 Wide;
        uint64_t high = 0, low = 0, ignored = 0, d = 0;
        rest.Low128(high, low);
        divisor.Low128(ignored, d);
        const Wide n = static_cast<Wide>(high) << 64 | low;
        q = static_cast<uint64_t>(n / d);
        sticky = n % d != 0;
    } else {
        // Long division one quotient bit at a time; q is below 2^57, so starting at bit 57 covers
        // it, and what remains in rest is the remainder.
        for (int bit = 57; bit >= 0; --bit) {
            const Big part = divisor.ShiftedLeft(static_cast<size_t>(bit));
            if (Compare(rest, part) >= 0) {
                rest = rest - part;
                q |= uint64_t(1) << bit;
            }
        }
        sticky = !rest.IsZero();
    }
    const long lowest = exponent - shift;  // the exponent of q's last bit
    // q has at least 56 bits, so it is not 0 and __builtin_clzll is defined.
    const int bits = 64 - __builtin_clzll(q);
    // Keep 53 bits, or fewer where the result is subnormal (last bit 2^-1074).
    long keepFrom = lowest + bits - 53;
    if (keepFrom < -1074)
        keepFrom = -1074;
    const long drop = keepFrom - lowest;  // at least 3 for a normal result
    double magnitude = 0.0;
    // Shifting a 64-bit value by 64 or more is undefined, so this case must not reach the shifts
    // below.
    if (drop >= 64) {
        magnitude = 0.0;  // below half the least subnormal
    } else {
        uint64_t mantissa = q >> drop;
        const uint64_t dropped = q - (mantissa << drop);
        const uint64_t half = uint64_t(1) << (drop - 1);
        // The sticky flag tells a true tie from a value just above it; a true tie goes to the even
        // mantissa. 2^-1075 drops exactly half with mantissa 0 and becomes 0, while anything
        // slightly larger becomes 2^-1074.
        if (dropped > half || (dropped == half && (sticky || (mantissa & 1) != 0)))
            ++mantissa;
        // mantissa <= 2^53, so the conversion is exact and ldexp rounds
        // nothing (it overflows to infinity where the value does).
        magnitude = ldexp(static_cast<double>(mantissa), static_cast<int>(keepFrom));
    }
    // A negative value that underflows gives -0.0, unlike a zero numerator, which returned +0
    // above.
    return negative ? -magnitude : magnitude;
}

}  // namespace exact
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
