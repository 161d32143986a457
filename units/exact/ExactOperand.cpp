/*
 * Turns a unit expression into an exact rational, times a power of pi, and the double-double
 * factor and inverse that the fast path reads. The parser drives a trace that works as a stack
 * machine over symbolic products, so equal units and numbers cancel by exponent before arithmetic
 * starts. The one product left is checked against a bit limit, multiplied out as big integers and
 * then rounded. An expression that is a single catalogue unit skips this and takes the stored
 * entry, which also carries its offset. An operand can end with a valid expression and exact still
 * false, so the two have to be tested separately.
 */
#include "exact/ExactOperand.h"

#include <string.h>

#include <map>
#include <string>
#include <vector>

#include <tivolen/units/ExactConverter.h>

#include "expression/Parser.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace exact {

namespace {

// A value as a product of powers: catalogue units, whole numbers (their
// decimal digits) and ten, so that a unit divided by itself cancels before
// any big number is made.
struct Product {
    std::map<int, long> units;
    std::map<std::string, long> integers;
    long ten = 0;
};

// Adds the exponents of other, or subtracts them for sign -1. A factor that cancels stays in the
// map with exponent 0, as the unit does in m / m, so readers of the maps must skip zero exponents.
void Merge(Product& into, const Product& other, long sign) {
    for (const auto& u : other.units)
        into.units[u.first] += sign * u.second;
    for (const auto& i : other.integers)
        into.integers[i.first] += sign * i.second;
    into.ten += sign * other.ten;
}

// Operands are pushed and operators act on the top of the stack, in the order the parser reports
// them. A well-formed expression leaves exactly one product.
class Trace : public expression::EvaluationTrace {
public:
    // The value is kept as significant digits times a power of ten. For 2.50e3 the digits are 250
    // with ten = -2, the exponent makes ten 1, and dropping the trailing zero gives 25 with ten =
    // 2, which is 2500.
    void Number(const char* text, size_t length) override {
        // digits [. digits] [e|E [sign] digits], as the parser accepts them.
        std::string digits;
        long ten = 0;
        size_t at = 0;
        bool point = false;
        for (; at < length; ++at) {
            const char c = text[at];
            if (c >= '0' && c <= '9') {
                digits += c;
                if (point)
                    --ten;
            } else if (c == '.') {
                point = true;
            } else {
                break;
            }
        }
        if (at < length && (text[at] == 'e' || text[at] == 'E')) {
            ++at;
            bool negative = false;
            if (at < length && (text[at] == '+' || text[at] == '-'))
                negative = text[at++] == '-';
            long exponent = 0;
            for (; at < length && text[at] >= '0' && text[at] <= '9'; ++at) {
                // Further digits are dropped once the exponent reaches 100000000, so it never
                // exceeds 999999999 and fits even a 32-bit long.
                if (exponent < 100000000)
                    exponent = exponent * 10 + (text[at] - '0');
            }
            ten += negative ? -exponent : exponent;
        }
        // Zeros are stripped at both ends so that equal values share one map key and can cancel:
        // 7, 007 and 70 all use the key 7, the last with ten one higher. A number of zeros only
        // becomes 0.
        size_t first = digits.find_first_not_of('0');
        digits = first == std::string::npos ? "0" : digits.substr(first);
        while (digits.size() > 1 && digits.back() == '0') {
            digits.pop_back();
            ++ten;
        }
        Product p;
        p.ten = ten;
        // A factor of 1 needs no entry: 1000 is just ten = 3.
        if (digits != "1")
            p.integers[digits] = 1;
        m_stack.push_back(p);
    }
    void Unit(int code) override {
        Product p;
        p.units[TypeCodeOf(code)] = 1;
        m_stack.push_back(p);
    }
    void Multiply(bool divide) override {
        if (m_stack.size() < 2)
            return;
        Product right = m_stack.back();
        m_stack.pop_back();
        Merge(m_stack.back(), right, divide ? -1 : 1);
    }
    void Power(long exponent) override {
        if (m_stack.empty())
            return;
        Product& p = m_stack.back();
        for (auto& u : p.units)
            u.second *= exponent;
        for (auto& i : p.integers)
            i.second *= exponent;
        p.ten *= exponent;
    }
    // The empty product keeps the stack depth right for the operators that follow, while the flag
    // makes ReadOperand refuse the exact value.
    void DialectValue() override {
        m_inexact = true;
        m_stack.push_back(Product());
    }
    std::vector<Product> m_stack;
    bool m_inexact = false;
};

Big FromDecimal(const std::string& digits) {
    Big r;
    const Big ten(10);
    for (char c : digits)
        r = r * ten + Big(static_cast<uint64_t>(c - '0'));
    return r;
}

// Binary exponentiation, for n >= 0: a negative n would turn into a huge unsigned count, so
// callers pass Abs and choose numerator or denominator themselves. For n = 5 it multiplies in base
// and base^4, and the k > 1 test saves a last squaring that nothing would use.
Big Power(const Big& base, long n) {
    Big r(1);
    Big b = base;
    for (unsigned long k = static_cast<unsigned long>(n); k != 0; k >>= 1) {
        if (k & 1)
            r = r * b;
        if (k > 1)
            b = b * b;
    }
    return r;
}

long Abs(long x) {
    return x < 0 ? -x : x;
}

// The side of a product, or false when it would be too large.
bool SideOfProduct(const Product& p, ExactSide& side) {
    // A bound on the bits first: each factor's bits times its exponent.
    double bits = 3.33 * static_cast<double>(Abs(p.ten));
    // A decimal digit holds about 3.322 bits, so 3.33 errs upwards: 25 squared counts as 13.32
    // bits, where 625 needs 10.
    for (const auto& i : p.integers)
        bits += 3.33 * static_cast<double>(i.first.size()) * static_cast<double>(Abs(i.second));
    for (const auto& u : p.units) {
        if (u.second == 0)
            continue;
        // A zero factor marks a unit without an exact value, as in UnitOperand.
        if (ExactEntryOf(u.first).factorHigh == 0.0)
            return false;
        const double n = static_cast<double>(strlen(ExactTextOf(u.first, kFactorNumerator)) +
                                             strlen(ExactTextOf(u.first, kFactorDenominator)));
        // The texts are hexadecimal, four bits a digit.
        bits += 4.0 * n * static_cast<double>(Abs(u.second));
    }
    if (bits > static_cast<double>(ExactConverter::kMaxExactBits))
        return false;
    Big numerator(1), denominator(1);
    int pi = 0;
    for (const auto& u : p.units) {
        if (u.second == 0)
            continue;
        const Big n = Big::FromHex(ExactTextOf(u.first, kFactorNumerator));
        const Big d = Big::FromHex(ExactTextOf(u.first, kFactorDenominator));
        const long e = u.second;
        // A negative exponent swaps the unit's numerator and denominator, so Power sees only
        // positive counts; the power of pi keeps the sign.
        numerator = numerator * Power(e > 0 ? n : d, Abs(e));
        denominator = denominator * Power(e > 0 ? d : n, Abs(e));
        pi += static_cast<int>(e) * ExactDetailOf(u.first).pi;
    }
    for (const auto& i : p.integers) {
        if (i.second == 0)
            continue;
        const Big n = Power(FromDecimal(i.first), Abs(i.second));
        if (i.second > 0)
            numerator = numerator * n;
        else
            denominator = denominator * n;
    }
    const Big ten = Power(Big(10), Abs(p.ten));
    if (p.ten > 0)
        numerator = numerator * ten;
    else
        denominator = denominator * ten;
    side.numerator = numerator;
    side.denominator = denominator;
    side.pi = pi;
    return true;
}

// hi + lo of numerator / denominator * pi^pi: pi from its lower 1024-bit
// bound, far closer than the 2^-106 the fast path assumes.
void DoubleDouble(const Big& numerator, const Big& denominator, int pi, double& high, double& low) {
    Big n = numerator, d = denominator;
    if (pi != 0) {
        const Big p = Big::FromHex(kPiHex);
        const int k = pi < 0 ? -pi : pi;
        Big power(1);
        for (int i = 0; i < k; ++i)
            power = power * p;
        // The constant is pi scaled by 2^kPiBits, so k factors of it are balanced by a shift of k
        // * kPiBits on the other side of the fraction.
        const Big scale = Big(1).ShiftedLeft(static_cast<size_t>(kPiBits) * static_cast<size_t>(k));
        if (pi > 0) {
            n = n * power;
            d = d * scale;
        } else {
            n = n * scale;
            d = d * power;
        }
    }
    high = NearestDouble(false, n, d, 0);
    // rest = n / d - high, with high = m * 2^e.
    int e2 = 0;
    const double fraction = frexp(high, &e2);
    // The fraction lies in [0.5, 1), so m is a whole number of 53 bits and loses nothing. For high
    // = 3, fraction is 0.75 and e2 is 2, giving m = 0.75 * 2^53 and e = -51.
    const uint64_t m = static_cast<uint64_t>(ldexp(fraction, 53));
    long e = e2 - 53;
    // The remainder is taken over the common denominator d, as n - m * 2^e * d. For a negative e
    // both terms are scaled by 2^-e to stay whole, and the e passed to NearestDouble undoes that.
    // Only this last step rounds, so low is the true remainder rounded once.
    SignedBig left{false, n};
    SignedBig right{true, Big(m) * d};
    if (e >= 0) {
        right.magnitude = right.magnitude.ShiftedLeft(static_cast<size_t>(e));
        e = 0;
    } else {
        left.magnitude = left.magnitude.ShiftedLeft(static_cast<size_t>(-e));
    }
    const SignedBig rest = Add(left, right);
    low = NearestDouble(rest.negative, rest.magnitude, d, e);
}

void Complete(ExactOperand& out) {
    double fh, fl, ih, il;
    DoubleDouble(out.side.numerator, out.side.denominator, out.side.pi, fh, fl);
    // The inverse is rounded from the swapped fraction, with pi's power negated, rather than from
    // the rounded factor, so it carries no error over from it.
    DoubleDouble(out.side.denominator, out.side.numerator, -out.side.pi, ih, il);
    out.entry = ExactEntry{fh, fl, ih, il, SplitOf(fh), SplitOf(ih)};
    // Outside the normal range the fast path has nothing to offer.
    out.exact = true;
    out.fast = isnormal(fh) && isnormal(ih) && InFastRange(BitsOf(fh)) && InFastRange(BitsOf(ih));
}

}  // namespace

