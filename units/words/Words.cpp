// The word service: the exact index over the decisions, the catalogue's
// words, the display texts and the vocabulary (the first record of a text
// wins, which is the order Words.h writes down), the prefix composition, the
// case-folded index, the one suggestion ranker and the one search. Both
// indexes are laid out at build time by generators/evaluated-catalogue
// (words/WordIndex.inc) and compiled into constant tables: nothing is built
// when a word is first asked.
#include "words/Words.h"

#include <stdint.h>
#include <string.h>
#include <wchar.h>
#include <wctype.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <tivolen/units/UnitTypes.h>

#include "catalogue/Rows.h"
#include "core/Utf8.h"
#include "names/NameTables.h"
#include "words/DisplayTexts.h"
#include "words/Vocabulary.h"
#include "words/WordIndex.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace words {

namespace {

typedef std::wstring_view Text;

using index::FoldAscii;

template <class Visit>
void ForEachRow(Visit visit) {
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        const catalogue::GroupRows group = catalogue::RowsOfGroup(g);
        for (size_t i = 0; i < group.count; ++i)
            visit(group.rows[i]);
    }
}

// Words a prefix would compose into a unit that no reader means.
const wchar_t* const kNeverComposed[] = {
    L"pH",  // acidity, not the picohenry
};

// ---------------------------------------------------------------------------
// The indexes, laid out at build time (words/WordIndex.inc).

using index::KindOf;
using index::ValueOf;

struct AmbiguityEntry {
    uint32_t key;  // the record of the word's text
    uint16_t first;
    uint16_t count;
    int16_t decision;  // whose reason is the note, or -1
};

struct WordEntry {
    uint32_t hash;
    uint32_t record;
};

#define WORD_INDEX(index, bits, count)   \
    constexpr int k##index##Bits = bits; \
    constexpr size_t k##index##Count = count;
#include "words/WordIndex.inc"

constexpr int kCandidates[] = {
#define WORD_CANDIDATE(code) code,
#include "words/WordIndex.inc"
};

constexpr AmbiguityEntry kAmbiguities[] = {
#define WORD_AMBIGUITY(i, kind, key, first, count, decision) \
    {index::Record(index::kind, key), first, count, decision},
#include "words/WordIndex.inc"
};

constexpr int kVocabularyUnits[] = {
#define WORD_VOCABULARY_UNIT(i, unit) unit,
#include "words/WordIndex.inc"
};

constexpr int kPrefixBaseUnits[] = {
#define WORD_PREFIX_BASE_UNIT(i, unit) unit,
#include "words/WordIndex.inc"
};

// The indexes as laid out, read only while compiling: the buckets come from
// the whole hashes, and a lookup keeps their low halves (Entries).
constexpr WordEntry kExactWords[] = {
#define WORD_ENTRY_Exact(hash, kind, value) {hash, index::Record(index::kind, value)},
#include "words/WordIndex.inc"
};

constexpr WordEntry kFoldedWords[] = {
#define WORD_ENTRY_Folded(hash, kind, value) {hash, index::Record(index::kind, value)},
#include "words/WordIndex.inc"
};

static_assert(sizeof(kExactWords) / sizeof(kExactWords[0]) == kExactCount, "exact words");
static_assert(sizeof(kFoldedWords) / sizeof(kFoldedWords[0]) == kFoldedCount, "folded words");

// An index as a lookup reads it: each word's record and the low 16 bits of
// its hash, 6 bytes a word. The bucket has the top bits, and a word whose
// low bits are equal but is another text is told apart by its text, so the
// first entry of the text is found as with whole hashes.
template <size_t kCount>
struct Entries {
    uint16_t hashes[kCount];
    uint32_t records[kCount];
};
template <size_t kCount>
constexpr Entries<kCount> EntriesOf(const WordEntry (&words)[kCount]) {
    Entries<kCount> entries{};
    for (size_t i = 0; i < kCount; ++i) {
        entries.hashes[i] = static_cast<uint16_t>(words[i].hash);
        entries.records[i] = words[i].record;
    }
    return entries;
}
constexpr Entries<kExactCount> kExactEntries = EntriesOf(kExactWords);
constexpr Entries<kFoldedCount> kFoldedEntries = EntriesOf(kFoldedWords);
static_assert(kExactCount < 65536 && kFoldedCount < 65536, "a bucket's start is 16 bits");

// Where each bucket's entries start in an index sorted by hash, and where
// the last one ends.
template <int kBits>
struct Buckets {
    uint16_t start[(size_t(1) << kBits) + 1];
};

