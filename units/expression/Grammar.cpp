// The grammar of unit expressions, evaluated as it is read, over the tokens
// of Lexer.h.
#include "expression/Parser.h"

#include <math.h>

#include <string>

#include "core/CharConv.h"
#include "core/ConverterAccess.h"
#include "expression/Catalogue.h"
#include "expression/Lexer.h"
#include "expression/Words.h"
#include "registry/RegistryTables.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace expression {

namespace {

using namespace lexer;

// ---------------------------------------------------------------------------
// Numbers.

// digits [. digits] [e [sign] digits], with at least one mantissa digit.
bool WellFormedNumber(const std::string& text) {
    size_t i = 0;
    size_t mantissa = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
        ++mantissa;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
            ++mantissa;
        }
    }
    if (mantissa == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        size_t exponent = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
            ++exponent;
        }
        if (exponent == 0)
            return false;
    }
    return i == text.size();
}

E::Problem ReadNumber(const std::string& text, double& value) {
    if (!WellFormedNumber(text) || !ReadDecimal(text.data(), text.data() + text.size(), value))
        return E::eBadNumber;
    if (!isfinite(value))
        return E::eInfiniteNumber;
    if (value == 0.0)
        return E::eZeroNumber;
    return E::eNoProblem;
}

// ---------------------------------------------------------------------------
// The parser: recursive descent over the grammar
//   product := factor { ("*" | "/" | space) factor }
//   factor  := primary [power]
//   primary := number | word | "(" product ")"
// evaluating as it goes.

struct Value {
    GenericConverter unit;
    int atom;  // the unit type when the value is one plain word, else 0
};

bool InRange(const GenericConverter& unit) {
    const double factor = ConverterAccess::Factor(unit);
    return isfinite(factor) && factor != 0.0;
}

template <class Text>
class Parser {
public:
    Parser(const Text& text, UnitExpression& out, NotedAtoms* noted)
        : m_text(text),
          m_lexer(text),
          m_out(out),
          m_noted(noted),
          m_failed(false),
          m_open(nullptr) {}

    void Run() {
        if (WholeTextIsWord(false))
            return;
        Advance();
        if (m_token.kind == kEnd) {
            Fail(E::eEmptyText, 0, 0);
            return;
        }
        Value value = {GenericConverter(1.0), 0};
        if (!Product(0, value)) {
            CaseRule();
            return;
        }
        if (m_token.kind == kClose) {
            Fail(E::eUnbalancedParenthesis, m_token);
            return;
        }
        Finish(value);
    }

private:
    void Advance() { m_token = m_lexer.Next(); }

    bool Fail(E::Problem problem, size_t begin, size_t end) {
        if (!m_failed) {
            m_failed = true;
            ExpressionAccess::Refuse(m_out, problem, begin, end - begin);
        }
        return false;
    }
    bool Fail(E::Problem problem, const Token& token) {
        return Fail(problem, token.begin, token.end);
    }

    void Finish(const Value& value) {
        if (value.atom != 0) {
            UnitNumbers numbers;
            if (ReadUnit(value.atom, numbers) && numbers.linear) {
                ExpressionAccess::AcceptLinear(m_out, numbers.factor, numbers.offset, numbers.tag,
                                               value.atom);
                return;
            }
        }
        ExpressionAccess::Accept(m_out, value.unit, value.atom);
    }

    // Appends a code point to a word as wchar_t code units: a surrogate pair
    // where wchar_t has 16 bits, so that a character beyond U+FFFF never
    // passes for the one its low bits spell. False when the word has no room.
    static bool AppendToWord(wchar_t (&word)[kLongestWord], size_t& length, char32_t c) {
        if (sizeof(wchar_t) == 2 && c >= 0x10000) {
            if (length + 2 > kLongestWord)
                return false;
            word[length++] = static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
            word[length++] = static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
            return true;
        }
        if (length == kLongestWord)
            return false;
        word[length++] = static_cast<wchar_t>(c);
        return true;
    }

