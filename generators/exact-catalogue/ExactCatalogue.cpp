// exact-catalogue FILE
//
// Evaluates every catalogue definition without rounding and writes the exact
// value of each unit as the data file units/exact/ExactValues.inc: decimal
// literals as the decimals they spell, products and quotients of rationals
// as rationals, and pi as a factor of its own (a unit's value is q * pi^k for
// a rational q and an integer k). Where a row states that its literal is a
// rounded form of an exact value (`Exact(...)` in its definition), that value
// is the unit's, with the source the row gives.
//
// The definitions are read as the text the rows were compiled from (the
// catalogue sources built with TIVOLEN_UNITS_DEFINITION_TEXTS), in the
// notation of catalogue/Catalogue.h: numbers, unit references eName, pi,
// Pow1024(k), * and /, parentheses, Base(f), Linear(f, o) and Copy(eName).
// Exits 1, writing nothing, on a definition it cannot read.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <gmpxx.h>

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/Rows.h"

namespace {

using namespace tivolen::platform::core::units;

struct Failure {
    std::string message;
};

// pi is carried to this many bits: floor(pi * 2^kPiBits) is written out for
// the library's exact fallback, and every double the generator rounds from a
// value with pi is that far from the truth.
const int kPiBits = 1024;

// floor(pi * 2^bits) by Machin's formula in fixed point with guard bits.
mpz_class PiScaled(int bits) {
    const int guard = 64;
    const mpz_class one = mpz_class(1) << (bits + guard);
    auto arctanInverse = [&](unsigned long x) {
        // atan(1/x) = sum (-1)^n / ((2n+1) x^(2n+1)), each term truncated.
        mpz_class sum = 0;
        mpz_class power = one / x;
        const unsigned long square = x * x;
        for (unsigned long n = 0; power != 0; ++n) {
            const mpz_class term = power / (2 * n + 1);
            if (n % 2 == 0)
                sum += term;
            else
                sum -= term;
            power /= square;
        }
        return sum;
    };
    const mpz_class scaled = 16 * arctanInverse(5) - 4 * arctanInverse(239);
    // The truncations leave an error of a few hundred units of 2^-(bits+guard):
    // far below the guard bits, unless pi's bits there are all ones or zeros,
    // which the check below would catch.
    const mpz_class low = (scaled - 1000) >> guard;
    const mpz_class high = (scaled + 1000) >> guard;
    if (low != high)
        throw Failure{"pi: the guard bits do not decide its last bit"};
    return low;
}

const mpz_class& Pi() {
    static const mpz_class pi = PiScaled(kPiBits);
    return pi;
}

// q * pi^k.
struct Exact {
    mpq_class q;
    int pi;
};

Exact operator*(const Exact& a, const Exact& b) {
    Exact r{a.q * b.q, a.pi + b.pi};
    r.q.canonicalize();
    return r;
}
Exact operator/(const Exact& a, const Exact& b) {
    if (b.q == 0)
        throw Failure{"a division by zero"};
    Exact r{a.q / b.q, a.pi - b.pi};
    r.q.canonicalize();
    return r;
}

// The value of a unit: factor and offset (SI = value * factor + offset).
struct UnitValue {
    Exact factor;
    Exact offset;
    std::string source;  // "" for the definition itself
};

// A decimal literal as the decimal it spells: digits, an optional point and
// an optional exponent (what the rows write; C++ suffixes are refused).
mpq_class ReadDecimal(const std::string& text) {
    size_t at = 0;
    std::string digits;
    long scale = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            digits += c;
            if (point)
                --scale;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negative = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            negative = text[at++] == '-';
        long exponent = 0;
        size_t first = at;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
            exponent = exponent * 10 + (text[at] - '0');
        if (at == first)
            throw Failure{"a malformed number: " + text};
        scale += negative ? -exponent : exponent;
    }
    if (at != text.size() || digits.empty())
        throw Failure{"a malformed number: " + text};
    mpz_class n(digits, 10);
    mpz_class ten = 1;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(scale < 0 ? -scale : scale));
    mpq_class r = scale < 0 ? mpq_class(n, ten) : mpq_class(n * ten, 1);
    r.canonicalize();
    return r;
}

class Evaluator;

// A recursive-descent reader of one definition text.
class Reader {
public:
    Reader(const std::string& text, Evaluator& evaluator) : m_text(text), m_evaluator(evaluator) {}

