// The expression parser: one grammar (Grammar.cpp) over the tokens of one
// lexer (Lexer.h), for two encodings of the text.
#ifndef TIVOLEN_UNITS_EXPRESSION_PARSER_H
#define TIVOLEN_UNITS_EXPRESSION_PARSER_H

#include <stddef.h>

#include <tivolen/units/UnitExpression.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

/// Write access to an expression's members for the parser.
struct ExpressionAccess {
    static void Refuse(UnitExpression& e, UnitExpression::Problem problem, size_t offset,
                       size_t length);
    static void SetSuggestions(UnitExpression& e, const wchar_t* const* words, size_t count);
    static void SetCandidates(UnitExpression& e, const int* units, size_t count);
    static void SetReadings(UnitExpression& e, size_t begin, size_t divisor, size_t end);
    static void Accept(UnitExpression& e, const GenericConverter& value, int unit);
    /// After Accept: the group whose equal unit the expression names first,
    /// or kNamesNoUnit for a text whose whole is a word of several units
    /// ("N·m", a display text two units share), which names none of them.
    static void PreferGroup(UnitExpression& e, size_t group);
    static const size_t kNamesNoUnit = ~static_cast<size_t>(0);
    static void AcceptLinear(UnitExpression& e, double factor, double offset, const int (&tag)[7],
                             int unit);
};

namespace expression {

class DefinedWords;

/// Where the parser writes the atoms that carry a note: the first `capacity`
/// into `atoms`, all of them counted.
struct NotedAtoms {
    ExpressionAtom* atoms;
    size_t capacity;
    size_t count;
};

/// What the parser evaluates, in evaluation order, for a second evaluation
/// without rounding (units/exact): each number as written, each catalogue
/// unit, and each operation on the values before it (products and
/// quotients on the last two, powers on the last one).
class EvaluationTrace {
public:
    virtual void Number(const char* text, size_t length) = 0;
    virtual void Unit(int code) = 0;
    virtual void Multiply(bool divide) = 0;
    virtual void Power(long exponent) = 0;
    /// A dialect's word that is a value of its own rather than a catalogue
    /// unit: it has no exact value here.
    virtual void DialectValue() = 0;

protected:
    ~EvaluationTrace() = default;
};

/// No unit expression is longer: a longer text is refused (eTooLong) before
/// it is read, so its length costs neither time nor memory. Code units of
/// the text (bytes in UTF-8).
const size_t kMaxTextLength = size_t(4) << 20;

/// Parses `length` wchar_t code units; offsets count code units.
/// `defined` is asked for the words the word service does not know; null
/// reads the built-in definitions.
void ParseWide(const wchar_t* text, size_t length, UnitExpression& out, NotedAtoms* noted = nullptr,
               UnitExpression::Dialect dialect = UnitExpression::eDialectDefault,
               EvaluationTrace* trace = nullptr, const DefinedWords* defined = nullptr);
/// Parses `length` bytes of UTF-8; offsets count bytes.
void ParseUtf8(const char* text, size_t length, UnitExpression& out, NotedAtoms* noted = nullptr,
               UnitExpression::Dialect dialect = UnitExpression::eDialectDefault,
               EvaluationTrace* trace = nullptr, const DefinedWords* defined = nullptr);

}  // namespace expression
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