template <int kBits, size_t kCount>
constexpr Buckets<kBits> Bucket(const WordEntry (&entries)[kCount]) {
    Buckets<kBits> buckets{};
    size_t at = 0;
    for (size_t b = 0; b <= (size_t(1) << kBits); ++b) {
        while (at < kCount && index::BucketOf(entries[at].hash, kBits) < b)
            ++at;
        buckets.start[b] = static_cast<uint16_t>(at);
    }
    return buckets;
}

constexpr Buckets<kExactBits> kExactBuckets = Bucket<kExactBits>(kExactWords);
constexpr Buckets<kFoldedBits> kFoldedBuckets = Bucket<kFoldedBits>(kFoldedWords);

template <size_t N>
constexpr size_t CountOf(const int (&)[N]) {
    return N;
}

// `text` (UTF-8, NUL-terminated) spelt as the `length` code units of `word`.
bool SameAsUtf8(const char* text, const wchar_t* word, size_t length) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    size_t i = 0;
    while (*p != 0) {
        unsigned long cp = 0;
        const size_t n = utf::DecodeUtf8Character(p, 4, cp);
        if (n == 0 || i >= length || static_cast<unsigned long>(word[i]) != cp)
            return false;
        p += n;
        ++i;
    }
    return i == length;
}

// `text` (NUL-terminated) spelt as the `length` code units of `word`, ASCII
// case ignored when `fold`.
bool SameAs(const wchar_t* text, const wchar_t* word, size_t length, bool fold) {
    if (text == nullptr)
        return false;
    for (size_t i = 0; i < length; ++i) {
        if (text[i] == L'\0' ||
            (fold ? FoldAscii(text[i]) != FoldAscii(word[i]) : text[i] != word[i]))
            return false;
    }
    return text[length] == L'\0';
}

// Whether a record's text is the word.
bool IsTextOf(uint32_t record, const wchar_t* word, size_t length, bool fold) {
    if (KindOf(record) == index::kAmbiguous) {
        const uint32_t a = ValueOf(record);
        if (a >= sizeof(kAmbiguities) / sizeof(kAmbiguities[0]))
            return false;
        record = kAmbiguities[a].key;
    }
    const uint32_t value = ValueOf(record);
    switch (KindOf(record)) {
        case index::kName:
        case index::kAlias: {
            const catalogue::UnitRow* row = catalogue::FindRow(static_cast<int>(value));
            if (row == nullptr)
                return false;
            return SameAs(KindOf(record) == index::kName ? row->Name() : row->Alias(), word, length,
                          fold);
        }
        case index::kSymbol: {
            const catalogue::SymbolRef symbol = catalogue::FindSymbol(static_cast<int>(value));
            return symbol && SameAs(symbol.Identifier(), word, length, fold);
        }
        case index::kDisplay: {
            // Display texts are exact words only: never folded.
            const catalogue::SymbolRef symbol = catalogue::FindSymbol(static_cast<int>(value));
            return symbol && !fold && SameAsUtf8(symbol.record->Text(), word, length);
        }
        case index::kCommonWord:
            return value < Vocabulary().size() &&
                   SameAs(Vocabulary()[value].Word(), word, length, fold);
        case index::kDecision:
            return value < Decisions().size() &&
                   SameAs(Decisions()[value].Word(), word, length, fold);
        default:
            return false;
    }
}

WordMatch Unit(int unit, int code) {
    WordMatch match = NoWord();
    match.kind = WordMatch::kUnit;
    match.unit = unit;
    match.code = code;
    return match;
}

// What a table target stands for: its catalogue unit, or the expression.
WordMatch Target(int unit, const wchar_t* target) {
    if (unit != 0)
        return Unit(unit, unit);
    WordMatch match = NoWord();
    match.kind = WordMatch::kComposed;
    match.expression = target;
    return match;
}

// What a record's word names.
WordMatch MeaningOf(uint32_t record) {
    const uint32_t value = ValueOf(record);
    const int code = static_cast<int>(value);
    switch (KindOf(record)) {
        case index::kName:
        case index::kAlias:
            return Unit(code, code);
        case index::kSymbol:
            return Unit(TypeCodeOf(code), code);
        case index::kDisplay:
            return Unit(TypeCodeOf(code), TypeCodeOf(code));
        case index::kCommonWord:
            if (value >= Vocabulary().size() || value >= CountOf(kVocabularyUnits))
                return NoWord();
            return Target(kVocabularyUnits[value], Vocabulary()[value].Target());
        case index::kAmbiguous: {
            if (value >= sizeof(kAmbiguities) / sizeof(kAmbiguities[0]))
                return NoWord();
            const AmbiguityEntry& a = kAmbiguities[value];
            WordMatch match = NoWord();
            match.kind = WordMatch::kAmbiguous;
            match.candidates = kCandidates + a.first;
            match.candidateCount = a.count;
            if (a.decision >= 0 && static_cast<size_t>(a.decision) < Decisions().size())
                match.note = Decisions()[a.decision].Reason();
            return match;
        }
        default:
            return NoWord();
    }
}

