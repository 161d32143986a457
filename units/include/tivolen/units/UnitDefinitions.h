// Units a host defines at run time, over the catalogue and over each other,
// and the library's built-in definitions of words real tables carry that
// the catalogue lacks ("%", "Gy", "Bq", "kat", "slug").
//
// The definitions text: one definition a line,
//
//     name [(symbol, symbol, ...)] = expression [@ offset]   [# note]
//
//   - `name` and each symbol are one word of the expression language: no
//     space, no "*", "/", "^", "(", ")", ",", "=", "@" or "#", and not
//     starting with a digit, "+", "-" or ".". A word the library already
//     reads (a catalogue name, alias or symbol, a display text, any text
//     that parses as a unit expression, a built-in definition or a level)
//     is refused: a definition never changes what a text meant before.
//   - `expression` is a unit expression (UnitExpression.h) over the
//     catalogue, the built-in definitions and the definitions above it.
//   - `@ offset`: the new unit's zero lies at `offset` of the expression's
//     unit (as UDUNITS writes "K @ 273.15"): value v is (v + offset) of it.
//   - `#` starts a comment, to the end of the line; a definition's comment is
//     its note. Blank lines and comment lines are skipped; lines end at LF
//     (a CR before it is ignored).
//
// Codes: a defined unit's code is a unit type code of a group the catalogue
// never uses (groups 0xC0 to 0xFF; the catalogue's groups stop far below).
// The built-in definitions are group 0xC0, numbered in their table's order,
// and never renumbered. A host's definition gets its code from a hash of its
// name alone (groups 0xC1 to 0xFF), so the same name has the same code in
// every text, whatever else the text holds or in which order: a host may
// store it. Two names of one text that hash alike are refused (at the
// second), never renumbered.
#ifndef TIVOLEN_UNITS_UNITDEFINITIONS_H
#define TIVOLEN_UNITS_UNITDEFINITIONS_H

#include <stddef.h>

#include <tivolen/units/UnitExpression.h>
#include <tivolen/units/UnitTypes.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace definitions {
struct Table;  // the library's own representation (opaque to hosts)
}  // namespace definitions

/// A set of defined units. Built by Load, then immutable: any number of
/// threads may read one object at once (a Load must not run while others
/// read it). Every reading member also reads the catalogue and the built-in
/// definitions, so a unit argument may be a catalogue code too.
class TIVOLEN_UNITS_API UnitDefinitions {
public:
    /// Why a definitions text was refused.
    enum Problem : int {
        eNoProblem = 0,
        eMissingEquals = 1,  ///< a line that is neither blank, a comment nor "name = ..."
        eBadName = 2,        ///< a name or symbol that is no word (or is empty)
        eWordInUse = 3,      ///< a name or symbol the library already reads
        eDuplicate = 4,      ///< a name or symbol defined twice in the text
        eBadSymbols = 5,     ///< a symbol list that is not "(a, b, ...)"
        eBadExpression = 6,  ///< the expression does not parse (see GetExpressionProblem)
        eBadOffset = 7,      ///< an offset that is no finite decimal number
        eCodeCollision = 8,  ///< two names of the text hash to the same code
        eMalformedText = 9,  ///< not UTF-8, or a control character other than tab
        eTooLong = 10,       ///< more than kMaxTextLength bytes
        eNotLoaded = 11      ///< called before the library has finished loading
    };
    /// Where and why a text was refused: line and column from 1 (the column
    /// counts characters); 0 and 0 for a problem of the whole text.
    struct Error {
        Problem problem;
        size_t line;
        size_t column;
        /// For eBadExpression: the parser's reason.
        UnitExpression::Problem expression;
    };
    static const size_t kMaxTextLength = size_t(1) << 20;
    /// The code range: unit type codes of groups kFirstGroup to kLastGroup.
    static const int kFirstGroup = 0xC0;
    static const int kLastGroup = 0xFF;

    UnitDefinitions();
    ~UnitDefinitions();

    /// Reads a definitions text (UTF-8, `length` bytes), replacing what the
    /// object held. False with `error` set, and the object as it was, for
    /// any problem: nothing is half-loaded.
    bool Load(const char* text, size_t length, Error& error);

    /// A short English reason for a problem, never null.
    static const char* DescribeProblem(Problem problem);

    /// The built-in definitions, which every object reads after its own and
    /// every parse without definitions reads.
    static const UnitDefinitions& BuiltIn();

    /// The object's own units, in text order: their count, and the code of
    /// the i-th (0 past the end).
    size_t GetCount() const;
    int GetCode(size_t i) const;
    /// True for a code of the definitions' range.
    static bool IsDefinedCode(int code);

    /// The code a name or symbol names (defined here, built in, or a
    /// catalogue word); 0 for none.
    int FindCode(const char* word) const;
    /// A defined unit's name, first symbol (its name when it has none),
    /// expression and note, UTF-8 owned by the object; null for a code it
    /// does not define.
    const char* GetName(int code) const;
    const char* GetSymbol(int code) const;
    const char* GetDefinition(int code) const;
    const char* GetNote(int code) const;

    /// A unit code (defined or catalogue) as an expression: defined units
    /// are accepted with GetUnit() 0. Refused (eUnknownWord) for a code
    /// without a unit.
    UnitExpression FromCode(int code) const;
    /// Parses a UTF-8 unit expression reading these definitions too; `code`
    /// receives the defined code when the whole text is one defined word,
    /// otherwise the expression's catalogue unit (GetCatalogueUnit) or 0.
    UnitExpression Parse(const char* text, size_t length, int& code) const;

    /// Conversions between codes (defined or catalogue): for two catalogue
    /// codes UnitsConverter::Convert itself, otherwise UnitExpression's.
    ErrorCode Convert(double value, int from, double& result, int to) const;
    /// SI = value * factor + offset, and back, for a defined or catalogue code.
    ErrorCode ToSi(double value, int unit, double& si) const;
    ErrorCode FromSi(double si, int unit, double& value) const;

private:
    UnitDefinitions(const UnitDefinitions&);
    UnitDefinitions& operator=(const UnitDefinitions&);
    friend struct DefinitionsAccess;

    definitions::Table* m_table;
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
