// The parser's one question about words, answered by the word service
// (words/Words.h, which writes the resolution order down): what does this
// word name? The parser asks only these functions, so new words join in the
// word service without any change to the grammar.
#ifndef TIVOLEN_UNITS_EXPRESSION_WORDS_H
#define TIVOLEN_UNITS_EXPRESSION_WORDS_H

#include <stddef.h>

#include <tivolen/units/GenericConverter.h>

#include "words/Words.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace expression {

using words::kLongestWord;
using words::WordMatch;

/// The exact words of the resolution order (step 1).
inline WordMatch ResolveWord(const wchar_t* word, size_t length) {
    return words::ResolveWord(word, length);
}

/// The case rule (step 3), for a whole text that is one word.
inline WordMatch ResolveFoldedWord(const wchar_t* word, size_t length) {
    return words::ResolveFolded(word, length);
}

/// Up to `capacity` catalogue words close to an unknown one, best first
/// (static storage); answers how many were written.
size_t SuggestWords(const wchar_t* word, size_t length, const wchar_t** out, size_t capacity);

/// The value of a kComposed word: its unit's or expression's converter
/// scaled by its power of ten (multiplied by 10^n, or divided by 10^-n, so
/// that "dL" is exactly L/10). False when it cannot be read.
bool ComposedValue(const WordMatch& match, GenericConverter& value);

}  // namespace expression
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
