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

// Either encoding, chosen per text: one parser instead of one for each,
// where code size counts for more than a test per character (the
// WebAssembly build defines TIVOLEN_UNITS_SMALL_CODE).
struct EitherText {
    const wchar_t* wide;  // the text when it is wide, else null
    const unsigned char* utf8;
    size_t size;

    bool Decode(size_t at, char32_t& cp, size_t& next) const {
        return wide != nullptr ? WideText{wide, size}.Decode(at, cp, next)
                               : Utf8Text{utf8, size}.Decode(at, cp, next);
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

enum Kind { kEnd, kBad, kWord, kNumber, kTimes, kDivide, kPower, kOpen, kClose, kAnnotation };

// ASCII letters and the characters UCUM codes are written in: the printable
// ASCII characters.
inline bool IsPrintableAscii(char32_t c) {
    return c > 0x20 && c < 0x7F;
}

// What may continue a UCUM word: printable ASCII but the operators, the
// parentheses and the braces of annotations ("[" starts a bracketed part
// that runs to its "]").
inline bool IsUcumWordCharacter(char32_t c) {
    return IsPrintableAscii(c) && c != U'.' && c != U'/' && c != U'(' && c != U')' && c != U'{' &&
           c != U'}';
}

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
    Lexer(const Text& text, E::Dialect dialect) : m_text(text), m_at(0), m_dialect(dialect) {}

    Token Next() {
        if (m_dialect == E::eDialectUcum)
            return NextUcum();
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
        // UDUNITS multiplies with a point too, where it starts no number.
        const bool point = m_dialect == E::eDialectUdunits && c == U'.' && !IsDigit(Peek(next));
        if (IsTimes(c) || point || c == U'/' || c == U'(' || c == U')') {
            token.kind = IsTimes(c) || point ? kTimes
                         : c == U'/'         ? kDivide
                         : c == U'('         ? kOpen
                                             : kClose;
            token.end = m_at = next;
            return token;
        }
        if (m_dialect == E::eDialectUdunits && c == U'@')
            return Bad(E::eSpecialUnit, m_at, m_text.size);
        if (IsDigit(c) || c == U'.')
            return Number(token);
        token = Word(token);
        if (m_dialect == E::eDialectUdunits)
            return UdunitsWord(token);
        return token;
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
        // A point ends a UDUNITS word: it multiplies there ("m.s-1").
        const bool udunits = m_dialect == E::eDialectUdunits;
        token.end = m_at = Run(token.begin, [udunits](char32_t c) {
            return IsWordCharacter(c) && !(udunits && c == U'.');
        });
        return token;
    }

    // True when the token's text is `ascii`.
    bool Spells(const Token& token, const char* ascii) const {
        size_t at = token.begin;
        for (; *ascii != 0; ++ascii) {
            char32_t c = 0;
            size_t next = 0;
            if (at >= token.end || !Decode(at, c, next) || c != static_cast<char32_t>(*ascii))
                return false;
            at = next;
        }
        return at == token.end;
    }

    // UDUNITS words that are operators: "per" divides; a reference time
    // ("since 1970-01-01") or a logarithmic reference ("lg(re 1 mW)") makes
    // a unit no multiple of its dimension, which no factor converts.
    Token UdunitsWord(Token token) {
        if (Spells(token, "per") || Spells(token, "PER")) {
            token.kind = kDivide;
            return token;
        }
        const char* const references[] = {"since", "after", "from", "ref", "re",
                                          "SINCE", "AFTER", "FROM", "REF"};
        for (const char* word : references) {
            if (Spells(token, word))
                return Bad(E::eSpecialUnit, token.begin, m_text.size);
        }
        // A logarithm of a reference: "lg(re 1 mW)", "ln(re 1 m)".
        const char* const logarithms[] = {"lg", "ln", "lb", "log"};
        for (const char* word : logarithms) {
            if (Spells(token, word) && Peek(SkipSpaces(token.end)) == U'(')
                return Bad(E::eSpecialUnit, token.begin, m_text.size);
        }
        return token;
    }

    // A UCUM code: printable ASCII without spaces; "." multiplies, "/"
    // divides, digits before "*" or "^" are the atom of powers of ten
    // ("10*3"), other digits a whole number, "[...]" part of an atom and
    // "{...}" an annotation.
    Token NextUcum() {
        Token token = {kEnd, m_at, m_at, false, 0, 0, 0, E::eNoProblem};
        if (m_at >= m_text.size) {
            token.begin = token.end = m_text.size;
            return token;
        }
        char32_t c = 0;
        size_t next = 0;
        if (!Decode(m_at, c, next))
            return Bad(E::eMalformedText, m_at, m_at + 1);
        if (IsControl(c))
            return Bad(E::eMalformedText, m_at, next);
        if (!IsPrintableAscii(c))
            return Bad(E::eNotInDialect, m_at, next);
        if (c == U'.' || c == U'/' || c == U'(' || c == U')') {
            token.kind = c == U'.' ? kTimes : c == U'/' ? kDivide : c == U'(' ? kOpen : kClose;
            token.end = m_at = next;
            return token;
        }
        if (c == U'{') {
            const size_t end = Run(next, [](char32_t a) {
                return (IsPrintableAscii(a) || a == U' ') && a != U'{' && a != U'}';
            });
            if (Peek(end) != U'}')
                return Bad(E::eUnbalancedParenthesis, m_at, next);
            token.kind = kAnnotation;
            token.end = m_at = end + 1;
            return token;
        }
        if (IsDigit(c)) {
            const size_t digits = Run(m_at, IsDigit);
            const char32_t after = Peek(digits);
            if (after != U'*' && after != U'^') {
                token.kind = kNumber;
                token.end = m_at = digits;
                return token;
            }
        }
        // A word, with its bracketed parts.
        size_t at = m_at;
        while (at < m_text.size) {
            if (!Decode(at, c, next))
                break;
            if (c == U'[') {
                const size_t close =
                    Run(next, [](char32_t a) { return IsPrintableAscii(a) && a != U']'; });
                if (Peek(close) != U']')
                    return Bad(E::eUnbalancedParenthesis, at, next);
                at = close + 1;
                continue;
            }
            if (!IsUcumWordCharacter(c))
                break;
            at = next;
        }
        token.kind = kWord;
        token.end = m_at = at;
        return token;
    }

    Text m_text;
    size_t m_at;
    E::Dialect m_dialect;
};

}  // namespace lexer
}  // namespace expression
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