// The record of a word in one index, or 0.
template <int kBits, size_t kCount>
uint32_t Find(const Entries<kCount>& entries, const Buckets<kBits>& buckets, const wchar_t* word,
              size_t length, bool fold) {
    const uint32_t hash = index::HashWord(word, length, fold);
    const size_t b = index::BucketOf(hash, kBits);
    const uint16_t low = static_cast<uint16_t>(hash);
    for (size_t i = buckets.start[b]; i < buckets.start[b + 1]; ++i) {
        if (entries.hashes[i] == low && IsTextOf(entries.records[i], word, length, fold))
            return entries.records[i];
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Prefixes.

// `text` spelt as `spelling`, the first letter's case ignored when `name`.
bool Spelt(Text text, const wchar_t* spelling, bool name) {
    const size_t n = wcslen(spelling);
    if (text.size() != n || n == 0)
        return false;
    if (name ? FoldAscii(text[0]) != FoldAscii(spelling[0]) : text[0] != spelling[0])
        return false;
    return text.substr(1) == Text(spelling + 1);
}

bool StartsAs(Text text, const wchar_t* prefix, bool name) {
    const size_t n = wcslen(prefix);
    return text.size() > n && Spelt(text.substr(0, n), prefix, name);
}

// The characters of the prefixes and the units they compose with.
bool ComposesOf(Text word) {
    for (const wchar_t c : word) {
        const bool letter = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
        if (!letter && c != L'\u00B5' && c != L'\u03BC' && c != L'\u03A9' && c != L'\u2126')
            return false;
    }
    return word.size() >= 2;
}

bool Composed(Text word, WordMatch& match) {
    if (!ComposesOf(word))
        return false;
    for (const wchar_t* never : kNeverComposed) {
        if (word == never)
            return false;
    }
    for (int pass = 0; pass < 2; ++pass) {
        const bool name = pass == 1;
        // Longer prefixes first, so that "da" is tried before "d".
        for (int wanted = 5; wanted >= 1; --wanted) {
            for (size_t p = 0; p < Prefixes().size(); ++p) {
                const wchar_t* prefix = name ? Prefixes()[p].Name() : Prefixes()[p].Symbol();
                if (wcslen(prefix) != static_cast<size_t>(wanted) || !StartsAs(word, prefix, name))
                    continue;
                const Text rest = word.substr(static_cast<size_t>(wanted));
                for (size_t b = 0; b < PrefixBases().size(); ++b) {
                    const PrefixBase& base = PrefixBases()[b];
                    bool spelt = false;
                    for (const wchar_t* spelling : name ? base.Names() : base.Symbols())
                        spelt = spelt || (spelling != nullptr && Spelt(rest, spelling, name));
                    if (!spelt)
                        continue;
                    if (b >= CountOf(kPrefixBaseUnits))
                        return false;
                    match = Target(kPrefixBaseUnits[b], base.Target());
                    match.kind = WordMatch::kComposed;
                    match.power10 = Prefixes()[p].power10;
                    return true;
                }
            }
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// The case rule.

// ---------------------------------------------------------------------------
// Suggestions.

const size_t kLongestSuggested = 64;
const size_t kKept = 8;

// Optimal string alignment distance (edits and swaps of neighbours), or
// limit + 1 once it is sure to exceed the limit; `fold` ignores ASCII case.
size_t Distance(const wchar_t* a, size_t n, const wchar_t* b, size_t m, size_t limit, bool fold) {
    if ((n > m ? n - m : m - n) > limit || m > kLongestWord)
        return limit + 1;
    size_t rows[3][kLongestWord + 1];
    size_t* before = rows[0];
    size_t* previous = rows[1];
    size_t* current = rows[2];
    for (size_t j = 0; j <= m; ++j)
        previous[j] = j;
    auto same = [fold](wchar_t x, wchar_t y) {
        return fold ? FoldAscii(x) == FoldAscii(y) : x == y;
    };
    for (size_t i = 1; i <= n; ++i) {
        current[0] = i;
        size_t best = i;
        for (size_t j = 1; j <= m; ++j) {
            size_t d = previous[j - 1] + (same(a[i - 1], b[j - 1]) ? 0 : 1);
            if (previous[j] + 1 < d)
                d = previous[j] + 1;
            if (current[j - 1] + 1 < d)
                d = current[j - 1] + 1;
            if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1]) &&
                before[j - 2] + 1 < d)
                d = before[j - 2] + 1;
            current[j] = d;
            if (d < best)
                best = d;
        }
        if (best > limit)
            return limit + 1;
        size_t* oldest = before;
        before = previous;
        previous = current;
        current = oldest;
    }
    return previous[m] < limit + 1 ? previous[m] : limit + 1;
}

struct Ranked {
    size_t folded;  // distance ignoring case
    size_t exact;   // distance with case
    size_t prefix;  // length of the common prefix, ignoring case
    const wchar_t* text;
    int code;

    bool Before(const Ranked& other) const {
        if (folded != other.folded)
            return folded < other.folded;
        if (exact != other.exact)
            return exact < other.exact;
        if (prefix != other.prefix)
            return prefix > other.prefix;
        return wcscmp(text, other.text) < 0;
    }
};

// ---------------------------------------------------------------------------
// Search.

bool Contains(Text haystack, Text needle) {
    if (needle.size() > haystack.size())
        return false;
    for (size_t at = 0; at + needle.size() <= haystack.size(); ++at) {
        size_t i = 0;
        while (i < needle.size() && FoldAscii(haystack[at + i]) == FoldAscii(needle[i]))
            ++i;
        if (i == needle.size())
            return true;
    }
    return false;
}

// A text the library holds in UTF-8 (a display text or ASCII form) as wide
// text, on the stack when it is short, as every one is.
class WideOfUtf8 {
public:
    explicit WideOfUtf8(const char* text) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
        while (*p != 0) {
            unsigned long cp = 0;
            const size_t n = utf::DecodeUtf8Character(p, 4, cp);
            if (n == 0 || m_length + 2 > kLocal) {
                m_heap = utf::Utf8ToWide(text);
                m_length = 0;
                return;
            }
            if (sizeof(wchar_t) == 2 && cp > 0xFFFF) {
                m_local[m_length++] = static_cast<wchar_t>(0xD800 + ((cp - 0x10000) >> 10));
                m_local[m_length++] = static_cast<wchar_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
            } else {
                m_local[m_length++] = static_cast<wchar_t>(cp);
            }
            p += n;
        }
    }
    Text View() const { return m_heap.empty() ? Text(m_local, m_length) : Text(m_heap); }

private:
    static const size_t kLocal = 64;
    wchar_t m_local[kLocal];
    size_t m_length = 0;
    std::wstring m_heap;
};

bool ContainsUtf8(const char* haystack, Text needle) {
    return haystack != nullptr && Contains(WideOfUtf8(haystack).View(), needle);
}

// Whether any word of a row contains the text, as SearchMatches reads them.
bool AnyMatch(const catalogue::UnitRow& row, Text needle) {
    if (Contains(row.Name(), needle) || (row.Alias() != nullptr && Contains(row.Alias(), needle)))
        return true;
    for (size_t k = 1; k <= row.SymbolCount(); ++k) {
        const catalogue::SymbolRecord& record = *row.Record(k);
        if (Contains(row.Symbol(k), needle) || ContainsUtf8(record.Text(), needle) ||
            ContainsUtf8(record.Ascii(), needle))
            return true;
    }
    return false;
}

}  // namespace