    // The last step of the resolution order (words/Words.h): a whole text
    // that is one unknown word may be a name written in another case.
    void CaseRule() {
        if (m_out.GetProblem() != E::eUnknownWord || m_out.GetErrorOffset() != 0 ||
            m_out.GetErrorLength() != m_text.size)
            return;
        const UnitExpression refused = m_out;
        m_out = UnitExpression();
        m_failed = false;
        if (m_noted != nullptr)
            m_noted->count = 0;
        if (!WholeTextIsWord(true)) {
            m_out = refused;
            m_failed = true;
        }
    }

    // A word of the word service that is no catalogue unit: a prefixed unit
    // or a vocabulary expression.
    bool Composed(const WordMatch& match, size_t begin, size_t end, Value& value) {
        GenericConverter unit(1.0);
        if (!ComposedValue(match, unit))
            return Fail(E::eUnknownWord, begin, end);
        value.unit = unit;
        value.atom = 0;
        if (!InRange(value.unit))
            return Fail(E::eFactorOutOfRange, begin, end);
        return true;
    }

    // A text that is exactly one word, whatever characters it holds; with
    // `folded`, one word under the case rule.
    bool WholeTextIsWord(bool folded) {
        wchar_t word[kLongestWord];
        size_t length = 0;
        size_t at = 0;
        while (at < m_text.size) {
            char32_t c = 0;
            size_t next = 0;
            if (!m_lexer.Decode(at, c, next) || !AppendToWord(word, length, c))
                return false;
            at = next;
        }
        const WordMatch match =
            folded ? ResolveFoldedWord(word, length) : ResolveWord(word, length);
        Value value = {GenericConverter(1.0), 0};
        if (match.kind == WordMatch::kComposed) {
            if (Composed(match, 0, m_text.size, value))
                Finish(value);
            return true;
        }
        if (folded && match.kind == WordMatch::kAmbiguous) {
            Refuse(match, 0, m_text.size);
            return true;
        }
        if (match.kind != WordMatch::kUnit)
            return false;
        if (!Atom(match.unit, 0, m_text.size, value))
            return true;
        Finish(value);
        return true;
    }

    bool Product(int depth, Value& value) {
        if (!Factor(depth, nullptr, value))
            return false;
        for (;;) {
            const Token op = m_token;
            if (op.kind == kBad)
                return Fail(op.problem, op);
            if (op.kind == kTimes || op.kind == kDivide) {
                Advance();
            } else if (op.kind == kWord || op.kind == kNumber || op.kind == kOpen) {
                if (!op.spaced)
                    return Fail(E::eMissingOperator, op);
            } else {
                return true;
            }
            Value right = {GenericConverter(1.0), 0};
            if (!Factor(depth, op.kind == kTimes || op.kind == kDivide ? &op : nullptr, right))
                return false;
            value.unit = op.kind == kDivide ? value.unit / right.unit : value.unit * right.unit;
            value.atom = 0;
            if (!InRange(value.unit))
                return Fail(E::eFactorOutOfRange, op);
        }
    }

    bool Factor(int depth, const Token* op, Value& value) {
        const Token token = m_token;
        bool powered = false;
        switch (token.kind) {
            case kBad:
                return Fail(token.problem, token);
            case kWord:
                if (!Word(token, value, powered))
                    return false;
                Advance();
                break;
            case kNumber:
                if (!Number(token, value))
                    return false;
                Advance();
                break;
            case kOpen: {
                if (depth >= E::kMaxDepth)
                    return Fail(E::eTooDeep, token);
                const Token* outer = m_open;
                m_open = &token;
                Advance();
                if (!Product(depth + 1, value))
                    return false;
                if (m_token.kind != kClose)
                    return m_token.kind == kBad ? Fail(m_token.problem, m_token)
                                                : Fail(E::eUnbalancedParenthesis, token);
                m_open = outer;
                Advance();
                break;
            }
            default:
                if (op != nullptr)
                    return Fail(E::eMissingOperand, *op);
                if (token.kind == kEnd && m_open != nullptr)
                    return Fail(E::eUnbalancedParenthesis, *m_open);
                if (token.kind == kClose && m_open == nullptr)
                    return Fail(E::eUnbalancedParenthesis, token);
                return Fail(E::eMissingOperand, token);
        }
        if (m_token.kind == kBad)
            return Fail(m_token.problem, m_token);
        if (m_token.kind != kPower)
            return true;
        const Token power = m_token;
        if (powered)
            return Fail(E::eUnexpectedToken, power);
        if (!Power(value, power.exponent, power.exponentBegin, power.exponentEnd, power))
            return false;
        Advance();
        if (m_token.kind == kPower)
            return Fail(E::eUnexpectedToken, m_token);
        return true;
    }

