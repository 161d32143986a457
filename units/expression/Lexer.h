// The lexer of unit expressions: the two encodings a text comes in, the
// classes of characters, and the tokens the grammar reads.
#ifndef TIVOLEN_UNITS_EXPRESSION_LEXER_H
#define TIVOLEN_UNITS_EXPRESSION_LEXER_H

#include <stddef.h>

#include <tivolen/units/UnitExpression.h>

#include "core/Utf8.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace expression {
namespace lexer {

typedef UnitExpression E;

// ---------------------------------------------------------------------------
// The two encodings: each yields one code point at a time and where the next
// one begins, and refuses what is no Unicode scalar value.

struct WideText {
    const wchar_t* text;
    size_t size;

    bool Decode(size_t at, char32_t& cp, size_t& next) const {
        unsigned long point = 0;
        const size_t length = utf::DecodeWideCharacter(text + at, text + size, point);
        if (length == 0)
            return false;
        cp = static_cast<char32_t>(point);
        next = at + length;
        return true;
    }
};

struct Utf8Text {
    const unsigned char* text;
    size_t size;

    bool Decode(size_t at, char32_t& cp, size_t& next) const {
        unsigned long point = 0;
        const size_t length = utf::DecodeUtf8Character(text + at, size - at, point);
        if (length == 0)
            return false;
        cp = static_cast<char32_t>(point);
        next = at + length;
        return true;
    }
};

// ---------------------------------------------------------------------------
// Characters.

inline bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' ||
           c == 0x00A0 || c == 0x2009 || c == 0x202F;
}

inline bool IsTimes(char32_t c) {
    return c == U'*' || c == 0x00B7 || c == 0x22C5 || c == 0x00D7;
}

inline bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The digit of a superscript digit, or -1.
inline int SuperscriptDigit(char32_t c) {
    switch (c) {
        case 0x2070:
            return 0;
        case 0x00B9:
            return 1;
        case 0x00B2:
            return 2;
        case 0x00B3:
            return 3;
        default:
            return c >= 0x2074 && c <= 0x2079 ? static_cast<int>(c - 0x2070) : -1;
    }
}

inline bool IsSuperscriptSign(char32_t c) {
    return c == 0x207B || c == 0x207A;
}

inline bool IsSuperscript(char32_t c) {
    return SuperscriptDigit(c) >= 0 || IsSuperscriptSign(c);
}

inline bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// What may continue a word: anything but spaces, operators, parentheses and
// control characters.
inline bool IsWordCharacter(char32_t c) {
    return !IsSpace(c) && !IsTimes(c) && !IsControl(c) && c != U'/' && c != U'^' && c != U'(' &&
           c != U')';
}

// Exponents are read up to this magnitude; anything larger is out of range anyway.
const long kExponentCeiling = 100000;

inline long AddDigit(long value, int digit) {
    return value >= kExponentCeiling ? value : value * 10 + digit;
}

// ---------------------------------------------------------------------------
// Tokens.

enum Kind { kEnd, kBad, kWord, kNumber, kTimes, kDivide, kPower, kOpen, kClose };

struct Token {
    Kind kind;
    size_t begin;
    size_t end;
    bool spaced;  // spaces stand between it and the token before
    // kPower: the exponent, its span, and whether it was written at all.
    long exponent;
    size_t exponentBegin;
    size_t exponentEnd;
    // kBad: why.
    E::Problem problem;
};

template <class Text>
class Lexer {
public:
    explicit Lexer(const Text& text) : m_text(text), m_at(0) {}

    Token Next() {
        Token token = {kEnd, 0, 0, false, 0, 0, 0, E::eNoProblem};
        char32_t c = 0;
        size_t next = 0;
        for (;;) {
            if (m_at >= m_text.size) {
                token.begin = token.end = m_text.size;
                return token;
            }
            if (!Decode(m_at, c, next))
                return Bad(E::eMalformedText, m_at, m_at + 1);
            if (!IsSpace(c))
                break;
            token.spaced = true;
            m_at = next;
        }
        token.begin = m_at;
        if (IsControl(c))
            return Bad(E::eMalformedText, m_at, next);
        if (c == U'*' && next < m_text.size && Peek(next) == U'*')
            return Power(token, next + 1);
        if (c == U'^')
            return Power(token, next);
        if (IsSuperscript(c))
            return Superscript(token);
        if (IsTimes(c) || c == U'/' || c == U'(' || c == U')') {
            token.kind = IsTimes(c) ? kTimes : c == U'/' ? kDivide : c == U'(' ? kOpen : kClose;
            token.end = m_at = next;
            return token;
        }
        if (IsDigit(c) || c == U'.')
            return Number(token);
        return Word(token);
    }

