#include "exact/ExactPath.h"

#include <string.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "api/ArrayKernels.h"
#include "exact/BigNumber.h"
#include "exact/ExactKernels.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace exact {

namespace {

std::atomic<unsigned long> g_undecidedPi{0};
std::atomic<unsigned long> g_fallbacks{0};

Big PowerOf(const Big& base, int k) {
    Big r(1);
    for (int i = 0; i < k; ++i)
        r = r * base;
    return r;
}

Big TenTo(long n) {
    Big r(1);
    const Big ten(10);
    for (long i = 0; i < n; ++i)
        r = r * ten;
    return r;
}

// x * a / b + s as the nearest double; s = sNumerator / sDenominator (signed).
double Round(const ExactInput& x, const Big& a0, const Big& b0, const SignedBig& sNumerator,
             const Big& sDenominator) {
    // The decimal exponent joins the ratio: x * a / b = m * 2^e * (a * 10^k) / b.
    const Big a = x.tens > 0 ? a0 * TenTo(x.tens) : a0;
    const Big b = x.tens < 0 ? b0 * TenTo(-x.tens) : b0;
    long e = x.twos;
    SignedBig product;
    product.negative = x.negative;
    product.magnitude = x.mantissa * a;
    if (sNumerator.magnitude.IsZero())
        return NearestDouble(product.negative, product.magnitude, b, e);
    // x * a / b + s = (x * a * sd + sn * b) / (b * sd).
    product.magnitude = product.magnitude * sDenominator;
    SignedBig shifted;
    shifted.negative = sNumerator.negative;
    shifted.magnitude = sNumerator.magnitude * b;
    if (e >= 0) {
        product.magnitude = product.magnitude.ShiftedLeft(static_cast<size_t>(e));
        e = 0;
    } else {
        shifted.magnitude = shifted.magnitude.ShiftedLeft(static_cast<size_t>(-e));
    }
    if (product.magnitude.IsZero())
        product.negative = false;
    const SignedBig sum = Add(product, shifted);
    return NearestDouble(sum.negative, sum.magnitude, b * sDenominator, e);
}

}  // namespace

