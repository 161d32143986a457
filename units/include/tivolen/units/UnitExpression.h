// Unit expressions: texts such as "kN/m^2", "W/(m2·K)" or "ft*lbf" read into
// the factor, offset and dimension of the unit they spell, matched exactly to
// the catalogue's units, and converted.
//
// The language:
//   - Atoms are words, read by the word service in its one order
//     (UnitWords.h): the words decided as ambiguous, the catalogue's global
//     names, aliases and symbols (case-sensitive), display texts, the
//     vocabulary of common words and SI prefixes on SI units. A whole token
//     that is a word is that word ("m2" is SquareMeter); otherwise trailing
//     digits or superscripts are an exponent ("s2" is s^2, "m²" is m^2). A
//     text of one word that no source knows is read by the case rule.
//   - Numbers are scale factors: unsigned decimals ("1000", "0.3048",
//     "1e-3"), read as strtod reads them in the C locale; they must be finite
//     and not zero.
//   - Multiplication: "*", "·" (U+00B7), "⋅" (U+22C5), "×" (U+00D7), or a
//     space between two operands. Division: "/", left to right ("W/m2/K" is
//     "(W/m2)/K"). Powers: "^" or "**" with an optional sign and an integer
//     exponent ("m^-1", "s**2", "m^(-2)"), or superscripts ("m²", "s⁻¹").
//     A signed integer written against a word is its exponent too
//     ("kg m-2 s-1"). |exponent| <= kMaxExponent, for every exponent written
//     and for every exponent of the dimension at every step ("(m^8)^9" is
//     refused). Parentheses group.
//   - Traps are refused, not guessed: a solidus followed by a multiplication
//     without parentheses ("W/m·K", "W/m K": (W/m)·K or W/(m·K)?) and 10
//     times a whole number ("10*3": 10³ or 30?) are ambiguous.
//     "deg C", "deg F", "deg K", "deg R" (the ASCII forms of the symbols)
//     are the temperature units degC, DegF, degK and DegR, never degree ×
//     coulomb.
//   - The value is computed with GenericConverter's * and /, in the grouping
//     written, left to right; x^n is x * x * ... (n - 1 products) and x^-n is
//     1 / x^n. A definition written in the catalogue's own grouping therefore
//     gives the catalogue's factor bit for bit.
//   - A text that is a single linear atom ("degC") keeps its offset; inside a
//     larger expression a linear unit contributes its factor and tag only.
//   - Every refusal names the offending token's offset and a reason, and an
//     unknown word gets up to three close catalogue words as suggestions.
//   - A text longer than 4 MiB (4,194,304 code units; bytes in UTF-8) is
//     refused at once, without being read to its end.
#ifndef TIVOLEN_UNITS_UNITEXPRESSION_H
#define TIVOLEN_UNITS_UNITEXPRESSION_H

#include <stddef.h>

#include <tivolen/units/GenericConverter.h>
#include <tivolen/units/UnitTypes.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

/// A word of an expression whose unit carries a catalogue note (a value that
/// departs from the one most references give, such as "lb", the 500 g Pound).
struct ExpressionAtom {
    size_t offset;     ///< where the word starts, in code units of the text
    size_t length;     ///< its length in code units
    int unit;          ///< the unit type it names
    const char* note;  ///< the unit's note: Markdown, UTF-8, static storage
};

