// The word service's own tables: the vocabulary of common words, the
// deliberate decisions on words that are ambiguous in practice, and the SI
// prefixes with the units they compose with. Targets are written as
// catalogue words (global names, aliases or symbols) or as expressions of
// catalogue words only, so a vocabulary word never depends on another.
#ifndef TIVOLEN_UNITS_WORDS_VOCABULARY_H
#define TIVOLEN_UNITS_WORDS_VOCABULARY_H

#include <stddef.h>

#include <array>

#include "core/StringBlob.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace words {

/// A common word: one catalogue word or one expression of catalogue words,
/// and where the word comes from. (These tables' blobs are short: their
/// records hold 16-bit offsets.)
struct VocabularyWord {
    blob::ShortOffset word;
    blob::ShortOffset target;
    blob::ShortOffset source;

    const wchar_t* Word() const;
    const wchar_t* Target() const;
    const char* Source() const;
};

/// A word answered as ambiguous, whatever else would read it, with the
/// global names of its candidates and the reason.
struct Decision {
    static const size_t kMaxCandidates = 6;
    blob::ShortOffset word;
    blob::ShortOffset candidates[kMaxCandidates];
    blob::ShortOffset reason;

    const wchar_t* Word() const;
    /// The candidates' global names; null past the last.
    std::array<const wchar_t*, kMaxCandidates> Candidates() const;
    const char* Reason() const;
};

struct Prefix {
    blob::ShortOffset symbol;
    blob::ShortOffset name;  ///< lower case
    int power10;

    const wchar_t* Symbol() const;
    const wchar_t* Name() const;
};

/// An SI or metric unit a prefix may stand before: its symbols and its
/// names (lower case, singular and plural), and the catalogue word or
/// expression it stands for.
struct PrefixBase {
    static const size_t kMaxSpellings = 4;
    blob::ShortOffset symbols[kMaxSpellings];
    blob::ShortOffset names[kMaxSpellings];
    blob::ShortOffset target;

    /// The spellings; null past the last.
    std::array<const wchar_t*, kMaxSpellings> Symbols() const;
    std::array<const wchar_t*, kMaxSpellings> Names() const;
    const wchar_t* Target() const;
};

/// The tables, in the order they are written.
blob::Span<VocabularyWord> Vocabulary();
blob::Span<Decision> Decisions();
blob::Span<Prefix> Prefixes();
blob::Span<PrefixBase> PrefixBases();

}  // namespace words
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