    // The whole text: a form (Base, Linear, Copy) or a unit expression,
    // optionally followed by `, Exact(...)`.
    UnitValue Definition();
    // A text in the definitions' notation that is an expression only.
    Exact WholeExpression() {
        bool integral = false;
        const Exact value = Expression(integral);
        End();
        return value;
    }

private:
    void Space() {
        while (m_at < m_text.size() && isspace(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
    }
    bool Take(char c) {
        Space();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    void Expect(char c) {
        if (!Take(c))
            Fail(std::string("expected '") + c + "'");
    }
    void End() {
        Space();
        if (m_at != m_text.size())
            Fail("unexpected text");
    }
    [[noreturn]] void Fail(const std::string& what) const {
        throw Failure{what + " at " + std::to_string(m_at) + " in \"" + m_text + "\""};
    }
    std::string Identifier() {
        Space();
        const size_t begin = m_at;
        while (m_at < m_text.size() &&
               (isalnum(static_cast<unsigned char>(m_text[m_at])) || m_text[m_at] == '_'))
            ++m_at;
        return m_text.substr(begin, m_at - begin);
    }
    std::string StringLiteral() {
        Space();
        if (!Take('"'))
            Fail("expected a string");
        std::string s;
        while (m_at < m_text.size() && m_text[m_at] != '"') {
            if (m_text[m_at] == '\\')
                Fail("an escape in a string");
            s += m_text[m_at++];
        }
        Expect('"');
        return s;
    }

    // expression := term { ("*" | "/") term }; `integral` tells whether the
    // value is an integer literal, since C++ would divide two of those as
    // integers.
    Exact Expression(bool& integral);
    Exact Term(bool& integral);

    const std::string& m_text;
    Evaluator& m_evaluator;
    size_t m_at = 0;
};

class Evaluator {
public:
    Evaluator() {
        for (int g = 1; g <= catalogue::kGroupCount; ++g) {
            const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
            for (size_t i = 0; i < rows.count; ++i) {
                const catalogue::UnitRow& row = rows.rows[i];
                char name[128];
                size_t n = 0;
                for (const wchar_t* c = row.Name(); *c != 0 && n + 1 < sizeof name; ++c)
                    name[n++] = static_cast<char>(*c);
                name[n] = 0;
                m_rows[std::string("e") + name] = &row;
            }
        }
    }

    const UnitValue& Of(const catalogue::UnitRow& row) {
        auto done = m_values.find(row.code);
        if (done != m_values.end())
            return done->second;
        if (!m_active.insert(row.code).second)
            throw Failure{"a definition that refers to itself"};
        if (row.DefinitionText() == nullptr)
            throw Failure{"a row without its definition's text"};
        const std::string text = row.DefinitionText();
        Reader reader(text, *this);
        UnitValue value;
        try {
            value = reader.Definition();
        } catch (const Failure& failure) {
            throw Failure{Name(row) + ": " + failure.message};
        }
        if (value.offset.q != 0 && (value.offset.pi != 0 || value.factor.pi != 0))
            throw Failure{Name(row) + ": an offset with pi, which the exact path cannot hold"};
        if (value.factor.q <= 0)
            throw Failure{Name(row) + ": a factor that is not positive"};
        m_active.erase(row.code);
        return m_values[row.code] = value;
    }

    const UnitValue& Of(const std::string& reference) {
        auto row = m_rows.find(reference);
        if (row == m_rows.end())
            throw Failure{"an unknown unit " + reference};
        return Of(*row->second);
    }

    static std::string Name(const catalogue::UnitRow& row) {
        std::string s;
        for (const wchar_t* c = row.Name(); *c != 0; ++c)
            s += static_cast<char>(*c);
        return s;
    }

private:
    std::map<std::string, const catalogue::UnitRow*> m_rows;
    std::map<int, UnitValue> m_values;
    std::set<int> m_active;
};

Exact Reader::Term(bool& integral) {
    Space();
    integral = false;
    if (m_at >= m_text.size())
        Fail("expected a term");
    const char c = m_text[m_at];
    if (c == '(') {
        ++m_at;
        const Exact value = Expression(integral);
        Expect(')');
        return value;
    }
    if (isdigit(static_cast<unsigned char>(c)) || c == '.') {
        const size_t begin = m_at;
        while (m_at < m_text.size() &&
               (isalnum(static_cast<unsigned char>(m_text[m_at])) || m_text[m_at] == '.' ||
                ((m_text[m_at] == '-' || m_text[m_at] == '+') &&
                 (m_text[m_at - 1] == 'e' || m_text[m_at - 1] == 'E'))))
            ++m_at;
        const std::string literal = m_text.substr(begin, m_at - begin);
        integral = literal.find_first_of(".eE") == std::string::npos;
        return Exact{ReadDecimal(literal), 0};
    }
    const std::string word = Identifier();
    if (word == "pi")
        return Exact{mpq_class(1), 1};
    if (word == "Pow1024") {
        Expect('(');
        bool ignored = false;
        const Exact k = Expression(ignored);
        Expect(')');
        if (k.pi != 0 || k.q.get_den() != 1 || k.q < 0 || k.q > 64)
            Fail("Pow1024 of no small whole number");
        mpz_class p = 1;
        mpz_ui_pow_ui(p.get_mpz_t(), 1024, k.q.get_num().get_ui());
        return Exact{mpq_class(p), 0};
    }
    if (word.size() > 1 && word[0] == 'e') {
        const UnitValue& unit = m_evaluator.Of(word);
        // A linear unit takes part with its factor only, as the builder reads it.
        return unit.factor;
    }
    Fail("an unknown word " + word);
}

Exact Reader::Expression(bool& integral) {
    Exact value = Term(integral);
    for (;;) {
        if (Take('*')) {
            bool right = false;
            value = value * Term(right);
            integral = integral && right;
        } else if (Take('/')) {
            bool right = false;
            const Exact divisor = Term(right);
            if (integral && right)
                Fail("a quotient of two integers, which C++ truncates");
            value = value / divisor;
            integral = false;
        } else {
            return value;
        }
    }
}

UnitValue Reader::Definition() {
    UnitValue value{Exact{mpq_class(1), 0}, Exact{mpq_class(0), 0}, ""};
    Space();
    const size_t begin = m_at;
    const std::string word = Identifier();
    bool integral = false;
    if (word == "Base") {
        Expect('(');
        if (!Take(')')) {
            value.factor = Expression(integral);
            Expect(')');
        }
    } else if (word == "Linear") {
        Expect('(');
        value.factor = Expression(integral);
        Expect(',');
        value.offset = Expression(integral);
        Expect(')');
    } else if (word == "Copy") {
        Expect('(');
        const std::string reference = Identifier();
        Expect(')');
        value = m_evaluator.Of(reference);
        value.source = "";
    } else {
        m_at = begin;
        value.factor = Expression(integral);
    }
    if (Take(',')) {
        if (Identifier() != "Exact")
            Fail("expected Exact(factor, offset, source)");
        Expect('(');
        const std::string factor = StringLiteral();
        Expect(',');
        const std::string offset = StringLiteral();
        Expect(',');
        const std::string source = StringLiteral();
        Expect(')');
        if (source.empty())
            Fail("an exact value without its source");
        value.factor = Reader(factor, m_evaluator).WholeExpression();
        value.offset =
            offset.empty() ? Exact{mpq_class(0), 0} : Reader(offset, m_evaluator).WholeExpression();
        value.source = source;
    }
    End();
    return value;
}

// ---------------------------------------------------------------------------
// Output.

// The double nearest a positive rational in the normal range, ties to even.
double Nearest(const mpq_class& value) {
    if (value <= 0)
        throw Failure{"rounding a value that is not positive"};
    const mpz_class& n = value.get_num();
    const mpz_class& d = value.get_den();
    const long shift = 54 - (static_cast<long>(mpz_sizeinbase(n.get_mpz_t(), 2)) -
                             static_cast<long>(mpz_sizeinbase(d.get_mpz_t(), 2)));
    mpz_class scaled = n;
    mpz_class divisor = d;
    if (shift >= 0)
        scaled <<= shift;
    else
        divisor <<= -shift;
    mpz_class q, r;
    mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), scaled.get_mpz_t(), divisor.get_mpz_t());
    const long bits = static_cast<long>(mpz_sizeinbase(q.get_mpz_t(), 2));
    const long drop = bits - 53;
    mpz_class mantissa = q >> drop;
    const mpz_class rest = q - (mantissa << drop);
    const mpz_class half = mpz_class(1) << (drop - 1);
    if (rest > half || (rest == half && (r != 0 || mpz_odd_p(mantissa.get_mpz_t()))))
        ++mantissa;
    const double result = ldexp(mantissa.get_d(), static_cast<int>(drop - shift));
    if (!isnormal(result))
        throw Failure{"a value outside the normal range of a double"};
    return result;
}

mpq_class ToRational(double value) {
    mpq_class r(value);
    return r;
}

// pi^k as a rational, from pi's bits (|error| below 2^-(kPiBits - 8) relative).
mpq_class PiPower(int k) {
    const mpq_class pi(Pi(), mpz_class(1) << kPiBits);
    mpq_class r = 1;
    for (int i = 0; i < (k < 0 ? -k : k); ++i)
        r *= pi;
    if (k < 0)
        r = 1 / r;
    return r;
}

// hi + lo: the double nearest, and the double nearest what is left.
void DoubleDouble(const Exact& value, double& hi, double& lo) {
    const mpq_class v = value.q * PiPower(value.pi);
    if (v == 0) {
        hi = lo = 0.0;
        return;
    }
    const bool negative = v < 0;
    const mpq_class magnitude = negative ? mpq_class(-v) : v;
    hi = Nearest(magnitude);
    const mpq_class rest = magnitude - ToRational(hi);
    lo = rest == 0 ? 0.0 : (rest > 0 ? Nearest(rest) : -Nearest(-rest));
    if (negative) {
        hi = -hi;
        lo = -lo;
    }
}

std::string HexFloat(double value) {
    char text[40];
    snprintf(text, sizeof text, "%a", value);
    return text;
}

// A positive rational as people write it: a decimal when it terminates (in
// scientific form when plain digits would be long), else n/d.
std::string RationalText(const mpq_class& value) {
    mpz_class d = value.get_den();
    int twos = 0, fives = 0;
    while (mpz_divisible_ui_p(d.get_mpz_t(), 2)) {
        d /= 2;
        ++twos;
    }
    while (mpz_divisible_ui_p(d.get_mpz_t(), 5)) {
        d /= 5;
        ++fives;
    }
    if (d != 1)
        return value.get_num().get_str() + "/" + value.get_den().get_str();
    // value = digits * 10^-places.
    const int places = twos > fives ? twos : fives;
    mpz_class scale = 1;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(places));
    const mpz_class scaled = value.get_num() * scale / value.get_den();
    std::string digits = scaled.get_str();
    // Trailing zeros of an integer become an exponent when there are many.
    int exponent = -places;
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    const int length = static_cast<int>(digits.size());
    if (exponent >= 0 && exponent <= 5)
        return digits + std::string(static_cast<size_t>(exponent), '0');
    if (exponent < 0 && -exponent < length)
        return digits.substr(0, static_cast<size_t>(length + exponent)) + "." +
               digits.substr(static_cast<size_t>(length + exponent));
    if (exponent < 0 && -exponent - length < 6)
        return "0." + std::string(static_cast<size_t>(-exponent - length), '0') + digits;
    // d.ddd e N
    const int scientific = exponent + length - 1;
    std::string mantissa = digits.substr(0, 1);
    if (length > 1)
        mantissa += "." + digits.substr(1);
    return mantissa + "e" + std::to_string(scientific);
}