    bool Power(Value& value, long exponent, size_t begin, size_t end, const Token& at) {
        if (exponent > E::kMaxExponent || exponent < -E::kMaxExponent)
            return Fail(E::eExponentOutOfRange, begin, end);
        const long n = exponent < 0 ? -exponent : exponent;
        GenericConverter power(1.0);
        if (n > 0) {
            power = value.unit;
            for (long i = 1; i < n; ++i)
                power = power * value.unit;
        }
        if (exponent < 0)
            power = GenericConverter(1.0) / power;
        value.unit = power;
        value.atom = 0;
        if (!InRange(value.unit))
            return Fail(E::eFactorOutOfRange, at);
        return true;
    }

    bool Number(const Token& token, Value& value) {
        std::string text;
        text.reserve(token.end - token.begin);
        for (size_t at = token.begin; at < token.end;) {
            char32_t c = 0;
            size_t next = 0;
            m_lexer.Decode(at, c, next);
            text += static_cast<char>(c);
            at = next;
        }
        double number = 0.0;
        const E::Problem problem = ReadNumber(text, number);
        if (problem != E::eNoProblem)
            return Fail(problem, token);
        value.unit = GenericConverter(number);
        value.atom = 0;
        return true;
    }

    bool Atom(int unit, size_t begin, size_t end, Value& value) {
        UnitNumbers numbers;
        if (!ReadUnit(unit, numbers))
            return Fail(E::eUnknownWord, begin, end);
        // A linear unit takes part with its factor and tag, as in the catalogue's definitions.
        value.unit = GenericConverter(numbers.factor, numbers.tag);
        value.atom = unit;
        if (m_noted != nullptr) {
            if (const char* note = NoteOf(unit)) {
                if (m_noted->count < m_noted->capacity && m_noted->atoms != nullptr) {
                    const ExpressionAtom atom = {begin, end - begin, unit, note};
                    m_noted->atoms[m_noted->count] = atom;
                }
                ++m_noted->count;
            }
        }
        return true;
    }

    // Collects a word's code points; false when it is too long to be any word.
    bool Collect(size_t begin, size_t end, wchar_t (&word)[kLongestWord], size_t& length) {
        length = 0;
        for (size_t at = begin; at < end;) {
            char32_t c = 0;
            size_t next = 0;
            m_lexer.Decode(at, c, next);
            if (!AppendToWord(word, length, c))
                return false;
            at = next;
        }
        return true;
    }

    bool Refuse(const WordMatch& match, size_t begin, size_t end) {
        if (match.kind == WordMatch::kAmbiguous) {
            Fail(E::eAmbiguousWord, begin, end);
            ExpressionAccess::SetCandidates(m_out, match.candidates, match.candidateCount);
            return false;
        }
        Fail(E::eUnknownWord, begin, end);
        wchar_t word[kLongestWord];
        size_t length = 0;
        if (Collect(begin, end, word, length)) {
            const wchar_t* suggestions[E::kMaxSuggestions];
            const size_t count = SuggestWords(word, length, suggestions, E::kMaxSuggestions);
            ExpressionAccess::SetSuggestions(m_out, suggestions, count);
        }
        return false;
    }

