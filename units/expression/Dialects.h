// The atoms of the expression language's dialects: what a UCUM or a UDUNITS
// word is worth. The grammar asks one function per dialect; the default
// dialect's words are the word service's (Words.h).
#ifndef TIVOLEN_UNITS_EXPRESSION_DIALECTS_H
#define TIVOLEN_UNITS_EXPRESSION_DIALECTS_H

#include <stddef.h>

#include <tivolen/units/UnitExpression.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace expression {

/// What a dialect's word is worth.
struct DialectAtom {
    enum Kind {
        kNone,     ///< no atom of the dialect
        kValue,    ///< a factor and a dimension
        kUnit,     ///< a catalogue unit, read as the catalogue's word (its note, its offset)
        kRefused,  ///< an atom of the dialect that no factor converts
    };
    Kind kind;
    double factor;  ///< kValue: SI value = value * factor * 10^tens
    int tens;       ///< kValue: a power of ten kept apart, so that powers of ten stay exact
    int tag[7];     ///< kValue: the dimension
    int unit;       ///< kUnit: the unit type
    UnitExpression::Problem problem;  ///< kRefused: why (eSpecialUnit, eArbitraryUnit)
};

/// A UCUM atom, with or without a prefix ("[ft_i]", "mm[Hg]", "10*", "Cel"),
/// case-sensitive; `length` code units, not NUL-terminated.
DialectAtom UcumAtom(const wchar_t* word, size_t length);

/// A UDUNITS word: a name (singular or plural), a symbol, either with an SI
/// prefix ("kilometers", "km", "degree_Celsius", "degC").
DialectAtom UdunitsAtom(const wchar_t* word, size_t length);

}  // namespace expression
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