WordMatch ResolveWord(const wchar_t* word, size_t length) {
    if (word == nullptr || length == 0 || length > kLongestWord)
        return NoWord();
    const uint32_t found = Find(kExactEntries, kExactBuckets, word, length, false);
    if (found != 0)
        return MeaningOf(found);
    WordMatch composed = NoWord();
    if (Composed(Text(word, length), composed))
        return composed;
    return NoWord();
}

WordMatch ResolveFolded(const wchar_t* word, size_t length) {
    if (word == nullptr || length == 0 || length > kLongestWord)
        return NoWord();
    const uint32_t found = Find(kFoldedEntries, kFoldedBuckets, word, length, true);
    return found != 0 ? MeaningOf(found) : NoWord();
}

size_t Suggest(const wchar_t* word, size_t length, int kinds, const wchar_t** texts, int* codes,
               size_t capacity) {
    if (word == nullptr || length == 0 || length > kLongestSuggested || capacity == 0)
        return 0;
    // One slip in a short word, more in a longer one.
    const size_t limit = 1 + length / 5;
    Ranked best[kKept];
    size_t kept = 0;
    auto consider = [&](const wchar_t* text, int code) {
        if (text == nullptr || code == 0)
            return;
        const size_t m = wcslen(text);
        const size_t folded = Distance(word, length, text, m, limit, true);
        if (folded > limit)
            return;
        for (size_t i = 0; i < kept; ++i) {
            if (wcscmp(best[i].text, text) == 0)
                return;
        }
        size_t prefix = 0;
        while (prefix < length && prefix < m && FoldAscii(word[prefix]) == FoldAscii(text[prefix]))
            ++prefix;
        const Ranked entry = {folded, Distance(word, length, text, m, kLongestWord, false), prefix,
                              text, code};
        // Insertion into the sorted few; of equals, the one met first stays first.
        size_t at = kept;
        while (at > 0 && entry.Before(best[at - 1]))
            --at;
        if (at >= kKept)
            return;
        const size_t last = kept < kKept ? kept : kKept - 1;
        for (size_t i = last; i > at; --i)
            best[i] = best[i - 1];
        best[at] = entry;
        if (kept < kKept)
            ++kept;
    };
    if ((kinds & kUnitWord) != 0) {
        ForEachRow([&](const catalogue::UnitRow& row) {
            consider(row.Name(), row.code);
            consider(row.Alias(), row.code);
            for (size_t k = 1; k <= row.SymbolCount(); ++k)
                consider(row.Symbol(k), MakeSymbolCode(row.code, static_cast<int>(k)));
        });
    }
    if ((kinds & kGroupWord) != 0) {
        for (const names::GroupNameRecord* r = names::kGroupNames; r->Name() != nullptr; ++r)
            consider(r->Name(), r->code);
    }
    const size_t count = kept < capacity ? kept : capacity;
    for (size_t i = 0; i < count; ++i) {
        if (texts != nullptr)
            texts[i] = best[i].text;
        if (codes != nullptr)
            codes[i] = best[i].code;
    }
    return count;
}

