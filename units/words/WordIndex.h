// The layout of the word service's two indexes (the exact words and the
// case-folded names), shared by the lookups in Words.cpp and by the
// generator that lays them out at build time (generators/evaluated-catalogue,
// units/words/WordIndex.inc).
//
// An index is a list of words sorted by hash, cut into buckets by the hash's
// top bits: a lookup reads the bucket's few entries and compares a word's
// text only where the hashes are equal. Each entry is one record, an integer
// that says where its word's text lives (a row's name or alias, a symbol's
// identifier or display text, a vocabulary or decision word) and so what the
// word names; no entry holds a pointer.
#ifndef TIVOLEN_UNITS_WORDS_WORDINDEX_H
#define TIVOLEN_UNITS_WORDS_WORDINDEX_H

#include <stddef.h>
#include <stdint.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace words {
namespace index {

/// What a record's value is, in its top four bits.
enum RecordKind : uint32_t {
    kEmpty = 0,
    kName = 1,        ///< a row's global name: the type code; names its unit
    kAlias = 2,       ///< a row's alias: the type code; names its unit
    kSymbol = 3,      ///< a symbol's identifier: the symbol code; names its unit
    kDisplay = 4,     ///< a symbol's display text: the symbol code; names its unit by type code
    kCommonWord = 5,  ///< a vocabulary word: its index; names its target
    kAmbiguous = 6,   ///< an ambiguous word: its index in the ambiguities
    kDecision = 7,    ///< a decided word's text (an ambiguity's key only): its index
};

const int kKindShift = 28;
const uint32_t kValueMask = (1u << kKindShift) - 1;

constexpr uint32_t Record(RecordKind kind, uint32_t value) {
    return (static_cast<uint32_t>(kind) << kKindShift) | (value & kValueMask);
}
constexpr RecordKind KindOf(uint32_t record) {
    return static_cast<RecordKind>(record >> kKindShift);
}
constexpr uint32_t ValueOf(uint32_t record) {
    return record & kValueMask;
}

/// ASCII case folding, the only folding the case rule knows.
constexpr wchar_t FoldAscii(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

/// FNV-1a over the code units, folded when `fold`.
inline uint32_t HashWord(const wchar_t* word, size_t length, bool fold) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < length; ++i) {
        h ^= static_cast<uint32_t>(fold ? FoldAscii(word[i]) : word[i]);
        h *= 1099511628211ull;
    }
    return static_cast<uint32_t>(h ^ (h >> 32));
}

/// The bucket of a hash among 2^bits buckets.
constexpr size_t BucketOf(uint32_t hash, int bits) {
    return bits == 0 ? 0 : static_cast<size_t>(hash >> (32 - bits));
}

}  // namespace index
}  // namespace words
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
