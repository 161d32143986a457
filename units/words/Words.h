// The word service: what a word of a unit text names, asked in one place by
// the expression parser, the resolver, the C interface and the tool. It
// lies below the expression, host and text layers and reads only the
// catalogue rows and the display texts.
//
// The one resolution order for a unit text:
//
//   1. Exact words (ResolveWord), in this order:
//      a. the deliberate decisions (Decisions in Vocabulary.cpp): words that
//         are ambiguous in practice ("ton", "gal", "lb", "MM", "㏄") are
//         answered as ambiguous with their candidates, even where one of
//         them is a catalogue symbol;
//      b. the catalogue's global names, aliases and symbols, case-sensitive;
//      c. the display texts of the symbols ("㎏", "µm", "°F", "kg/cm²");
//      d. the vocabulary of common words ("metre", "feet", "gal_US",
//         "lbm", "tonne", "MMBtu"), each naming one unit or one expression;
//      e. an SI prefix on an SI or metric unit's symbol or name ("kJ",
//         "hPa", "dL", "mK", "kilojoule"), never on a customary unit and
//         never where a word above already answers;
//      f. the defined words, which the grammar asks for a word this service
//         does not know (LookUpDefined in expression/Grammar.cpp): the
//         library's built-in definitions outside the catalogue code space
//         ("%", "Gy") and the units a host defines.
//   2. Expressions: a text that is no word is read as a unit expression,
//      whose words are read by step 1. A text of digits is a number there
//      ("1000" is the factor 1000); it is a code only where a caller asks
//      for a code explicitly (the tool's 0x2017).
//   3. The case rule (ResolveFolded), for a whole text that is one word
//      which steps 1 and 2 do not know: ASCII case is ignored for names
//      (global names, aliases and vocabulary words) and for symbols of four
//      or more characters, never for a symbol of one to three characters,
//      so "t" never becomes "T" (tesla), "M" never "m", "MM" never "mm".
//      Names that fold onto several units are ambiguous.
#ifndef TIVOLEN_UNITS_WORDS_WORDS_H
#define TIVOLEN_UNITS_WORDS_WORDS_H

#include <stddef.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace words {

/// What a word names.
struct WordMatch {
    enum Kind {
        kNone,
        kUnit,       ///< one catalogue unit: `unit`
        kAmbiguous,  ///< several units: `candidates`, with `note` saying why
        kComposed    ///< 10^power10 times `unit`, or times `expression` when it is set
    };
    Kind kind;
    /// kUnit, kComposed: the unit's type code (0 when `expression` is set).
    int unit;
    /// kAmbiguous: the type codes the word may name, ascending, in static storage.
    const int* candidates;
    size_t candidateCount;
    /// kComposed: an expression of catalogue words, static storage, or null.
    const wchar_t* expression;
    /// kComposed: the power of ten of an SI prefix; 0 for a vocabulary expression.
    int power10;
    /// Why the word reads as it does (kAmbiguous always): UTF-8, static storage, or null.
    const char* note;
    /// kUnit: the code of the catalogue word matched (a symbol's symbol code;
    /// a name's, alias's, display text's or vocabulary word's type code).
    int code;
};

inline WordMatch NoWord() {
    return WordMatch{WordMatch::kNone, 0, nullptr, 0, nullptr, 0, nullptr, 0};
}

/// The longest word any source knows, in code units; longer ones are unknown.
const size_t kLongestWord = 128;

/// Step 1 of the order above for `length` code units (not NUL-terminated).
WordMatch ResolveWord(const wchar_t* word, size_t length);

/// Step 3: the case rule. kUnit when every name equal to the word ignoring
/// ASCII case belongs to one unit (kComposed for a vocabulary expression),
/// kAmbiguous when they belong to several, kNone when none is.
WordMatch ResolveFolded(const wchar_t* word, size_t length);

/// Where a suggested or searched word comes from.
enum WordKind { kUnitWord = 1, kGroupWord = 2 };

/// Up to `capacity` catalogue words close to an unknown one, best first;
/// `texts` (when not null) receives the words (static storage) and `codes`
/// (when not null) their codes: the type code of a global name or alias, the
/// symbol code of a symbol, the group code of a group name (with
/// kGroupWord in `kinds`). Answers how many were written; at most 8 are found.
size_t Suggest(const wchar_t* word, size_t length, int kinds, const wchar_t** texts, int* codes,
               size_t capacity);

/// The one search: the unit types with a global name, alias, symbol or
/// display text (or its ASCII form) that contains the text, ASCII case
/// ignored, in code order. Answers the count; writes the first `capacity`
/// type codes to `codes` when not null.
size_t Search(const wchar_t* text, size_t length, int* codes, size_t capacity);

/// The words of one unit that contain the text as Search reads it, in the
/// row's order (global name, alias, then each symbol by its identifier or,
/// failing that, its display text or ASCII form), each once: answers their
/// count and writes the first `capacity` (static storage) to `out`.
size_t SearchMatches(const wchar_t* text, size_t length, int unit, const wchar_t** out,
                     size_t capacity);

/// The note the word service holds for a display text whose usual reading
/// is another unit ("㏄" is the display text of CubicMeter's cc_OneChar):
/// UTF-8, static storage, or null.
const char* DisplayTextNote(int symbol);

}  // namespace words
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
