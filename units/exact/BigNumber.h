// The exact fallback's arithmetic: unsigned integers of any size (32-bit
// limbs, least significant first) with the few operations that deciding a
// rounding takes, and the double nearest a quotient of two of them. Slow by
// design and used only where the fast path cannot decide (see ExactPath.h).
#ifndef TIVOLEN_UNITS_EXACT_BIGNUMBER_H
#define TIVOLEN_UNITS_EXACT_BIGNUMBER_H

#include <stddef.h>
#include <stdint.h>

#include <vector>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace exact {

class Big {
public:
    Big() = default;
    explicit Big(uint64_t value);
    /// Reads hexadecimal digits (a leading '-' is skipped; see FromSignedHex).
    static Big FromHex(const char* text);

    bool IsZero() const { return m_limbs.empty(); }
    /// The number of bits up to the highest one (0 for zero).
    size_t BitLength() const;

    friend Big operator*(const Big& a, const Big& b);
    friend Big operator+(const Big& a, const Big& b);
    /// a - b for a >= b.
    friend Big operator-(const Big& a, const Big& b);
    Big ShiftedLeft(size_t bits) const;
    friend int Compare(const Big& a, const Big& b);

    /// The low 64 bits.
    uint64_t Low64() const;
    /// The low 128 bits, as two halves.
    void Low128(uint64_t& high, uint64_t& low) const;

private:
    void Trim();
    std::vector<uint32_t> m_limbs;
};

/// A sign and a magnitude.
struct SignedBig {
    bool negative = false;
    Big magnitude;
    static SignedBig FromSignedHex(const char* text);
};

/// a + b with signs.
SignedBig Add(const SignedBig& a, const SignedBig& b);

/// The double nearest (ties to even) (-1)^negative * numerator / denominator
/// * 2^exponent, subnormals, overflow to infinity and underflow to zero
/// included. `denominator` must not be zero; a zero numerator gives +0.
double NearestDouble(bool negative, const Big& numerator, const Big& denominator, long exponent);

}  // namespace exact
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
