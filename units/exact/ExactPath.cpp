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

int Log2(Wide x) {
    int n = 0;
    while (x > 1) {
        x >>= 1;
        ++n;
    }
    return n;
}

}  // namespace

ExactRatio ExactRatioOf(int from, int to) {
    const ExactDetail& a = ExactDetailOf(from);
    const ExactDetail& b = ExactDetailOf(to);
    if (a.denominator == 0 || b.denominator == 0)
        return ExactRatio{RatioKind::kGeneral, 0.0};
    // ratio = (na / da) / (nb / db) = (na * db) / (da * nb)
    Wide n = static_cast<Wide>(a.numerator) * b.denominator;
    Wide d = static_cast<Wide>(a.denominator) * b.numerator;
    const Wide g = Gcd(n, d);
    if ((n >> 64) == 0 && (d >> 64) == 0) {
        n = static_cast<uint64_t>(n) / static_cast<uint64_t>(g);
        d = static_cast<uint64_t>(d) / static_cast<uint64_t>(g);
    } else {
        n /= g;
        d /= g;
    }
    const Wide limit = Wide(1) << 53;
    if (PowerOfTwo(d) && n < limit)
        return ExactRatio{RatioKind::kMultiply,
                          ldexp(static_cast<double>(static_cast<uint64_t>(n)), -Log2(d))};
    if (PowerOfTwo(n) && d < limit)
        return ExactRatio{RatioKind::kDivide,
                          ldexp(static_cast<double>(static_cast<uint64_t>(d)), -Log2(n))};
    return ExactRatio{RatioKind::kGeneral, 0.0};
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
                   double obh, double obl, double& result) {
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
    result = yh;
    const double error = 0x1p-99 * (fabs(qh) + (fabs(oah) + fabs(obh)) * b.inverseHigh);
    return (value == 0.0 || InFastRange(BitsOf(value))) && InFastRange(BitsOf(yh)) &&
           InFastRange(BitsOf(dh == 0.0 ? 1.0 : dh)) && Decided(yh, yl, error);
}

double ConvertUnits(double value, int from, int to, bool offsets) {
    const bool linear =
        offsets && (ExactDetailOf(from).offsetHigh != 0.0 || ExactDetailOf(to).offsetHigh != 0.0);
    double result;
    if (linear) {
        const ExactDetail& da = ExactDetailOf(from);
        const ExactDetail& db = ExactDetailOf(to);
        if (LinearDecided(value, ExactEntryOf(from), da.offsetHigh, da.offsetLow, ExactEntryOf(to),
                          db.offsetHigh, db.offsetLow, result))
            return result;
    } else {
        const Ratio ratio = RatioOf(ExactEntryOf(from), ExactEntryOf(to));
        if (ProductDecided(value, ratio, result))
            return result;
        // Undecided: most often a tie of a ratio that is exactly a double
        // (yard to foot, 3), which one IEEE operation rounds correctly.
        const ExactRatio exact = ExactRatioOf(from, to);
        if (exact.kind == RatioKind::kMultiply)
            return value * exact.number;
        if (exact.kind == RatioKind::kDivide)
            return value / exact.number;
    }
    return ConvertExactly(value, SideOf(from), SideOf(to), linear);
}

void ConvertUnitsArray(const double* values, int from, double* results, int to, size_t count,
                       bool offsets) {
    const bool linear =
        offsets && (ExactDetailOf(from).offsetHigh != 0.0 || ExactDetailOf(to).offsetHigh != 0.0);
    if (linear) {
        for (size_t i = 0; i < count; ++i)
            results[i] = ConvertUnits(values[i], from, to, true);
        return;
    }
    const ExactRatio exact = ExactRatioOf(from, to);
    if (exact.kind != RatioKind::kGeneral) {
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
    // Blocks: the vector loop, then the undecided values of the block again
    // through the fallback (from a copy, since the results may overwrite
    // the values).
    const size_t kBlock = 256;
    long long decided[kBlock];
    double original[kBlock];
    for (size_t begin = 0; begin < count; begin += kBlock) {
        const size_t n = count - begin < kBlock ? count - begin : kBlock;
        const double* in = values + begin;
        double* out = results + begin;
        if (in == out)
            memcpy(original, in, n * sizeof(double));
        ProductBlock(in, out, decided, n, ratio);
        long long all = -1;
        for (size_t i = 0; i < n; ++i)
            all &= decided[i];
        if (all != 0)
            continue;
        const double* source = in == out ? original : in;
        for (size_t i = 0; i < n; ++i) {
            if (decided[i] == 0)
                out[i] = ConvertExactly(source[i], SideOf(from), SideOf(to), false);
        }
    }
}

}  // namespace exact
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
