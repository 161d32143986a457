// The exact conversion path: the double nearest (ties to even) the exact
// value of value * factor(from) + offset(from) - offset(to), divided by
// factor(to), under each unit's exact value (exact/ExactTable.h).
//
// The fast path works in double-double arithmetic: the ratio of the two
// factors from their stored double-doubles, then value * ratio, each product
// exact through Veltkamp's split or rounded once by a fused multiply-add
// where the processor has one (exact/ExactKernels.h); temperatures through
// their integer map, (x * a + b) / c. Its error is below 2^-100 of the
// result (each bound is worked out beside its code), so the double nearest
// the computed hi + lo is the double nearest the exact value unless the
// exact value may lie on the other side of a rounding boundary: that is,
// unless |lo| plus the error bound reaches half the gap to the neighbouring
// double. Those cases are *undecided*. Most are exact ties, which Settle
// decides with one comparison in 128-bit integers; the rest, and values or
// results outside [2^-960, 2^960] where the error terms could underflow or
// overflow, go to the fallback, which computes the conversion as an exact
// rational with big integers (exact/BigNumber.h) and rounds it once. Where
// a pi remains in the ratio the fallback brackets it between two rationals
// from 1024 bits of pi and rounds both ends: equal roundings decide; a
// difference (never seen) is counted and answered with the lower end's.
// Arrays of a ratio whose products can never be midpoints (HasNoMidpoints)
// skip the test altogether; other arrays, where the processor has fused
// operations, round both ends of an interval around the exact value and
// keep the result where the two agree (BracketSpan in ExactKernels.cpp).
#ifndef TIVOLEN_UNITS_EXACT_EXACTPATH_H
#define TIVOLEN_UNITS_EXACT_EXACTPATH_H

#include <math.h>
#include <stdint.h>
#include <string.h>

#include "exact/BigNumber.h"
#include "exact/ExactTable.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace exact {

/// A ratio of two factors as a double-double, with the split of its high part.
struct Ratio {
    double high;
    double low;
    Split split;
};

/// a * b = p + e exactly, from the splits of a and b.
__attribute__((always_inline)) inline void TwoProduct(double a, const Split& as, double b,
                                                      const Split& bs, double& p, double& e) {
    p = a * b;
    e = ((as.high * bs.high - p) + as.high * bs.low + as.low * bs.high) + as.low * bs.low;
}

/// factor(a) / factor(b) = factor(a) * (1 / factor(b)), within 2^-102.4: the
/// stored parts are within 2^-106 each; the dropped low * low product, the two
/// rounded cross products and the two rounded sums add 8 * 2^-106.
__attribute__((always_inline)) inline Ratio RatioOf(const ExactEntry& a, const ExactEntry& b) {
    double p, e;
    TwoProduct(a.factorHigh, a.factorSplit, b.inverseHigh, b.inverseSplit, p, e);
    double low = e + (a.factorHigh * b.inverseLow + a.factorLow * b.inverseHigh);
    const double high = p + low;
    low = low - (high - p);
    return Ratio{high, low, SplitOf(high)};
}

inline uint64_t BitsOf(double x) {
    uint64_t bits;
    memcpy(&bits, &x, sizeof bits);
    return bits;
}
inline double DoubleOf(uint64_t bits) {
    double x;
    memcpy(&x, &bits, sizeof x);
    return x;
}

// Biased exponents of 2^-960 and 2^960: the range where every step above is
// free of underflow and overflow.
const uint64_t kLowestExponent = 1023 - 960;
const uint64_t kHighestExponent = 1023 + 960;

inline bool InFastRange(uint64_t bits) {
    const uint64_t e = (bits >> 52) & 0x7FF;
    return e - kLowestExponent <= kHighestExponent - kLowestExponent;
}

/// Half the gap from `high` to its nearer neighbour: half an ulp, a quarter
/// at a power of two (whose lower neighbour is closer). `high` must be in
/// the fast range.
__attribute__((always_inline)) inline double HalfGap(double high) {
    const uint64_t bits = BitsOf(high);
    // 2^(exponent - 53): half an ulp of high.
    const double halfUlp = DoubleOf((bits & 0x7FF0000000000000ull) - (53ull << 52));
    return (bits & 0x000FFFFFFFFFFFFFull) == 0 ? 0.5 * halfUlp : halfUlp;
}

