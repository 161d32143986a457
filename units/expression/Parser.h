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
    static void Accept(UnitExpression& e, const GenericConverter& value, int unit);
    static void AcceptLinear(UnitExpression& e, double factor, double offset, const int (&tag)[7],
                             int unit);
};

namespace expression {

/// Where the parser writes the atoms that carry a note: the first `capacity`
/// into `atoms`, all of them counted.
struct NotedAtoms {
    ExpressionAtom* atoms;
    size_t capacity;
    size_t count;
};

/// No unit expression is longer: a longer text is refused (eTooLong) before
/// it is read, so its length costs neither time nor memory. Code units of
/// the text (bytes in UTF-8).
const size_t kMaxTextLength = size_t(4) << 20;

/// Parses `length` wchar_t code units; offsets count code units.
void ParseWide(const wchar_t* text, size_t length, UnitExpression& out,
               NotedAtoms* noted = nullptr);
/// Parses `length` bytes of UTF-8; offsets count bytes.
void ParseUtf8(const char* text, size_t length, UnitExpression& out, NotedAtoms* noted = nullptr);

}  // namespace expression
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