void UnitOperand(int code, ExactOperand& out) {
    out.expression = UnitExpression::FromUnit(code);
    out.exact = false;
    if (!out.expression.IsValid() || ExactEntryOf(code).factorHigh == 0.0)
        return;
    out.entry = ExactEntryOf(code);
    out.offsetHigh = ExactDetailOf(code).offsetHigh;
    out.offsetLow = ExactDetailOf(code).offsetLow;
    out.side = ReadSide(TypeCodeOf(code));
    out.exact = true;
    out.fast = true;
}

void ReadOperand(const char* text, ExactOperand& out) {
    out.exact = false;
    out.fast = false;
    if (text == nullptr) {
        out.expression = UnitExpression();
        return;
    }
    Trace trace;
    try {
        // The scan stops one byte past the limit, so an overlong text still reaches the parser
        // with a length above kMaxTextLength.
        expression::ParseUtf8(text, strnlen(text, expression::kMaxTextLength + 1), out.expression,
                              nullptr, UnitExpression::eDialectDefault, &trace);
        if (!out.expression.IsValid())
            return;
        // A lone unit has to go this way to keep its offset, since the trace's products hold only
        // factors.
        if (out.expression.GetUnit() != 0) {
            UnitOperand(out.expression.GetUnit(), out);
            return;
        }
        if (trace.m_stack.size() != 1 || trace.m_inexact)
            return;
        if (!SideOfProduct(trace.m_stack.back(), out.side))
            return;
        Complete(out);
    } catch (...) {
        // The expression may be half assigned when something throws, for example on a failed
        // allocation, so it is reset along with the flag.
        out.expression = UnitExpression();
        out.exact = false;
    }
}

}  // namespace exact
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