namespace {

__extension__ typedef unsigned __int128 Wide;

// Binary GCD in 64 bits, for the usual sizes.
uint64_t Gcd64(uint64_t a, uint64_t b) {
    if (a == 0)
        return b;
    if (b == 0)
        return a;
    const int shift = __builtin_ctzll(a | b);
    a >>= __builtin_ctzll(a);
    do {
        b >>= __builtin_ctzll(b);
        if (a > b) {
            const uint64_t t = a;
            a = b;
            b = t;
        }
        b -= a;
    } while (b != 0);
    return a << shift;
}

Wide Gcd(Wide a, Wide b) {
    if ((a >> 64) == 0 && (b >> 64) == 0)
        return Gcd64(static_cast<uint64_t>(a), static_cast<uint64_t>(b));
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

bool PowerOfTwo(Wide x) {
    return x != 0 && (x & (x - 1)) == 0;
}

Wide OddPart(Wide x) {
    while (x != 0 && (x & 1) == 0)
        x >>= 1;
    return x;
}

int Log2(Wide x) {
    int n = 0;
    while (x > 1) {
        x >>= 1;
        ++n;
    }
    return n;
}

}  // namespace

namespace {

// factor(from) / factor(to) as a reduced fraction n / d, where both units
// have 64-bit rationals.
bool ReducedRatio(int from, int to, Wide& n, Wide& d) {
    const ExactDetail& a = ExactDetailOf(from);
    const ExactDetail& b = ExactDetailOf(to);
    if (a.denominator == 0 || b.denominator == 0)
        return false;
    // ratio = (na / da) / (nb / db) = (na * db) / (da * nb)
    n = static_cast<Wide>(a.numerator) * b.denominator;
    d = static_cast<Wide>(a.denominator) * b.numerator;
    const Wide g = Gcd(n, d);
    if ((n >> 64) == 0 && (d >> 64) == 0) {
        n = static_cast<uint64_t>(n) / static_cast<uint64_t>(g);
        d = static_cast<uint64_t>(d) / static_cast<uint64_t>(g);
    } else {
        n /= g;
        d /= g;
    }
    return true;
}

}  // namespace

ExactRatio ExactRatioOf(int from, int to) {
    Wide n, d;
    if (!ReducedRatio(from, to, n, d))
        return ExactRatio{RatioKind::kGeneral, 0.0};
    const Wide limit = Wide(1) << 53;
    if (PowerOfTwo(d) && n < limit)
        return ExactRatio{RatioKind::kMultiply,
                          ldexp(static_cast<double>(static_cast<uint64_t>(n)), -Log2(d))};
    if (PowerOfTwo(n) && d < limit)
        return ExactRatio{RatioKind::kDivide,
                          ldexp(static_cast<double>(static_cast<uint64_t>(d)), -Log2(n))};
    return ExactRatio{RatioKind::kGeneral, 0.0};
}

bool HasNoMidpoints(int from, int to) {
    Wide n, d;
    if (!ReducedRatio(from, to, n, d))
        return false;
    // Why a ratio n / d = p * 2^i / (q * 2^j), p and q odd, with p <= q <=
    // 2^40 needs no rounding test (the quick loop). Take x = X * 2^e, X an
    // integer below 2^53, and y = x * n / d = X * p * 2^s / q.
    // - y is never a midpoint between two doubles: a dyadic y needs q | X,
    //   and then y = (X / q) * p * 2^s has an odd part below 2^53 * p / q <=
    //   2^53, where a midpoint's odd part has 54 bits.
    // - Its distance from any midpoint is at least 2^-55 |y| / q: every
    //   midpoint near y is K * 2^(E - 54) for an integer K, 2^E <= |y| <
    //   2^(E + 1), so y - K * 2^(E - 54) is a nonzero integer times 2^t / q,
    //   t = min(s, E - 54); 2^(E - 54) > 2^-55 |y|, and 2^s / q = |y| / (X * p)
    //   > 2^-53 |y| / p.
    // - fma(x, high, x * low), with high + low within 2^-102.4 of the ratio
    //   and the product x * low rounded once, lies within 2^-102.3 |y| of y
    //   while |y| stays in [2^-960, 2^960] (no step underflows), which is
    //   less than 2^-95 |y| <= 2^-55 |y| / q: so no midpoint lies between it
    //   and y, and its one rounding is y's. Results outside that range, zeros,
    //   infinities and NaN take the scalar path again.
    const Wide p = OddPart(n);
    const Wide q = OddPart(d);
    return p <= q && q <= (Wide(1) << 40);
}

unsigned long UndecidedPiRoundings() {
    return g_undecidedPi.load();
}
unsigned long FallbackConversions() {
    return g_fallbacks.load();
}

ExactSide ReadSide(int code) {
    ExactSide side;
    side.numerator = Big::FromHex(ExactTextOf(code, kFactorNumerator));
    side.denominator = Big::FromHex(ExactTextOf(code, kFactorDenominator));
    side.pi = ExactDetailOf(code).pi;
    side.offsetNumerator = SignedBig::FromSignedHex(ExactTextOf(code, kOffsetNumerator));
    side.offsetDenominator = Big::FromHex(ExactTextOf(code, kOffsetDenominator));
    return side;
}

const ExactSide& SideOf(int code) {
    // Each unit's side is read on its first use, not every unit's on the
    // first fallback: a one-shot conversion needs two. Sides are kept for
    // the life of the process, so that every reference stays valid.
    static const ExactSide none;
    static std::atomic<const ExactSide*> sides[kTableRows * kUnitsPerRow];
    static std::mutex reading;
    const unsigned index = ExactIndexOf(code);
    const ExactSide* side = sides[index].load(std::memory_order_acquire);
    if (side != nullptr)
        return *side;
    const int c = static_cast<int>((index >> kUnitsPerRowShift) << kGroupShift |
                                   (index & (kUnitsPerRow - 1)));
    if (ExactEntryOf(c).factorHigh == 0.0)
        return none;
    const std::lock_guard<std::mutex> lock(reading);
    side = sides[index].load(std::memory_order_relaxed);
    if (side == nullptr) {
        side = new ExactSide(ReadSide(c));
        sides[index].store(side, std::memory_order_release);
    }
    return *side;
}

ExactInput ExactInput::Of(double value) {
    ExactInput x;
    int exponent = 0;
    const double fraction = frexp(fabs(value), &exponent);
    // |value| = m * 2^(exponent - 53) with m an integer below 2^53.
    x.negative = signbit(value) != 0;
    x.mantissa = Big(static_cast<uint64_t>(ldexp(fraction, 53)));
    x.twos = exponent - 53;
    return x;
}

double NearestOf(const ExactInput& value) {
    const Big one(1);
    const Big a = value.tens > 0 ? value.mantissa * TenTo(value.tens) : value.mantissa;
    const Big b = value.tens < 0 ? TenTo(-value.tens) : one;
    if (a.IsZero())
        return value.negative ? -0.0 : 0.0;
    return NearestDouble(value.negative, a, b, value.twos);
}

double ConvertExactly(double value, const ExactSide& from, const ExactSide& to, bool offsets) {
    if (value != value || value - value != 0.0) {
        // NaN stays NaN; an infinity keeps its sign through a positive factor
        // and a finite offset.
        return value;
    }
    return ConvertExactly(ExactInput::Of(value), from, to, offsets);
}

double ConvertExactly(const ExactInput& x, const ExactSide& from, const ExactSide& to,
                      bool offsets) {
    g_fallbacks.fetch_add(1, std::memory_order_relaxed);
    // S = (offset(from) - offset(to)) / factor(to), only when it is not zero.
    SignedBig sNumerator;
    Big sDenominator(1);
    if (offsets) {
        const SignedBig& oa = from.offsetNumerator;
        const Big& da = from.offsetDenominator;
        const SignedBig& ob = to.offsetNumerator;
        const Big& db = to.offsetDenominator;
        SignedBig left{oa.negative, oa.magnitude * db};
        SignedBig right{!ob.negative, ob.magnitude * da};
        if (right.magnitude.IsZero())
            right.negative = false;
        sNumerator = Add(left, right);
        // Units with offsets have no pi (the generator refuses one), so the
        // target factor is a plain rational: S = difference * dt / nt.
        sNumerator.magnitude = sNumerator.magnitude * to.denominator;
        sDenominator = da * db * to.numerator;
    }
    if (x.mantissa.IsZero() && sNumerator.magnitude.IsZero())
        return x.negative ? -0.0 : 0.0;  // a zero times a positive factor keeps its sign
    // ratio = a / b * pi^k
    const Big a = from.numerator * to.denominator;
    const Big b = from.denominator * to.numerator;
    const int k = from.pi - to.pi;
    if (k == 0)
        return Round(x, a, b, sNumerator, sDenominator);
    // pi lies in [P, P + 1] / 2^bits: round the conversion at both ends.
    const Big p = Big::FromHex(kPiHex);
    const Big p1 = p + Big(1);
    const int n = k < 0 ? -k : k;
    const Big scale = Big(1).ShiftedLeft(static_cast<size_t>(kPiBits) * static_cast<size_t>(n));
    double low, high;
    if (k > 0) {
        low = Round(x, a * PowerOf(p, n), b * scale, sNumerator, sDenominator);
        high = Round(x, a * PowerOf(p1, n), b * scale, sNumerator, sDenominator);
    } else {
        low = Round(x, a * scale, b * PowerOf(p1, n), sNumerator, sDenominator);
        high = Round(x, a * scale, b * PowerOf(p, n), sNumerator, sDenominator);
    }
    if (!(low == high) || BitsOf(low) != BitsOf(high))
        g_undecidedPi.fetch_add(1, std::memory_order_relaxed);
    return low;
}

namespace {

// value * ratio + shift, with shift = (offset(from) - offset(to)) / factor(to)
// as a double-double, and an absolute error bound. The ratio is within
// 2^-102.4, the offsets' difference within 2^-104 of |oa| + |ob|, and the
// products and sums add at most 2^-104 of each term, so that 2^-100 of
// |value * ratio| + (|oa| + |ob|) / factor(to) bounds the error; the bound
// used is twice that.
}  // namespace

bool LinearDecided(double value, const ExactEntry& a, double oah, double oal, const ExactEntry& b,
                   double obh, double obl, Estimate& estimate) {
    const Ratio ratio = RatioOf(a, b);
    // d = oa - ob: a two-sum of the high parts, then the low parts.
    const double s = oah - obh;
    const double v = s - oah;
    const double t = (oah - (s - v)) + (-obh - v);
    double dl = t + (oal - obl);
    const double dh = s + dl;
    dl = dl - (dh - s);
    // shift = d * (1 / factor(to))
    double sh, se;
    TwoProduct(dh, SplitOf(dh), b.inverseHigh, b.inverseSplit, sh, se);
    const double sl = se + (dh * b.inverseLow + dl * b.inverseHigh);
    // q = value * ratio
    double qh, qe;
    TwoProduct(value, SplitOf(value), ratio.high, ratio.split, qh, qe);
    const double ql = qe + value * ratio.low;
    // y = q + shift: a two-sum of the high parts, then the rest.
    const double yh0 = qh + sh;
    const double w = yh0 - qh;
    const double yt = (qh - (yh0 - w)) + (sh - w);
    double yl = yt + (ql + sl);
    const double yh = yh0 + yl;
    yl = yl - (yh - yh0);
    const double error = 0x1p-99 * (fabs(qh) + (fabs(oah) + fabs(obh)) * b.inverseHigh);
    estimate = Estimate{yh, yl, error};
    return (value == 0.0 || InFastRange(BitsOf(value))) && InFastRange(BitsOf(yh)) &&
           InFastRange(BitsOf(dh == 0.0 ? 1.0 : dh)) && Decided(yh, yl, error);
}

namespace {

__extension__ typedef __int128 Signed;

int BitLength(Signed x) {
    __extension__ typedef unsigned __int128 Unsigned;
    Unsigned m = x < 0 ? -static_cast<Unsigned>(x) : static_cast<Unsigned>(x);
    int n = 0;
    if ((m >> 64) != 0) {
        n = 64;
        m >>= 64;
    }
    const uint64_t low = static_cast<uint64_t>(m);
    return low == 0 ? n : n + 64 - __builtin_clzll(low);
}

// A finite double as significand * 2^exponent, the significand an integer
// below 2^53 in magnitude with the double's sign.
void Decompose(uint64_t bits, int64_t& significand, int& exponent) {
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    const int64_t m = static_cast<int64_t>(bits & 0x000FFFFFFFFFFFFFull);
    significand = field == 0 ? m : m | (int64_t(1) << 52);
    exponent = field == 0 ? -1074 : field - 1075;
    if ((bits >> 63) != 0)
        significand = -significand;
}

// term * 2^shift, or false where it would pass 2^124.
bool Shifted(Signed term, int shift, Signed& r) {
    if (term == 0) {
        r = 0;
        return true;
    }
    if (BitLength(term) + shift > 124)
        return false;
    r = term * (Signed(1) << shift);
    return true;
}

}  // namespace

bool Settle(double x, const IntegerMap& map, const Estimate& estimate, double& result) {
    const double high = estimate.high;
    const uint64_t hb = BitsOf(high);
    if (!InFastRange(hb) || !(estimate.error <= 0.5 * HalfGap(high)) || estimate.low == 0.0 ||
        !(x - x == 0.0))
        return false;
    // The neighbour on low's side, and the midpoint between the two.
    const bool up = estimate.low > 0.0;
    const bool larger = up == ((hb >> 63) == 0);
    const uint64_t nb = larger ? hb + 1 : hb - 1;
    int64_t h, n, xs;
    int fh, fn, fx;
    Decompose(hb, h, fh);
    Decompose(nb, n, fn);
    Decompose(BitsOf(x), xs, fx);
    // (high + neighbour) / 2 = m * 2^fm.
    const int k = fh < fn ? fh : fn;
    const int fm = k - 1;
    const Signed m = Signed(h) * (Signed(1) << (fh - k)) + Signed(n) * (Signed(1) << (fn - k));
    if (xs == 0)
        fx = fm;
    // x * a + b against m * c, both times 2^-g.
    int g = fx < fm ? fx : fm;
    if (g > 0)
        g = 0;
    Signed left, offset, right;
    if (!Shifted(Signed(xs) * map.a, fx - g, left) || !Shifted(Signed(map.b), -g, offset) ||
        !Shifted(m * map.c, fm - g, right))
        return false;
    const Signed difference = left + offset - right;  // the sign of exact - midpoint
    const double neighbour = DoubleOf(nb);
    if (difference == 0)
        result = (hb & 1) == 0 ? high : neighbour;
    else
        result = (difference > 0) == up ? neighbour : high;
    return true;
}

double ConvertUnits(double value, int from, int to, bool offsets) {
    const bool linear =
        offsets && (ExactDetailOf(from).offsetHigh != 0.0 || ExactDetailOf(to).offsetHigh != 0.0);
    IntegerMap map;
    const bool integers = IntegerMapOf(from, to, linear, map);
    Estimate estimate;
    if (linear) {
        if (LinearMapDecided(value, integers ? &map : nullptr, from, to, estimate))
            return estimate.high;
    } else {
        if (ScalarDecided(value, ExactEntryOf(from), ExactEntryOf(to), estimate))
            return estimate.high;
    }
    double result;
    if (integers && Settle(value, map, estimate, result))
        return result;
    if (!linear) {
        // A ratio that is exactly a double, or whose reciprocal is: one IEEE
        // operation rounds correctly, zeros and subnormals included.
        const ExactRatio exact = ExactRatioOf(from, to);
        if (exact.kind == RatioKind::kMultiply)
            return value * exact.number;
        if (exact.kind == RatioKind::kDivide)
            return value / exact.number;
    }
    return ConvertExactly(value, SideOf(from), SideOf(to), linear);
}

namespace {

// out[i] for i < n by the marked loop, and the values it leaves undecided one
// at a time. A zero times a positive ratio is itself, sign included.
void Mend(const ArrayKernels& kernels, const double* in, double* out, long long* decided, size_t n,
          const Ratio& ratio, int from, int to) {
    if (kernels.marked(in, out, decided, n, ratio))
        return;
    for (size_t i = 0; i < n; ++i) {
        if (decided[i] == 0)
            out[i] = in[i] == 0.0 ? in[i] : ConvertUnits(in[i], from, to, false);
    }
}

}  // namespace

void ConvertUnitsArray(const double* values, int from, double* results, int to, size_t count,
                       bool offsets) {
    ConvertUnitsArrayWith(ChosenArrayKernels(), values, from, results, to, count, offsets);
}

void ConvertUnitsArrayWith(const ArrayKernels& kernels, const double* values, int from,
                           double* results, int to, size_t count, bool offsets) {
    const bool linear =
        offsets && (ExactDetailOf(from).offsetHigh != 0.0 || ExactDetailOf(to).offsetHigh != 0.0);
    if (linear) {
        for (size_t i = 0; i < count; ++i)
            results[i] = ConvertUnits(values[i], from, to, true);
        return;
    }
    const ExactRatio exact = ExactRatioOf(from, to);
    if (exact.kind == RatioKind::kMultiply || exact.kind == RatioKind::kDivide) {
        // One IEEE operation a value: the contract's own vector kernels do
        // it (value * ratio, then no division by 1; or value * 1, then the
        // division by the reciprocal).
        const bool multiply = exact.kind == RatioKind::kMultiply;
        const ConversionNumbers numbers = {multiply ? exact.number : 1.0, 0.0, 0.0,
                                           multiply ? 1.0 : exact.number};
        ConvertBlocks(values, results, count, kGenericToGeneric, numbers);
        return;
    }
    const Ratio ratio = RatioOf(ExactEntryOf(from), ExactEntryOf(to));
    const bool quick = kernels.quick != nullptr && HasNoMidpoints(from, to);
    // Blocks: a vector loop with a flag for the block, then, where it is not
    // set, the values left outside the fast range or undecided again (from a
    // copy, since the results may overwrite the values).
    const size_t kBlock = 256;
    const size_t kChunk = 16;
    static_assert(kBlock <= 32 * kChunk, "a bit for each chunk of a block");
    long long decided[kBlock];
    double original[kBlock];
    for (size_t begin = 0; begin < count; begin += kBlock) {
        const size_t n = count - begin < kBlock ? count - begin : kBlock;
        const double* in = values + begin;
        double* out = results + begin;
        if (in == out)
            memcpy(original, in, n * sizeof(double));
        const double* source = in == out ? original : in;
        if (quick) {
            if (kernels.quick(in, out, n, ratio.high, ratio.low))
                continue;
            for (size_t i = 0; i < n; ++i) {
                if (!InFastRange(BitsOf(out[i])))
                    out[i] =
                        source[i] == 0.0 ? source[i] : ConvertUnits(source[i], from, to, false);
            }
            continue;
        }
        if (kernels.bracketed != nullptr) {
            // One flag for the block, and where it is not set a flag for
            // each chunk, so that a tie costs its chunk the marked loop.
            if (kernels.bracketed(in, out, n, n, ratio.high, ratio.low) == 0)
                continue;
            uint32_t failed = kernels.bracketed(source, out, n, kChunk, ratio.high, ratio.low);
            while (failed != 0) {
                const size_t first = static_cast<size_t>(__builtin_ctz(failed)) * kChunk;
                failed &= failed - 1;
                const size_t length = n - first < kChunk ? n - first : kChunk;
                Mend(kernels, source + first, out + first, decided, length, ratio, from, to);
            }
            continue;
        }
        Mend(kernels, source, out, decided, n, ratio, from, to);
    }
}

}  // namespace exact
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
