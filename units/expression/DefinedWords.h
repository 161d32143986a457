// A further source of words for one parse: the units a host defines
// (units/definitions/), asked by the grammar after the word service has
// answered that it does not know a word. The grammar asks only this
// interface; the definitions layer implements it.
#ifndef TIVOLEN_UNITS_EXPRESSION_DEFINEDWORDS_H
#define TIVOLEN_UNITS_EXPRESSION_DEFINEDWORDS_H

#include <stddef.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace expression {

/// What a defined word is to the grammar.
struct DefinedWord {
    enum Kind {
        kUnit,  ///< a unit: SI = value * factor (+ offset when it stands alone)
        kLevel  ///< a logarithmic level ("dBm"): refused inside an expression
    };
    Kind kind;
    int code;
    double factor;
    double offset;
    bool hasOffset;
    int tag[7];
    /// The definition's expression, which the exact path reads for the
    /// word's exact value; null for a level or a unit with an offset.
    const wchar_t* definition;
};

/// A source of defined words, immutable while it is asked.
class DefinedWords {
public:
    /// True, with `out` filled, when the source defines the word (`length`
    /// code units, not NUL-terminated).
    virtual bool Find(const wchar_t* word, size_t length, DefinedWord& out) const = 0;

protected:
    ~DefinedWords() = default;
};

/// The library's built-in definitions and levels (units/definitions/),
/// which a parse without definitions of its own reads; null before the
/// library has finished loading.
const DefinedWords* BuiltInDefinedWords();

}  // namespace expression
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
