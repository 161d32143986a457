// The exact conversion path, beside UnitsConverter's contract path: each
// result is the double nearest (ties to even) the exact value of converting
// the given double under the units' exact values (each unit's definition
// evaluated without rounding, or the exact value its row states), offsets
// included; one rounding at the end. UnitsConverter's answers stay what they
// are: hosts that store those bits keep them.
//
// The failure answers are UnitsConverter's: equal unit types and Unitless
// pass the value through, different dimensions answer eIncompatibleUnits
// with the result 0.0. A scalar conversion costs a little more than the
// contract's (double-double arithmetic, with an exact big-number fallback
// where the double-double result cannot decide the rounding).
#ifndef TIVOLEN_UNITS_EXACTCONVERTER_H
#define TIVOLEN_UNITS_EXACTCONVERTER_H

#include <stddef.h>

#include <tivolen/units/UnitTypes.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

class TIVOLEN_UNITS_API ExactConverter {
public:
    /// Converts `value` from unit `from` into unit `to` (type or symbol codes).
    static ErrorCode Convert(double value, int from, double& result, int to);
    /// The array form: results[i] is what Convert gives for values[i]; the
    /// arrays may be the same or overlap (each result converts the value
    /// that stood at its index before the call). eFailed, results 0.0, for
    /// a null array with a nonzero count.
    static ErrorCode Convert(const double* values, int from, double* results, int to, size_t count);
    /// A difference of values: every offset left out (10 DegF of difference
    /// is exactly 50/9 K, the double 5.555555555555555). Codes without a
    /// unit answer eIncompatibleUnits with the result 0.0.
    static ErrorCode ConvertDifference(double value, int from, double& result, int to);
    static ErrorCode ConvertDifference(const double* values, int from, double* results, int to,
                                       size_t count);

    /// Unit expressions in UTF-8 ("kN/m^2", "°F"), read as UnitExpression
    /// reads them, each word with its exact value and each number as the
    /// decimal it spells. eFailed, result 0.0, for a text that does not
    /// parse or whose exact value has more than kMaxExactBits bits;
    /// eIncompatibleUnits for different dimensions.
    static ErrorCode ConvertExpression(double value, const char* from, double& result,
                                       const char* to);
    static ErrorCode ConvertExpressionDifference(double value, const char* from, double& result,
                                                 const char* to);
    static ErrorCode ConvertExpression(const double* values, const char* from, double* results,
                                       const char* to, size_t count);
    static ErrorCode ConvertExpressionDifference(const double* values, const char* from,
                                                 double* results, const char* to, size_t count);

    /// Converts a decimal given as text exactly as the decimal it spells, not
    /// the double nearest it: "-273.15" degC is 0 K, where the double -273.15
    /// gives 2.2737367544323207e-14 K. The text is an optional sign, digits
    /// with an optional point and an optional exponent ("1e-3"), at most
    /// 800 digits with an exponent within 800 of zero; the units are
    /// expressions as ConvertExpression reads them. eFailed, result 0.0, for
    /// any other text; otherwise ConvertExpression's answers. What a person
    /// types, for tools that show results to people.
    static ErrorCode ConvertDecimal(const char* value, const char* from, double& result,
                                    const char* to);
    static ErrorCode ConvertDecimalDifference(const char* value, const char* from, double& result,
                                              const char* to);

    /// The most bits the numerator or denominator of an expression's exact
    /// value may have.
    static const size_t kMaxExactBits = 1 << 16;

    /// The unit's exact value as text (type or symbol code), NUL-terminated
    /// UTF-8: "factor F\noffset O\nsource S\n", where F and O are written as
    /// "0.3048", "5/9", "pi/180" or "625000/(58064*pi)" and S is
    /// "definition" where the value is the row's definition evaluated
    /// exactly, else the standard the row names. Answers the bytes the text
    /// needs with its NUL, and copies it only when `size` holds it all; 0
    /// for a code without a unit.
    static size_t GetExactValue(int unit, char* buffer, size_t size);
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