    /// The code point at `at` and where the next begins.
    bool Decode(size_t at, char32_t& c, size_t& next) const {
        if (!m_text.Decode(at, c, next))
            return false;
        // An embedded NUL ends no text here: it is malformed.
        return c != 0;
    }

private:
    // The code point at `at`, or 0 where none can be decoded.
    char32_t Peek(size_t at) const {
        char32_t c = 0;
        size_t next = 0;
        return at < m_text.size && Decode(at, c, next) ? c : 0;
    }

    Token Bad(E::Problem problem, size_t begin, size_t end) {
        Token token = {kBad, begin, end, false, 0, 0, 0, problem};
        m_at = m_text.size;
        return token;
    }

    // Runs of code points that satisfy `accept`, from `at`; answers where it
    // stopped (at a malformed code point too, which the next token reports).
    template <class Accept>
    size_t Run(size_t at, Accept accept) const {
        char32_t c = 0;
        size_t next = 0;
        while (at < m_text.size && Decode(at, c, next) && accept(c))
            at = next;
        return at;
    }

    size_t SkipSpaces(size_t at) const { return Run(at, IsSpace); }

    // "^" or "**" and its exponent: an optional sign and digits, optionally
    // in parentheses; `at` is just past the operator.
    Token Power(Token token, size_t at) {
        token.kind = kPower;
        const size_t operatorEnd = at;
        at = SkipSpaces(at);
        const bool parenthesised = Peek(at) == U'(';
        const size_t open = at;
        if (parenthesised)
            at = SkipSpaces(at + 1);
        token.exponentBegin = at;
        bool negative = false;
        char32_t sign = 0;
        size_t afterSign = 0;
        if (at < m_text.size && Decode(at, sign, afterSign) &&
            (sign == U'+' || sign == U'-' || sign == 0x2212)) {
            negative = sign != U'+';
            at = afterSign;
        }
        const size_t digits = at;
        long value = 0;
        while (at < m_text.size && IsDigit(Peek(at))) {
            value = AddDigit(value, static_cast<int>(Peek(at) - U'0'));
            ++at;
        }
        if (at == digits || Peek(at) == U'.' || Peek(at) == U',') {
            // Missing, or not an integer: the whole would-be exponent is at fault.
            size_t end = Run(at, [](char32_t c) { return IsWordCharacter(c); });
            if (end == token.exponentBegin) {
                return Bad(E::eBadExponent, token.begin, operatorEnd);
            }
            return Bad(E::eBadExponent, token.exponentBegin, end);
        }
        token.exponentEnd = at;
        if (parenthesised) {
            at = SkipSpaces(at);
            if (Peek(at) != U')')
                return Bad(E::eUnbalancedParenthesis, open, open + 1);
            ++at;
        }
        token.exponent = negative ? -value : value;
        token.end = m_at = at;
        return token;
    }

    // A run of superscripts: an optional sign, then digits.
    Token Superscript(Token token) {
        const size_t end = Run(token.begin, IsSuperscript);
        size_t at = token.begin;
        char32_t c = 0;
        size_t next = 0;
        bool negative = false;
        Decode(at, c, next);
        if (IsSuperscriptSign(c)) {
            negative = c == 0x207B;
            at = next;
        }
        long value = 0;
        size_t digits = 0;
        while (at < end && Decode(at, c, next) && SuperscriptDigit(c) >= 0) {
            value = AddDigit(value, SuperscriptDigit(c));
            ++digits;
            at = next;
        }
        if (digits == 0 || at != end)
            return Bad(E::eBadExponent, token.begin, end);
        token.kind = kPower;
        token.exponent = negative ? -value : value;
        token.exponentBegin = token.begin;
        token.exponentEnd = token.end = m_at = end;
        return token;
    }

    // Digits, points and an exponent part; the parser checks the form.
    Token Number(Token token) {
        size_t at = token.begin;
        char32_t previous = 0;
        char32_t c = 0;
        size_t next = 0;
        while (at < m_text.size && Decode(at, c, next)) {
            const bool sign = (c == U'+' || c == U'-') && (previous == U'e' || previous == U'E');
            if (!IsDigit(c) && c != U'.' && c != U'e' && c != U'E' && !sign)
                break;
            previous = c;
            at = next;
        }
        token.kind = kNumber;
        token.end = m_at = at;
        return token;
    }

    Token Word(Token token) {
        token.kind = kWord;
        token.end = m_at = Run(token.begin, [](char32_t c) { return IsWordCharacter(c); });
        return token;
    }

    Text m_text;
    size_t m_at;
};

}  // namespace lexer
}  // namespace expression
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
