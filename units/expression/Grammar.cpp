// The grammar of unit expressions, evaluated as it is read, over the tokens
// of Lexer.h.
#include "expression/Parser.h"

#include <math.h>
#include <stdlib.h>
#include <wchar.h>

#include <string>
#include <vector>

#include "core/CharConv.h"
#include "core/ConverterAccess.h"
#include "core/StringBlob.h"
#include "expression/Catalogue.h"
#include "expression/DefinedWords.h"
#include "expression/Dialects.h"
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

// "deg C", "deg F", "deg K", "deg R": the ASCII forms of the temperature
// symbols, read as those symbols (never degree × coulomb or farad).
struct TemperatureStepSource {
    const wchar_t* letter;
    const wchar_t* symbol;
};
constexpr TemperatureStepSource kTemperatureStepSource[] = {
    {L"C", L"degC"}, {L"F", L"DegF"}, {L"K", L"degK"}, {L"R", L"DegR"}};
struct StepSpelling {
    blob::Offset letter;
    blob::Offset symbol;
};
constexpr auto kCompileStep = [](auto& texts, const TemperatureStepSource& e) {
    return StepSpelling{texts.Add(e.letter), texts.Add(e.symbol)};
};
constexpr auto kTemperatureSteps = TIVOLEN_STRING_BLOB_TABLE(kTemperatureStepSource, kCompileStep);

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
//   product := ["/"] factor { ("*" | "/" | space) factor }   (a leading "/" in UCUM)
//   factor  := primary [power] [annotation]
//   primary := number | word | "(" product ")" | annotation
// evaluating as it goes.

struct Value {
    GenericConverter unit;
    int atom;     // the unit type when the value is one plain word, else 0
    bool number;  // one number as written, without a power
    bool ten;     // that number is written "10"
    bool whole;   // that number is written with digits only
    size_t numberBegin;
    size_t numberEnd;
    // UCUM: the value is unit × 10^tens, so that powers of ten (prefixes,
    // "10*3") stay exact until the end: "10*3/uL" is 1e12 exactly.
    long tens;
};

// m × 10^tens, correctly rounded from the shortest decimal of m.
double ScaleByTens(double m, long tens) {
    if (tens == 0 || !isfinite(m) || m == 0.0)
        return m;
    char text[64];
    const std::to_chars_result written = ToChars(text, text + 32, m);
    std::string decimal(text, written.ptr);
    long exponent = tens;
    const size_t e = decimal.find_first_of("eE");
    if (e != std::string::npos) {
        exponent += strtol(decimal.c_str() + e + 1, nullptr, 10);
        decimal.erase(e);
    }
    // Far beyond the doubles either way: no need to write the exponent out.
    if (exponent > 100000 || exponent < -100000)
        return exponent > 0 ? HUGE_VAL : 0.0;
    decimal += "e" + std::to_string(exponent);
    double value = 0.0;
    return ReadDecimal(decimal.data(), decimal.data() + decimal.size(), value) ? value : m;
}

GenericConverter Scaled(const GenericConverter& unit, long tens) {
    if (tens == 0)
        return unit;
    const double factor = ScaleByTens(ConverterAccess::Factor(unit), tens);
    return GenericConverter(factor, unit.GetDimTag());
}

bool InRange(const GenericConverter& unit) {
    const double factor = ConverterAccess::Factor(unit);
    return isfinite(factor) && factor != 0.0;
}

// Every exponent of the dimension within the bound of written exponents; so
// no sum or product of exponents can overflow on the next step either.
bool WithinExponentBound(const GenericConverter& unit) {
    for (int i = 0; i < 7; ++i) {
        const int e = unit.GetDimTag()[i];
        if (e > E::kMaxExponent || e < -E::kMaxExponent)
            return false;
    }
    return true;
}

bool IsSignCharacter(wchar_t c) {
    return c == L'-' || c == L'+' || c == static_cast<wchar_t>(0x2212);
}

// What a word names, in the dialect's vocabulary.
struct Found {
    enum Kind { kNone, kUnit, kValue, kAmbiguous, kRefused };
    Kind kind;
    int unit;
    GenericConverter value;
    const int* candidates;
    size_t candidateCount;
    E::Problem problem;
    long tens;
    /// The word service's answer, for a prefixed or vocabulary word.
    WordMatch word = words::NoWord();
    /// A defined word's expression, for the exact path; or null.
    const wchar_t* definition = nullptr;
};