/// The result of parsing a unit expression: a plain value the host owns,
/// copyable and safe to share between threads once made. Its layout holds
/// no standard-library type, so hosts in any library mode share it.
class TIVOLEN_UNITS_API UnitExpression {
public:
    /// Why a text was refused.
    enum Problem : int {
        eNoProblem = 0,
        eEmptyText = 1,              ///< no token at all (or a null text)
        eUnknownWord = 2,            ///< a word that names no unit; see GetSuggestion
        eAmbiguousWord = 3,          ///< a word that names several units; see GetCandidates
        eMissingOperand = 4,         ///< an operator with no operand on one side
        eMissingOperator = 5,        ///< two operands with neither an operator nor a space
        eUnbalancedParenthesis = 6,  ///< a "(" never closed or a ")" never opened
        eBadExponent = 7,            ///< a power whose exponent is missing or not an integer
        eExponentOutOfRange = 8,     ///< |exponent| > kMaxExponent
        eBadNumber = 9,              ///< a malformed number
        eZeroNumber = 10,            ///< a number that is (or reads as) zero
        eInfiniteNumber = 11,        ///< a number too large for a double
        eMalformedText = 12,         ///< not UTF-8, not a code point, or a control character
        eTooDeep = 13,               ///< parentheses nested deeper than kMaxDepth
        eFactorOutOfRange = 14,      ///< the product overflows or underflows a double
        eUnexpectedToken = 15,       ///< a token that cannot stand here (a power of a power)
        eTooLong = 16,               ///< longer than 4 MiB of code units (refused at that offset)
        eNotLoaded = 17,             ///< called before the library has finished loading
        // Since 1.2:
        eAmbiguousProduct = 18,  ///< "a/b·c": (a/b)·c or a/(b·c)? Parentheses decide
        eAmbiguousNumbers = 19,  ///< 10 times a whole number ("10*3": 10³ or 30?); in UCUM
                                 ///< any two numbers multiplied ("2.3": 2.3 or 6?)
        eSpecialUnit = 20,       ///< a unit no factor converts: logarithmic ("[pH]", "dB"),
                                 ///< an offset or reference time ("K @ 273.15", "days since")
        eArbitraryUnit = 21,     ///< a unit of arbitrary value ("[IU]"): nothing converts it
        eUnknownDialect = 22,    ///< a dialect this library does not know
        eNotInDialect = 23       ///< a character the dialect has not (a space in a UCUM code)
    };
    /// The languages a text may be written in (since 1.2).
    enum Dialect : int {
        /// This library's language, described above.
        eDialectDefault = 0,
        /// UCUM's case-sensitive codes: "." multiplies, "/" divides (also
        /// leading: "/min"), "10*3" and "10^3" are powers of ten, a signed
        /// integer after an atom is its exponent ("m2", "s-1"), "[..]" is part
        /// of an atom ("[ft_i]", "mm[Hg]"), "{..}" annotates and counts as 1,
        /// any UCUM prefix joins any metric atom; no spaces. Atoms are UCUM's
        /// own, evaluated from its definitions.
        eDialectUcum = 1,
        /// UDUNITS-2 and CF strings: a space, ".", "*" or "·" multiplies, "/" or
        /// "per" divides, "m2", "m-2", "m^2" are powers, numbers ("1e-3")
        /// scale; the UDUNITS names (with plurals), symbols and SI prefixes.
        eDialectUdunits = 2
    };
    static const int kMaxExponent = 64;
    static const int kMaxDepth = 100;
    static const size_t kMaxSuggestions = 3;

    /// A refused expression (eEmptyText at offset 0).
    UnitExpression();

    /// Parses a NUL-terminated text; offsets count wchar_t code units.
    static UnitExpression Parse(const wchar_t* text);
    /// Parses `length` code units; a NUL among them is malformed text.
    static UnitExpression Parse(const wchar_t* text, size_t length);
    /// Parses `length` code units written in `dialect` (since 1.2); a dialect
    /// this library does not know is refused (eUnknownDialect at offset 0).
    static UnitExpression Parse(const wchar_t* text, size_t length, Dialect dialect);
    /// The expression of one catalogue unit (type or symbol code), exactly as
    /// the text of its global name parses; refused (eUnknownWord) for a code
    /// without a unit.
    static UnitExpression FromUnit(int code);

    /// True when the text parsed.
    bool IsValid() const { return m_problem == eNoProblem; }
    Problem GetProblem() const { return m_problem; }
    /// The offending token: where it starts and how long it is, in code units.
    size_t GetErrorOffset() const { return m_errorOffset; }
    size_t GetErrorLength() const { return m_errorLength; }
    /// A short English reason for a problem ("unknown unit"), never null.
    static const char* DescribeProblem(Problem problem);
    /// For eUnknownWord: suggestion i (0 to 2), best first, or null past the
    /// last. The text points into the library's static tables.
    const wchar_t* GetSuggestion(size_t i) const;
    /// For eAmbiguousProduct (since 1.2): where the two readings part, in
    /// code units of the text: the product starts at `begin`, its divisor
    /// at `divisor`, and the factor after the multiplication (which starts
    /// at GetErrorOffset()) ends at `end`; so "W/m*K" reads as
    /// "(W/m)*K" or "W/(m*K)". False, outputs untouched, for other problems.
    bool GetReadings(size_t& begin, size_t& divisor, size_t& end) const;
    /// For eAmbiguousWord: the count of units the word may name; fills
    /// `units` with their type codes, ascending, when not null.
    size_t GetCandidates(int* const units) const;

