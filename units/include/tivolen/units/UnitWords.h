// The words people and data files write for units, behind one service:
// suggestions for an unknown word, the one search over names, symbols and
// display texts, a text resolved where a quantity is expected, and the
// notes of the words of a text. Texts resolve in one order everywhere
// (UnitsHost::Resolve, UnitExpression::Parse, the C interface, the tool):
//
//   1. exact words: the words decided as ambiguous in practice ("ton",
//      "gal", "lb", "MM", "㏄"), the catalogue's global names, aliases and
//      symbols, the symbols' display texts, the vocabulary of common words
//      ("metre", "feet", "lbm", "tonne", "gal_US", "MMBtu", "degF"), SI
//      prefixes on SI and metric units ("kJ", "hPa", "dL", "mK",
//      "kilojoule"), and last the defined words (built-in and a host's);
//   2. expressions of those words ("lbm/ft3", "gal_US/min", "kJ/kg"); a text
//      of digits is a number there, never a code;
//   3. the case rule, for a text of one word: ASCII case is ignored for
//      names and for symbols of four or more characters, never for a symbol
//      of one to three ("t" is the tonne and never the tesla "T").
#ifndef TIVOLEN_UNITS_UNITWORDS_H
#define TIVOLEN_UNITS_UNITWORDS_H

#include <stddef.h>

#include <tivolen/units/UnitTypes.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

/// Stateless; every member may be called from any number of threads.
class TIVOLEN_UNITS_API UnitWords {
public:
    /// The most suggestions Suggest finds.
    static const size_t kMaxSuggestions = 8;

    /// Catalogue words close to `text` (edits, swaps, case), best first:
    /// answers how many were found (at most kMaxSuggestions) and writes the
    /// first `capacity` codes to `codes` when it is not null: the type code
    /// for a global name or alias (whose text tvu_name gives), the symbol code for a
    /// symbol, and with `groups` true a group's code for a group name. 0 for
    /// a null or empty text or one longer than 64 code units.
    static size_t Suggest(const wchar_t* text, int* codes, size_t capacity, bool groups = false);

    /// The one search: the unit types whose global name, alias, symbol, or
    /// symbol's display text or its ASCII form contains `text`, ASCII case
    /// ignored ("°F" finds the Fahrenheit units by how they are written).
    /// Answers the count, in code order, and writes the first `capacity` type
    /// codes to `codes` when it is not null. 0 for a null or empty text.
    static size_t Search(const wchar_t* text, int* codes, size_t capacity);

    /// The words of `unit` that Search matched for `text`, in the row's order
    /// (global name, alias, each symbol by its identifier or else its display
    /// text or ASCII form): answers their count and writes the first
    /// `capacity` (static storage) to `words` when it is not null.
    static size_t GetSearchMatches(const wchar_t* text, int unit, const wchar_t** words,
                                   size_t capacity);

    /// UnitsHost::Resolve with the quantity the caller expects: `expectedGroup`
    /// (a group code, or 0 for none) chooses among the candidates of an
    /// ambiguous text ("t" where a Mass is expected is the tonne, "ton"
    /// where a Power is expected the ton of refrigeration, "N*m" where a
    /// Torque is expected NewtonMeter_Torque). eOk with the one candidate of
    /// that group; eAmbiguous with the candidates of that group when several
    /// are; eOtherGroup when the text names units of other groups only: then
    /// `code` receives the group of the first of them and `candidates` (as
    /// Resolve writes them) the units. Otherwise as Resolve; eFailed for an
    /// `expectedGroup` that is neither 0 nor a group code.
    static ErrorCode ResolveFor(const wchar_t* text, int options, int expectedGroup, int& code,
                                int* candidates, size_t capacity, size_t& count);

    /// Why the word service reads a word as it does, when it holds a reason:
    /// the note of a word decided as ambiguous ("ton", "lb", "㏄"), or of a
    /// display text whose usual reading is another unit when `text` is that
    /// symbol's display text. Markdown in UTF-8, static storage; null when
    /// there is none.
    static const char* GetWordNote(const wchar_t* text);
    /// The note of a symbol code whose display text reads as another unit
    /// ("㏄", the display text of CubicMeter's cc_OneChar); null for none.
    static const char* GetSymbolNote(int symbol);
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