size_t SearchMatches(const wchar_t* text, size_t length, int unit, const wchar_t** out,
                     size_t capacity) {
    const catalogue::UnitRow* row = catalogue::FindRow(unit);
    if (text == nullptr || length == 0 || row == nullptr)
        return 0;
    const Text needle(text, length);
    std::vector<const wchar_t*> found;
    const auto once = [&](const wchar_t* word) {
        for (const wchar_t* earlier : found) {
            if (wcscmp(earlier, word) == 0)
                return;
        }
        found.push_back(word);
    };
    if (Contains(row->Name(), needle))
        once(row->Name());
    if (row->Alias() != nullptr && Contains(row->Alias(), needle))
        once(row->Alias());
    // A symbol is found by its identifier or by how it is written (°F, ㎏);
    // only a match by how it is written needs the wide display texts, which
    // are static storage for the answer.
    for (size_t k = 1; k <= row->SymbolCount(); ++k) {
        const catalogue::SymbolRecord& record = *row->Record(k);
        if (Contains(row->Symbol(k), needle)) {
            once(row->Symbol(k));
            continue;
        }
        const bool byText = ContainsUtf8(record.Text(), needle);
        if (!byText && !ContainsUtf8(record.Ascii(), needle))
            continue;
        const DisplayText* shown = FindDisplayText(MakeSymbolCode(row->code, static_cast<int>(k)));
        if (shown != nullptr)
            once(byText ? shown->wide.c_str() : shown->wideAscii.c_str());
    }
    for (size_t i = 0; i < found.size() && i < capacity && out != nullptr; ++i)
        out[i] = found[i];
    return found.size();
}

size_t Search(const wchar_t* text, size_t length, int* codes, size_t capacity) {
    if (text == nullptr || length == 0 || length > kLongestWord)
        return 0;
    // A blank text searches for nothing (it would find only the name padded
    // with spaces), as in every surface.
    if (std::all_of(text, text + length, [](wchar_t c) { return iswspace(c) != 0; }))
        return 0;
    size_t count = 0;
    try {
        const Text needle(text, length);
        ForEachRow([&](const catalogue::UnitRow& row) {
            if (!AnyMatch(row, needle))
                return;
            if (codes != nullptr && count < capacity)
                codes[count] = row.code;
            ++count;
        });
    } catch (...) {
        return 0;
    }
    return count;
}

const char* DisplayTextNote(int symbol) {
    const catalogue::SymbolRef shown = catalogue::FindSymbol(symbol);
    if (!shown)
        return nullptr;
    for (size_t i = 0; i < Decisions().size(); ++i) {
        if (SameAsUtf8(shown.record->Text(), Decisions()[i].Word(), wcslen(Decisions()[i].Word())))
            return Decisions()[i].Reason();
    }
    return nullptr;
}

}  // namespace words
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