/// True when high is the double nearest every real within `error` of
/// high + low (|low| <= half an ulp of high): |low| + error stays below half
/// the gap to the nearer neighbour. `high` must be in the fast range.
__attribute__((always_inline)) inline bool Decided(double high, double low, double error) {
    return fabs(low) + error < HalfGap(high);
}

/// What the fast path computed for a conversion: the exact value lies
/// within `error` of high + low, with |low| about half an ulp of high or
/// less. An estimate whose high part is outside the fast range decides and
/// settles nothing.
struct Estimate {
    double high;
    double low;
    double error;
};

/// value * ratio rounded once, when the fast path decides it. The product's
/// own error (the rounded value * low and the rounded sum) is 3 * 2^-106,
/// so with the ratio's the total stays below 2^-101.8 of |result|; the bound
/// used, 2^-100 of |high|, is above it.
__attribute__((always_inline)) inline bool ProductDecided(double value, const Ratio& ratio,
                                                          Estimate& estimate) {
    double p, e;
    TwoProduct(value, SplitOf(value), ratio.high, ratio.split, p, e);
    double low = e + value * ratio.low;
    const double high = p + low;
    low = low - (high - p);
    estimate = Estimate{high, low, fabs(high) * 0x1p-100};
    return InFastRange(BitsOf(value)) && InFastRange(BitsOf(high)) &&
           Decided(high, low, estimate.error);
}
__attribute__((always_inline)) inline bool ProductDecided(double value, const Ratio& ratio,
                                                          double& result) {
    Estimate estimate;
    const bool decided = ProductDecided(value, ratio, estimate);
    result = estimate.high;
    return decided;
}

/// A conversion as integers: the exact value of converting x is
/// (x * a + b) / c, a and c positive, each of them below 2^62 in magnitude.
struct IntegerMap {
    int64_t a;
    int64_t b;
    int64_t c;
};

/// Below 2^62 in magnitude: what IntegerMap promises.
inline bool Small(int64_t x) {
    return x < (int64_t(1) << 62) && x > -(int64_t(1) << 62);
}
inline bool Times(int64_t a, int64_t b, int64_t& r) {
    return !__builtin_mul_overflow(a, b, &r) && Small(r);
}

/// The map of two catalogue units from their rationals (factors, and
/// offsets when `offsets`), unreduced; false where a unit has none (pi, or
/// parts past 2^62) or a product passes 2^62.
__attribute__((always_inline)) inline bool IntegerMapOf(const ExactDetail& x, const ExactDetail& y,
                                                        bool offsets, IntegerMap& map) {
    if (x.mapDenominator == 0 || y.mapDenominator == 0)
        return false;
    // x * fa / fb + (oa - ob) / fb with fa = na / da, fb = nb / db, oa =
    // pa / qa, ob = pb / qb, times da * qa * nb * qb.
    if (!offsets) {
        map.b = 0;
        return Times(static_cast<int64_t>(x.numerator), static_cast<int64_t>(y.denominator),
                     map.a) &&
               Times(static_cast<int64_t>(x.denominator), static_cast<int64_t>(y.numerator), map.c);
    }
    int64_t u, v;
    if (!Times(x.mapNumerator, y.mapDenominator, map.a) ||
        !Times(x.mapDenominator, y.mapNumerator, map.c) ||
        !Times(x.mapOffset, y.mapDenominator, u) || !Times(y.mapOffset, x.mapDenominator, v) ||
        !Small(u - v))
        return false;
    map.b = u - v;
    return true;
}
inline bool IntegerMapOf(int from, int to, bool offsets, IntegerMap& map) {
    return IntegerMapOf(ExactDetailOf(from), ExactDetailOf(to), offsets, map);
}

/// Settles a rounding the fast path left undecided. When the estimate's
/// error is below a quarter of the gap around its high part, the exact
/// value can only round to high or to its neighbour on low's side; one
/// exact comparison with the midpoint between the two, (x * a + b) against
/// midpoint * c in 128-bit integers, picks one (an exact tie goes to the
/// even one). False, with nothing decided, for a coarser estimate or terms
/// too wide for 128 bits; the caller then converts exactly.
bool Settle(double x, const IntegerMap& map, const Estimate& estimate, double& result);

/// A ratio of two factors that is exactly a double, or whose reciprocal is:
/// then one IEEE multiplication (or division), correctly rounded by itself,
/// gives the exact path's result for every value, zeros, subnormals,
/// infinities and NaN included. kGeneral for any other ratio.
enum class RatioKind { kGeneral, kMultiply, kDivide };
struct ExactRatio {
    RatioKind kind;
    double number;  ///< the ratio (kMultiply) or its reciprocal (kDivide)
};
/// From the units' 64-bit numerators and denominators, where they have them.
ExactRatio ExactRatioOf(int from, int to);