    // A word is a word; failing that, a word and its exponent (trailing
    // superscripts or digits).
    bool Word(const Token& token, Value& value, bool& powered) {
        wchar_t word[kLongestWord];
        size_t length = 0;
        if (!Collect(token.begin, token.end, word, length))
            return Refuse(words::NoWord(), token.begin, token.end);
        const WordMatch whole = ResolveWord(word, length);
        if (whole.kind == WordMatch::kUnit)
            return Atom(whole.unit, token.begin, token.end, value);
        if (whole.kind == WordMatch::kComposed)
            return Composed(whole, token.begin, token.end, value);
        if (whole.kind == WordMatch::kAmbiguous)
            return Refuse(whole, token.begin, token.end);

        // The exponent: superscripts (with a sign) or ASCII digits, at the end.
        size_t base = length;
        long exponent = 0;
        bool superscript = SuperscriptDigit(static_cast<char32_t>(word[length - 1])) >= 0;
        if (superscript) {
            while (base > 0 && SuperscriptDigit(static_cast<char32_t>(word[base - 1])) >= 0)
                --base;
            if (base > 0 && IsSuperscriptSign(static_cast<char32_t>(word[base - 1])))
                --base;
            bool negative = false;
            for (size_t i = base; i < length; ++i) {
                const char32_t c = static_cast<char32_t>(word[i]);
                if (IsSuperscriptSign(c))
                    negative = c == 0x207B;
                else
                    exponent = AddDigit(exponent, SuperscriptDigit(c));
            }
            if (negative)
                exponent = -exponent;
        } else {
            while (base > 0 && IsDigit(static_cast<char32_t>(word[base - 1])))
                --base;
            for (size_t i = base; i < length; ++i)
                exponent = AddDigit(exponent, static_cast<int>(word[i] - L'0'));
        }
        if (base == 0 || base == length)
            return Refuse(whole, token.begin, token.end);
        const WordMatch stem = ResolveWord(word, base);
        if (stem.kind != WordMatch::kUnit && stem.kind != WordMatch::kComposed)
            return Refuse(stem.kind == WordMatch::kAmbiguous ? stem : whole, token.begin,
                          token.end);
        // Where the exponent starts in the text.
        size_t split = token.begin;
        for (size_t i = 0; i < base; ++i) {
            char32_t c = 0;
            size_t next = 0;
            m_lexer.Decode(split, c, next);
            split = next;
        }
        if (!(stem.kind == WordMatch::kUnit ? Atom(stem.unit, token.begin, split, value)
                                            : Composed(stem, token.begin, split, value)))
            return false;
        powered = true;
        return Power(value, exponent, split, token.end, token);
    }

    Text m_text;
    Lexer<Text> m_lexer;
    UnitExpression& m_out;
    NotedAtoms* m_noted;
    Token m_token;
    bool m_failed;
    const Token* m_open;  // the innermost parenthesis still open
};

template <class Text>
void Parse(const Text& text, UnitExpression& out, NotedAtoms* noted) {
    out = UnitExpression();
    if (text.size > kMaxTextLength) {
        ExpressionAccess::Refuse(out, UnitExpression::eTooLong, kMaxTextLength, 0);
        if (noted != nullptr)
            noted->count = 0;
        return;
    }
    // Words are read against the registry: before it exists, no answer.
    if (!RegistryBuilt()) {
        ExpressionAccess::Refuse(out, UnitExpression::eNotLoaded, 0, 0);
        if (noted != nullptr)
            noted->count = 0;
        return;
    }
    Parser<Text> parser(text, out, noted);
    parser.Run();
    // A refused text has no atoms to speak of.
    if (noted != nullptr && !out.IsValid())
        noted->count = 0;
}

}  // namespace

void ParseWide(const wchar_t* text, size_t length, UnitExpression& out, NotedAtoms* noted) {
    if (text == nullptr)
        length = 0;
    Parse(WideText{text, length}, out, noted);
}

void ParseUtf8(const char* text, size_t length, UnitExpression& out, NotedAtoms* noted) {
    if (text == nullptr)
        length = 0;
    Parse(Utf8Text{reinterpret_cast<const unsigned char*>(text), length}, out, noted);
}

}  // namespace expression
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
