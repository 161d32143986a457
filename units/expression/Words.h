// The words an expression may use, behind one question: what does this word
// name? The parser asks only ResolveWord, so further words (display texts,
// for example) join by adding a source to the list in Words.cpp, without any
// change to the grammar.
#ifndef TIVOLEN_UNITS_EXPRESSION_WORDS_H
#define TIVOLEN_UNITS_EXPRESSION_WORDS_H

#include <stddef.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace expression {

/// What a word names.
struct WordMatch {
    enum Kind { kNone, kUnit, kAmbiguous };
    Kind kind;
    /// kUnit: the unit's type code.
    int unit;
    /// kAmbiguous: the type codes the word may name, ascending, in static storage.
    const int* candidates;
    size_t candidateCount;
};

/// A source of words: fills `match` and answers true when it knows the word
/// (`length` code units, not NUL-terminated).
typedef bool (*WordSource)(const wchar_t* word, size_t length, WordMatch& match);

/// The longest word any source knows, in code units; longer ones are unknown.
const size_t kLongestWord = 128;

/// The catalogue's global names, aliases and symbols first, then the further
/// sources in order; kNone when no source knows the word.
WordMatch ResolveWord(const wchar_t* word, size_t length);

/// Up to `capacity` catalogue words close to an unknown one, best first
/// (static storage); answers how many were written.
size_t SuggestWords(const wchar_t* word, size_t length, const wchar_t** out, size_t capacity);

}  // namespace expression
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
