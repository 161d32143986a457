// The word service's own tables: the vocabulary of common words, the
// deliberate decisions on words that are ambiguous in practice, and the SI
// prefixes with the units they compose with. Targets are written as
// catalogue words (global names, aliases or symbols) or as expressions of
// catalogue words only, so a vocabulary word never depends on another.
#ifndef TIVOLEN_UNITS_WORDS_VOCABULARY_H
#define TIVOLEN_UNITS_WORDS_VOCABULARY_H

#include <stddef.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace words {

/// A common word: one catalogue word or one expression of catalogue words,
/// and where the word comes from.
struct VocabularyWord {
    const wchar_t* word;
    const wchar_t* target;
    const char* source;
};

/// A word answered as ambiguous, whatever else would read it, with the
/// global names of its candidates and the reason.
struct Decision {
    static const size_t kMaxCandidates = 6;
    const wchar_t* word;
    const wchar_t* candidates[kMaxCandidates];
    const char* reason;
};

struct Prefix {
    const wchar_t* symbol;
    const wchar_t* name;  ///< lower case
    int power10;
};

/// An SI or metric unit a prefix may stand before: its symbols and its
/// names (lower case, singular and plural), and the catalogue word or
/// expression it stands for.
struct PrefixBase {
    static const size_t kMaxSpellings = 4;
    const wchar_t* symbols[kMaxSpellings];
    const wchar_t* names[kMaxSpellings];
    const wchar_t* target;
};

extern const VocabularyWord kVocabulary[];
extern const size_t kVocabularyCount;
extern const Decision kDecisions[];
extern const size_t kDecisionCount;
extern const Prefix kPrefixes[];
extern const size_t kPrefixCount;
extern const PrefixBase kPrefixBases[];
extern const size_t kPrefixBaseCount;

}  // namespace words
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