// q * pi^k as text: "0.3048", "5/9", "pi/180", "1.6129e-10*pi", "625000/(58064*pi)".
std::string ValueText(const Exact& value) {
    if (value.q == 0)
        return "0";
    const bool negative = value.q < 0;
    const mpq_class q = negative ? mpq_class(-value.q) : value.q;
    const std::string sign = negative ? "-" : "";
    if (value.pi == 0)
        return sign + RationalText(q);
    const int k = value.pi < 0 ? -value.pi : value.pi;
    const std::string pi = k == 1 ? "pi" : "pi^" + std::to_string(k);
    const std::string decimal = RationalText(q);
    const bool fraction = decimal.find('/') != std::string::npos;
    if (value.pi > 0) {
        if (!fraction)
            return sign + (q == 1 ? pi : decimal + "*" + pi);
        const std::string n = q.get_num().get_str();
        return sign + (q.get_num() == 1 ? pi : n + "*" + pi) + "/" + q.get_den().get_str();
    }
    if (!fraction)
        return sign + decimal + "/" + pi;
    return sign + q.get_num().get_str() + "/(" + q.get_den().get_str() + "*" + pi + ")";
}

// The texts of every unit, NUL-separated in one blob that the table indexes
// by offset, so that the library holds them without a pointer each.
class Blob {
public:
    size_t Add(const std::string& text) {
        const size_t at = m_size;
        // Each text its own literal, so that a digit after the NUL is no escape.
        m_line += (m_line.empty() ? "\"" : " \"") + text + "\\0\"";
        m_size += text.size() + 1;
        return at;
    }
    // The texts added since the last call, as one string literal line.
    std::string Line() {
        std::string line = m_line + "\n";
        m_line.clear();
        return line;
    }

private:
    std::string m_line;
    size_t m_size = 0;
};