// What the word service's answer is to the grammar: a prefixed or
// vocabulary word ("kJ", "MMBtu") is a value, as a dialect's own words are.
Found FoundOf(const WordMatch& match) {
    Found found = {Found::kNone, 0, GenericConverter(1.0), nullptr, 0, E::eUnknownWord, 0};
    if (match.kind == WordMatch::kUnit) {
        found.kind = Found::kUnit;
        found.unit = match.unit;
    } else if (match.kind == WordMatch::kAmbiguous) {
        found.kind = Found::kAmbiguous;
        found.candidates = match.candidates;
        found.candidateCount = match.candidateCount;
    } else if (match.kind == WordMatch::kComposed && ComposedValue(match, found.value)) {
        found.kind = Found::kValue;
        found.word = match;
    }
    return found;
}

// A word the word service does not know, asked of the defined words: a
// defined unit is a value; a level is refused, since no level multiplies.
bool LookUpDefined(const DefinedWords* defined, const wchar_t* word, size_t length, Found& found) {
    DefinedWord entry;
    if (defined == nullptr || !defined->Find(word, length, entry))
        return false;
    if (entry.kind == DefinedWord::kLevel) {
        found.kind = Found::kRefused;
        found.problem = E::eSpecialUnit;
    } else {
        found.kind = Found::kValue;
        found.value = GenericConverter(entry.factor, entry.tag);
        found.definition = entry.definition;
    }
    return true;
}

Found LookUp(E::Dialect dialect, const wchar_t* word, size_t length,
             const DefinedWords* defined = nullptr) {
    Found found = {Found::kNone, 0, GenericConverter(1.0), nullptr, 0, E::eUnknownWord, 0};
    if (dialect == E::eDialectDefault) {
        const WordMatch match = ResolveWord(word, length);
        if (match.kind != WordMatch::kNone)
            return FoundOf(match);
        LookUpDefined(defined, word, length, found);
        return found;
    }
    const DialectAtom atom =
        dialect == E::eDialectUcum ? UcumAtom(word, length) : UdunitsAtom(word, length);
    switch (atom.kind) {
        case DialectAtom::kNone:
            break;
        case DialectAtom::kUnit:
            found.kind = Found::kUnit;
            found.unit = atom.unit;
            break;
        case DialectAtom::kValue:
            found.kind = Found::kValue;
            found.value = GenericConverter(atom.factor, atom.tag);
            found.tens = atom.tens;
            break;
        case DialectAtom::kRefused:
            found.kind = Found::kRefused;
            found.problem = atom.problem;
            break;
    }
    return found;
}

template <class Text>
class Parser {
public:
    Parser(const Text& text, UnitExpression& out, NotedAtoms* noted, E::Dialect dialect,
           EvaluationTrace* trace, const DefinedWords* defined)
        : m_text(text),
          m_lexer(text, dialect),
          m_out(out),
          m_noted(noted),
          m_dialect(dialect),
          m_trace(trace),
          m_defined(defined),
          m_failed(false),
          m_open(nullptr),
          m_wholeIsAmbiguous(false) {}

    void Run() {
        if (m_dialect == E::eDialectDefault && WholeTextIsWord(false))
            return;
        Advance();
        if (m_token.kind == kEnd) {
            Fail(E::eEmptyText, 0, 0);
            return;
        }
        Value value = {GenericConverter(1.0), 0, false, false, false, 0, 0, 0};
        if (!Product(0, value)) {
            if (m_dialect == E::eDialectDefault)
                CaseRule();
            return;
        }
        if (m_token.kind == kClose) {
            Fail(E::eUnbalancedParenthesis, m_token);
            return;
        }
        Finish(value);
        // A word of several units ("N·m" is NewtonMeter's and
        // NewtonMeter_Torque's) names none of them, as the resolver says;
        // its value is the expression's.
        if (m_wholeIsAmbiguous && m_out.IsValid())
            ExpressionAccess::PreferGroup(m_out, ExpressionAccess::kNamesNoUnit);
    }

private:
    void Advance() {
        m_previousEnd = m_token.end;
        m_token = m_lexer.Next();
    }