    /// SI value = value * factor + offset.
    double GetFactor() const { return m_factor; }
    double GetOffset() const { return m_offset; }
    /// True for a single linear atom, whose offset takes part in conversions.
    bool HasOffset() const { return m_hasOffset; }
    /// The dimension, in DimTag order.
    const int (&GetDimTag() const)[7] { return m_tag; }
    /// The unit type when the text is a single catalogue word, else 0.
    int GetUnit() const { return m_unit; }
    /// GetUnit() when it is set; otherwise the first catalogue unit, in code
    /// order, equal to the expression exactly (for a text of one prefixed
    /// word, such as "kilohertz", the first in its base unit's group when
    /// one is), when every equal unit is of one group; 0 when none is, when
    /// they are of several groups ("N*m": energy or torque; "m/km": no
    /// angle), and for a whole text that is a word of several units ("N·m"),
    /// as UnitsHost::Resolve answers such texts as ambiguous.
    int GetCatalogueUnit() const;
    /// The factor and tag as a converter (without the offset).
    GenericConverter GetConverter() const;

    /// The count of catalogue units equal to the expression exactly: the same
    /// tag, the same factor bit for bit and the same offset (0 for anything
    /// but a single linear atom). Fills `units` with their type codes in
    /// ascending order when not null. 0 for a refused expression.
    size_t GetMatches(int* const units) const;

    /// The words of a text whose units carry a note, in text order: answers
    /// their count and writes the first `capacity` of them to `atoms` (when
    /// not null). A text that does not parse has none (answers 0).
    static size_t FindNotedAtoms(const wchar_t* text, size_t length, ExpressionAtom* atoms,
                                 size_t capacity);

    /// Converts a value from one expression into another: the source's factor
    /// (and offset) into the SI value, then the target's, with the arithmetic
    /// of UnitsConverter::Convert. When both are single catalogue words the
    /// answer is UnitsConverter::Convert of their codes. eFailed for a
    /// refused expression (eNotInitialized for one refused as eNotLoaded),
    /// eIncompatibleUnits for different dimensions; the result is 0.0 on
    /// failure.
    static ErrorCode Convert(double value, const UnitExpression& from, double& result,
                             const UnitExpression& to);
    /// The factor f with value-in-from * f = value-in-to: UnitsConverter::Factor
    /// of the codes for two single catalogue words, else from's factor / to's.
    /// 0.0 when there is none: a refused expression, different dimensions,
    /// or different zero points.
    static double Factor(const UnitExpression& from, const UnitExpression& to);
    /// Converts a difference of values: as Convert, with every offset left
    /// out (10 DegF of difference is 50/9 K, the double 5.555555555555555).
    static ErrorCode ConvertDifference(double value, const UnitExpression& from, double& result,
                                       const UnitExpression& to);
    /// The difference between two catalogue units (type or symbol codes);
    /// eIncompatibleUnits, result 0.0, for a code without a unit or
    /// different dimensions; eNotInitialized, result 0.0, before the library
    /// has finished loading.
    static ErrorCode ConvertDifference(double value, int from, double& result, int to);

private:
    friend struct ExpressionAccess;

    double m_factor;
    double m_offset;
    DimTag m_tag;
    int m_unit;
    bool m_hasOffset;
    Problem m_problem;
    size_t m_errorOffset;
    size_t m_errorLength;
    const wchar_t* m_suggestions[kMaxSuggestions];
    const int* m_candidates;
    size_t m_candidateCount;
    // eAmbiguousProduct: begin, divisor, end (see GetReadings).
    size_t m_readings[3];
    // A text of one prefixed word (kilohertz): its base unit's group, whose
    // unit GetCatalogueUnit names before an equal one of another group.
    // Pointer-sized, as the member it replaced, so the size hosts allocate
    // stays the same.
    size_t m_preferredGroup;
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