std::string Generate() {
    Evaluator evaluator;
    std::ostringstream units;
    std::ostringstream texts;
    Blob blob;
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
        for (size_t i = 0; i < rows.count; ++i) {
            const catalogue::UnitRow& row = rows.rows[i];
            const UnitValue& value = evaluator.Of(row);
            double fh, fl, ih, il, oh, ol;
            DoubleDouble(value.factor, fh, fl);
            DoubleDouble(Exact{mpq_class(1), 0} / value.factor, ih, il);
            DoubleDouble(value.offset, oh, ol);
            char code[16];
            snprintf(code, sizeof code, "0x%X", static_cast<unsigned>(row.code));
            const size_t factorNumerator = blob.Add(value.factor.q.get_num().get_str(16));
            blob.Add(value.factor.q.get_den().get_str(16));
            blob.Add(value.offset.q.get_num().get_str(16));
            blob.Add(value.offset.q.get_den().get_str(16));
            blob.Add(ValueText(value.factor));
            blob.Add(ValueText(value.offset));
            blob.Add(value.source);
            texts << "/* " << code << " */ " << blob.Line();
            // The factor's numerator and denominator again where both fit 64 bits
            // (0 otherwise), for the exact path's quick exact-ratio test.
            const mpz_class& fn = value.factor.q.get_num();
            const mpz_class& fd = value.factor.q.get_den();
            const bool small = value.factor.pi == 0 && mpz_sizeinbase(fn.get_mpz_t(), 2) <= 64 &&
                               mpz_sizeinbase(fd.get_mpz_t(), 2) <= 64;
            units << "EXACT_UNIT(" << code << ", " << HexFloat(fh) << ", " << HexFloat(fl) << ", "
                  << HexFloat(ih) << ", " << HexFloat(il) << ", " << HexFloat(oh) << ", "
                  << HexFloat(ol) << ", " << value.factor.pi << ", " << factorNumerator << ", "
                  << (small ? "0x" + fn.get_str(16) : std::string("0")) << "u, "
                  << (small ? "0x" + fd.get_str(16) : std::string("0")) << "u)\n";
        }
    }
    std::ostringstream out;
    out << "// Generated by generators/exact-catalogue from the catalogue rows; do not edit.\n"
           "// Rewrite it with `cmake --build build/default --target exact-catalogue-update`\n"
           "// after changing a row; a test fails while it differs from what the rows give.\n"
           "//\n"
           "// EXACT_PI(bits, \"hex\"): floor(pi * 2^bits).\n"
           "// EXACT_UNIT(code, factor hi, lo, 1/factor hi, lo, offset hi, lo, pi exponent,\n"
           "// texts, numerator, denominator): every unit type in ascending code. Its factor is "
           "numerator /\n"
           "// denominator * pi^exponent and its offset numerator / denominator; hi + lo\n"
           "// are the double nearest each value and the double nearest what is left.\n"
           "// `texts` is the offset in EXACT_TEXTS of seven NUL-terminated texts: the\n"
           "// factor's numerator and denominator and the offset's (hexadecimal, the\n"
           "// offset's numerator signed), the factor and the offset as people write\n"
           "// them, and the source (\"\" where the value is the row's definition\n"
           "// evaluated exactly). The last two are the factor's numerator and\n"
           "// denominator where both fit 64 bits and the factor has no pi, else 0.\n"
           "// Include with any of the macros defined; all are undefined at the end.\n"
           "// clang-format off\n";
    out << "#ifdef EXACT_PI\nEXACT_PI(" << kPiBits << ", \"" << Pi().get_str(16) << "\")\n#endif\n";
    out << "#ifdef EXACT_UNIT\n" << units.str() << "#endif\n";
    out << "#ifdef EXACT_TEXTS\nEXACT_TEXTS(\n" << texts.str() << ")\n#endif\n";
    out << "#undef EXACT_PI\n#undef EXACT_UNIT\n#undef EXACT_TEXTS\n// clang-format on\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: exact-catalogue FILE\n";
        return 2;
    }
    std::string text;
    try {
        text = Generate();
    } catch (const Failure& failure) {
        std::cerr << "exact-catalogue: " << failure.message << "\n";
        return 1;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << text;
    file.close();
    if (!file) {
        std::cerr << "exact-catalogue: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