    // The token after the current one, without moving on.
    Token PeekToken() const {
        Lexer<Text> ahead = m_lexer;
        return ahead.Next();
    }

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
        ExpressionAccess::Accept(m_out, Scaled(value.unit, value.tens), value.atom);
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
    // that is no expression may be a name written in another case, even one
    // the grammar cannot read as one word ("kipfootperdegreeperfoot,   " is
    // the global name with its comma and blanks), as the resolver reads it.
    // An ambiguity stands, and a text too long, malformed or deep is no name.
    void CaseRule() {
        switch (m_out.GetProblem()) {
            case E::eAmbiguousWord:
            case E::eAmbiguousProduct:
            case E::eAmbiguousNumbers:
            case E::eNotLoaded:
            case E::eTooLong:
            case E::eMalformedText:
            case E::eTooDeep:
                return;
            default:
                break;
        }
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
        const Found found =
            FoundOf(folded ? ResolveFoldedWord(word, length) : ResolveWord(word, length));
        if (folded && found.kind == Found::kAmbiguous) {
            Refuse(found, 0, m_text.size);
            return true;
        }
        m_wholeIsAmbiguous = !folded && found.kind == Found::kAmbiguous;
        if (found.kind != Found::kUnit && found.kind != Found::kValue)
            return false;
        Value value = {GenericConverter(1.0), 0, false, false, false, 0, 0, 0};
        if (!Take(found, 0, m_text.size, value))
            return true;
        Finish(value);
        // One prefixed word names a unit of its base unit's group (kilohertz
        // is Kilohertz before the equal Kilobaud), as the resolver answers.
        if (found.kind == Found::kValue && found.word.kind == WordMatch::kComposed &&
            found.word.unit != 0 && m_out.IsValid())
            ExpressionAccess::PreferGroup(m_out, static_cast<size_t>(found.word.unit));
        return true;
    }

    static bool IsMultiplication(const Token& op) {
        return op.kind == kTimes || op.kind == kWord || op.kind == kNumber || op.kind == kOpen ||
               op.kind == kAnnotation;
    }

    bool Product(int depth, Value& value) {
        // UCUM's leading solidus: "/min" is 1/min.
        const bool leading = m_dialect == E::eDialectUcum && depth == 0 && m_token.kind == kDivide;
        const size_t begin = m_token.begin;
        size_t divisor = 0;
        if (!leading && !Factor(depth, nullptr, value))
            return false;
        bool divided = false;
        // The last factor, when it was a bare number: "10" times a whole
        // number may be a power of ten as UCUM writes it or a product
        // ("10*3": 10^3 or 30?), and in UCUM two numbers multiplied look
        // like a decimal ("2.3"); refused wherever they stand ("m*10*3").
        bool lastNumber = !leading && value.number;
        bool lastTen = lastNumber && value.ten;
        size_t lastBegin = value.numberBegin;
        for (;;) {
            const Token op = m_token;
            if (op.kind == kBad)
                return Fail(op.problem, op);
            if (op.kind == kTimes || op.kind == kDivide) {
                Advance();
            } else if (op.kind == kWord || op.kind == kNumber || op.kind == kOpen ||
                       op.kind == kAnnotation) {
                if (!op.spaced)
                    return Fail(E::eMissingOperator, op);
            } else {
                return true;
            }
            // After a solidus a multiplication may end the divisor or not;
            // UCUM alone says which (left to right: its own definitions
            // write "/[pi].A/m"). The factor after it is read first, to say
            // the two readings.
            const bool ambiguous = divided && IsMultiplication(op) && m_dialect != E::eDialectUcum;
            if (op.kind == kDivide) {
                divided = true;
                divisor = m_token.begin;
            }
            Value right = {GenericConverter(1.0), 0, false, false, false, 0, 0, 0};
            if (!Factor(depth, op.kind == kTimes || op.kind == kDivide ? &op : nullptr, right))
                return false;
            if (ambiguous) {
                Fail(E::eAmbiguousProduct, op);
                ExpressionAccess::SetReadings(m_out, begin, divisor, m_previousEnd);
                return false;
            }
            const bool ucum = m_dialect == E::eDialectUcum;
            if (IsMultiplication(op) && right.number &&
                (ucum ? lastNumber : lastTen && right.whole))
                return Fail(E::eAmbiguousNumbers, lastBegin, right.numberEnd);
            lastNumber = right.number;
            lastTen = right.number && right.ten;
            lastBegin = right.numberBegin;
            value.unit = op.kind == kDivide ? value.unit / right.unit : value.unit * right.unit;
            value.tens = op.kind == kDivide ? value.tens - right.tens : value.tens + right.tens;
            value.atom = 0;
            value.number = false;
            if (m_trace != nullptr)
                m_trace->Multiply(op.kind == kDivide);
            if (!WithinExponentBound(value.unit))
                return Fail(E::eExponentOutOfRange, op);
            if (!InRange(Scaled(value.unit, value.tens)))
                return Fail(E::eFactorOutOfRange, op);
        }
    }