/// True for a rational ratio whose products, rounded once from a
/// double-double ratio, are the exact path's results in the fast range
/// without a rounding test (the proof is beside its code).
bool HasNoMidpoints(int from, int to);

/// One side of a conversion as the fallback reads it: the factor
/// numerator / denominator * pi^pi and the offset (signed) numerator /
/// denominator, exactly.
struct ExactSide {
    Big numerator;
    Big denominator{1};
    int pi = 0;
    SignedBig offsetNumerator;
    Big offsetDenominator{1};
};

/// A catalogue unit's side, read from the table's texts now (for one
/// conversion; SideOf keeps every unit's once read).
ExactSide ReadSide(int code);

/// A catalogue unit's side, from the table's texts.
const ExactSide& SideOf(int code);

/// A value to convert exactly: (-1)^negative * mantissa * 2^twos * 10^tens.
struct ExactInput {
    bool negative = false;
    Big mantissa;
    long twos = 0;
    long tens = 0;
    /// A finite double.
    static ExactInput Of(double value);
};

/// The double nearest an exact input.
double NearestOf(const ExactInput& value);

/// The conversion of an exact input, rounded once.
double ConvertExactly(const ExactInput& value, const ExactSide& from, const ExactSide& to,
                      bool offsets);

/// The conversion computed exactly and rounded once: every value, NaN,
/// infinities, zeros and subnormals included. Offsets count when `offsets`;
/// a side with an offset has no pi.
double ConvertExactly(double value, const ExactSide& from, const ExactSide& to, bool offsets);

/// The fast path of a conversion with offsets (value * ratio + shift).
bool LinearDecided(double value, const ExactEntry& a, double oah, double oal, const ExactEntry& b,
                   double obh, double obl, Estimate& estimate);
inline bool LinearDecided(double value, const ExactEntry& a, double oah, double oal,
                          const ExactEntry& b, double obh, double obl, double& result) {
    Estimate estimate;
    const bool decided = LinearDecided(value, a, oah, oal, b, obh, obl, estimate);
    result = estimate.high;
    return decided;
}

/// The count of fallback roundings so far that 1024 bits of pi could not
/// decide (for the tests; expected to stay 0).
unsigned long UndecidedPiRoundings();
/// The count of values the fallback has converted (for the tests).
unsigned long FallbackConversions();

/// The exact conversion of a value between two catalogue units of one tag,
/// offsets counted when `offsets` and either unit has one.
double ConvertUnits(double value, int from, int to, bool offsets);

/// The same for an array; `values` and `results` may be the same array but
/// must not overlap otherwise.
void ConvertUnitsArray(const double* values, int from, double* results, int to, size_t count,
                       bool offsets);

/// Ziv's rounding test, for an estimate r + d of a real v whose error
/// |v - (r + d)| is at most 2^-91 |r|, r a normal double: fma(d, kZivScale,
/// r) == r proves that r is the double nearest v. The fused multiply-add
/// rounds r + d * (1 + 2^-36) once, and gives r back exactly when
/// |d| (1 + 2^-36) <= h, h half the gap from r to its neighbour on d's
/// side (the hardware's own rounding places the neighbour, a quarter of an
/// ulp below a power of two, and gives a tie r + h back only to an even r:
/// either way "<= h"). Then, if v is on d's side of r, |v - r| <= |d| + 2^-91
/// |r| <= h / (1 + 2^-36) + 2^-37 h < h, as h >= 2^-54 |r|; if it is on the
/// other side, |v - r| <= 2^-91 |r| < 2^-37 h' for that side's half gap h'.
/// So v is strictly nearer r than any midpoint, ties included. A NaN or
/// infinite r or d fails, as does an r + d * (1 + 2^-36) that overflows;
/// the caller keeps r out of the subnormals, where the bound is not
/// relative. Two instructions against the half gap's exponent arithmetic,
/// where the caller is compiled for a processor that fuses (elsewhere fma
/// is a library call).
const double kZivScale = 1.0 + 0x1p-36;
__attribute__((always_inline)) inline bool ZivRoundsTo(double r, double d) {
    return __builtin_fma(d, kZivScale, r) == r;
}

}  // namespace exact
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