    bool Factor(int depth, const Token* op, Value& value) {
        const Token token = m_token;
        bool powered = false;
        value.number = false;
        switch (token.kind) {
            case kBad:
                return Fail(token.problem, token);
            case kWord:
                if (m_dialect == E::eDialectDefault && IsTemperatureStep(token)) {
                    if (!TemperatureStep(token, value))
                        return false;
                    break;
                }
                if (!Word(token, value, powered))
                    return false;
                Advance();
                break;
            case kNumber:
                if (!Number(token, value))
                    return false;
                Advance();
                break;
            case kAnnotation:
                // An annotation alone counts as 1.
                value.unit = GenericConverter(1.0);
                value.atom = 0;
                value.tens = 0;
                if (m_trace != nullptr)
                    m_trace->Number("1", 1);
                Advance();
                return SkipAnnotation();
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
                value.number = false;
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
            return SkipAnnotation();
        const Token power = m_token;
        if (powered)
            return Fail(E::eUnexpectedToken, power);
        if (!Power(value, power.exponent, power.exponentBegin, power.exponentEnd, power))
            return false;
        Advance();
        if (m_token.kind == kPower)
            return Fail(E::eUnexpectedToken, m_token);
        return SkipAnnotation();
    }

    // A UCUM annotation right after its atom only annotates it.
    bool SkipAnnotation() {
        while (m_token.kind == kAnnotation && !m_token.spaced)
            Advance();
        return true;
    }

    bool Power(Value& value, long exponent, size_t begin, size_t end, const Token& at) {
        if (exponent > E::kMaxExponent || exponent < -E::kMaxExponent)
            return Fail(E::eExponentOutOfRange, begin, end);
        const long n = exponent < 0 ? -exponent : exponent;
        // The dimension's exponents stay within the bound too: checked before
        // they are multiplied, so they never wrap.
        for (int i = 0; i < 7; ++i) {
            const long e = static_cast<long>(value.unit.GetDimTag()[i]) * n;
            if (e > E::kMaxExponent || e < -E::kMaxExponent)
                return Fail(E::eExponentOutOfRange, begin, end);
        }
        GenericConverter power(1.0);
        if (n > 0) {
            power = value.unit;
            for (long i = 1; i < n; ++i)
                power = power * value.unit;
        }
        if (exponent < 0)
            power = GenericConverter(1.0) / power;
        value.unit = power;
        value.tens *= exponent;
        value.atom = 0;
        value.number = false;
        if (m_trace != nullptr)
            m_trace->Power(exponent);
        if (!InRange(Scaled(value.unit, value.tens)))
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
        value.tens = 0;
        // A bare number until a power follows; a product of two is refused.
        value.number = true;
        value.ten = text == "10";
        value.whole = text.find_first_not_of("0123456789") == std::string::npos;
        value.numberBegin = token.begin;
        value.numberEnd = token.end;
        if (m_trace != nullptr)
            m_trace->Number(text.data(), text.size());
        return true;
    }

    bool Atom(int unit, size_t begin, size_t end, Value& value) {
        UnitNumbers numbers;
        if (!ReadUnit(unit, numbers))
            return Fail(E::eUnknownWord, begin, end);
        // A linear unit takes part with its factor and tag, as in the catalogue's definitions.
        value.unit = GenericConverter(numbers.factor, numbers.tag);
        value.atom = unit;
        value.tens = 0;
        if (m_trace != nullptr)
            m_trace->Unit(unit);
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

    // What a dialect's word is worth, as a value.
    bool Take(const Found& found, size_t begin, size_t end, Value& value) {
        if (found.kind == Found::kUnit)
            return Atom(found.unit, begin, end, value);
        value.unit = found.value;
        value.tens = found.tens;
        value.atom = 0;
        if (m_trace != nullptr && found.word.kind == WordMatch::kComposed) {
            TraceComposed(found.word);
        } else if (m_trace != nullptr && found.definition != nullptr) {
            // A defined word is as exact as its definition ("slug" is
            // lbf*s^2/ft, "%" 0.01), read with the same definitions.
            UnitExpression base;
            ParseWide(found.definition, wcslen(found.definition), base, nullptr, E::eDialectDefault,
                      m_trace, m_defined);
        } else if (m_trace != nullptr) {
            m_trace->DialectValue();
        }
        return true;
    }

    // A prefixed or vocabulary word, as exactly as it is written: its unit or
    // its expression (of catalogue words), times its power of ten.
    void TraceComposed(const WordMatch& word) {
        if (word.expression != nullptr) {
            UnitExpression base;
            ParseWide(word.expression, wcslen(word.expression), base, nullptr, E::eDialectDefault,
                      m_trace);
        } else {
            m_trace->Unit(word.unit);
        }
        if (word.power10 != 0) {
            const std::string ten = "1e" + std::to_string(word.power10);
            m_trace->Number(ten.c_str(), ten.size());
            m_trace->Multiply(false);
        }
    }

    // The symbol a "deg X" spells, or null.
    const wchar_t* StepSymbol(const Token& token) const {
        if (!Spells(token, L"deg"))
            return nullptr;
        const Token next = PeekToken();
        if (next.kind != kWord || !next.spaced)
            return nullptr;
        for (const StepSpelling& step : kTemperatureSteps) {
            if (Spells(next, kTemperatureSteps.texts.Wide(step.letter)))
                return kTemperatureSteps.texts.Wide(step.symbol);
        }
        return nullptr;
    }

    bool IsTemperatureStep(const Token& token) const { return StepSymbol(token) != nullptr; }

    bool TemperatureStep(const Token& token, Value& value) {
        const wchar_t* symbol = StepSymbol(token);
        const WordMatch match = ResolveWord(symbol, wcslen(symbol));
        Advance();
        const Token letter = m_token;
        Advance();
        if (match.kind != WordMatch::kUnit)
            return Fail(E::eUnknownWord, token.begin, letter.end);
        return Atom(match.unit, token.begin, letter.end, value);
    }

    bool Spells(const Token& token, const wchar_t* text) const {
        wchar_t word[kLongestWord];
        size_t length = 0;
        return const_cast<Parser*>(this)->Collect(token.begin, token.end, word, length) &&
               length == wcslen(text) && wmemcmp(word, text, length) == 0;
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

    bool Refuse(const Found& found, size_t begin, size_t end) {
        if (found.kind == Found::kAmbiguous) {
            Fail(E::eAmbiguousWord, begin, end);
            ExpressionAccess::SetCandidates(m_out, found.candidates, found.candidateCount);
            return false;
        }
        if (found.kind == Found::kRefused)
            return Fail(found.problem, begin, end);
        Fail(E::eUnknownWord, begin, end);
        // Suggestions are the catalogue's words, which only the default dialect reads.
        wchar_t word[kLongestWord];
        size_t length = 0;
        if (m_dialect == E::eDialectDefault && Collect(begin, end, word, length)) {
            const wchar_t* suggestions[E::kMaxSuggestions];
            const size_t count = SuggestWords(word, length, suggestions, E::kMaxSuggestions);
            ExpressionAccess::SetSuggestions(m_out, suggestions, count);
        }
        return false;
    }

    // A word is a word; failing that, a word and its exponent (trailing
    // superscripts, or digits with an optional sign).
    bool Word(const Token& token, Value& value, bool& powered) {
        wchar_t word[kLongestWord];
        size_t length = 0;
        const Found none = {Found::kNone, 0, GenericConverter(1.0), nullptr, 0, E::eUnknownWord, 0};
        if (!Collect(token.begin, token.end, word, length))
            return Refuse(none, token.begin, token.end);
        const Found whole = LookUp(m_dialect, word, length, m_defined);
        if (whole.kind == Found::kUnit || whole.kind == Found::kValue)
            return Take(whole, token.begin, token.end, value);
        if (whole.kind == Found::kAmbiguous || whole.kind == Found::kRefused)
            return Refuse(whole, token.begin, token.end);

        // The exponent: superscripts (with a sign) or ASCII digits (with a
        // sign), at the end. UCUM codes have no superscripts.
        size_t base = length;
        long exponent = 0;
        const bool superscript = m_dialect != E::eDialectUcum &&
                                 SuperscriptDigit(static_cast<char32_t>(word[length - 1])) >= 0;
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
            // A sign against the digits: "m-2", "s-1", "10*-3".
            if (base > 1 && base < length && IsSignCharacter(word[base - 1])) {
                --base;
                if (word[base] != L'+')
                    exponent = -exponent;
            }
        }
        if (base == 0 || base == length)
            return Refuse(whole, token.begin, token.end);
        const Found stem = LookUp(m_dialect, word, base, m_defined);
        if (stem.kind != Found::kUnit && stem.kind != Found::kValue)
            return Refuse(stem.kind == Found::kNone ? whole : stem, token.begin, token.end);
        // Where the exponent starts in the text.
        size_t split = token.begin;
        for (size_t i = 0; i < base; ++i) {
            char32_t c = 0;
            size_t next = 0;
            m_lexer.Decode(split, c, next);
            split = next;
            // A pair of code units is one character of the text.
            if (sizeof(wchar_t) == 2 && c >= 0x10000)
                ++i;
        }
        if (!Take(stem, token.begin, split, value))
            return false;
        powered = true;
        return Power(value, exponent, split, token.end, token);
    }

    Text m_text;
    Lexer<Text> m_lexer;
    UnitExpression& m_out;
    NotedAtoms* m_noted;
    E::Dialect m_dialect;
    EvaluationTrace* m_trace;
    const DefinedWords* m_defined;  // asked after the word service
    Token m_token;
    bool m_failed;
    const Token* m_open;  // the innermost parenthesis still open
    // The whole text is one word of several units, read as an expression.
    bool m_wholeIsAmbiguous;
    size_t m_previousEnd = 0;  // where the token before the current one ends
};

template <class Text>
void Parse(const Text& text, UnitExpression& out, NotedAtoms* noted, E::Dialect dialect,
           EvaluationTrace* trace, const DefinedWords* defined) {
    out = UnitExpression();
    if (dialect != E::eDialectDefault && dialect != E::eDialectUcum &&
        dialect != E::eDialectUdunits) {
        ExpressionAccess::Refuse(out, UnitExpression::eUnknownDialect, 0, 0);
        if (noted != nullptr)
            noted->count = 0;
        return;
    }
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
    // Without definitions of its own a parse reads the built-in ones.
    Parser<Text> parser(text, out, noted, dialect, trace,
                        defined != nullptr ? defined : BuiltInDefinedWords());
    parser.Run();
    // A refused text has no atoms to speak of.
    if (noted != nullptr && !out.IsValid())
        noted->count = 0;
}

}  // namespace

void ParseWide(const wchar_t* text, size_t length, UnitExpression& out, NotedAtoms* noted,
               UnitExpression::Dialect dialect, EvaluationTrace* trace,
               const DefinedWords* defined) {
    if (text == nullptr)
        length = 0;
#if defined(TIVOLEN_UNITS_SMALL_CODE)
    Parse(EitherText{text != nullptr ? text : L"", nullptr, length}, out, noted, dialect, trace,
          defined);
#else
    Parse(WideText{text, length}, out, noted, dialect, trace, defined);
#endif
}

void ParseUtf8(const char* text, size_t length, UnitExpression& out, NotedAtoms* noted,
               UnitExpression::Dialect dialect, EvaluationTrace* trace,
               const DefinedWords* defined) {
    if (text == nullptr)
        length = 0;
#if defined(TIVOLEN_UNITS_SMALL_CODE)
    Parse(EitherText{nullptr, reinterpret_cast<const unsigned char*>(text), length}, out, noted,
          dialect, trace, defined);
#else
    Parse(Utf8Text{reinterpret_cast<const unsigned char*>(text), length}, out, noted, dialect,
          trace, defined);
#endif
}

}  // namespace expression
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
