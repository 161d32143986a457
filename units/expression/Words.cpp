#include "expression/Words.h"

#include <stdint.h>
#include <wchar.h>

#include <vector>

#include "catalogue/Rows.h"
#include "text/TextWords.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace expression {

namespace {

// Every global name, alias and symbol of the catalogue with its unit type,
// keyed by the text and its length (the parser's words are not terminated):
// open addressing over the rows' static strings, built on first use.
class CatalogueWords {
public:
    CatalogueWords() : m_slots(kSlots) {
        for (int g = 1; g <= catalogue::kGroupCount; ++g) {
            const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
            for (size_t i = 0; i < rows.count; ++i) {
                const catalogue::UnitRow& row = rows.rows[i];
                // Names first: a name and another unit's symbol never share a text.
                Insert(row.name, row.code);
                Insert(row.alias, row.code);
                for (size_t k = 1; k <= row.SymbolCount(); ++k)
                    Insert(row.Symbol(k), row.code);
            }
        }
    }

    int Find(const wchar_t* word, size_t length) const {
        const uint32_t hash = Hash(word, length);
        for (size_t i = hash & (kSlots - 1);; i = (i + 1) & (kSlots - 1)) {
            const Slot& slot = m_slots[i];
            if (slot.text == nullptr)
                return 0;
            if (slot.hash == hash && slot.length == length && Same(slot.text, word, length))
                return slot.unit;
        }
    }

private:
    // Room for twice the catalogue's words, a power of two.
    static const size_t kSlots = 8192;

    struct Slot {
        const wchar_t* text;
        size_t length;
        uint32_t hash;
        int unit;
    };

    // Words are short: a plain loop beats a call into the C library.
    static bool Same(const wchar_t* a, const wchar_t* b, size_t length) {
        for (size_t i = 0; i < length; ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }

    static uint32_t Hash(const wchar_t* word, size_t length) {
        uint32_t hash = 2166136261u;
        for (size_t i = 0; i < length; ++i)
            hash = (hash ^ static_cast<uint32_t>(word[i])) * 16777619u;
        return hash;
    }

    void Insert(const wchar_t* text, int unit) {
        if (text == nullptr)
            return;
        const size_t length = wcslen(text);
        const uint32_t hash = Hash(text, length);
        for (size_t i = hash & (kSlots - 1);; i = (i + 1) & (kSlots - 1)) {
            Slot& slot = m_slots[i];
            if (slot.text == nullptr) {
                slot = Slot{text, length, hash, unit};
                return;
            }
            // The first record of a text is kept, as the name tables keep it.
            if (slot.hash == hash && slot.length == length && Same(slot.text, text, length))
                return;
        }
    }

    std::vector<Slot> m_slots;
};

bool CatalogueWord(const wchar_t* word, size_t length, WordMatch& match) {
    if (length == 0 || length > kLongestWord)
        return false;
    static const CatalogueWords words;
    const int unit = words.Find(word, length);
    if (unit == 0)
        return false;
    match.kind = WordMatch::kUnit;
    match.unit = unit;
    return true;
}

// Further sources of words, asked in this order after the catalogue's own.
const WordSource kFurtherSources[] = {
    text::DisplayTextWord,  // "㎏", "µm", "°F", "kg/cm²"
};

// ---------------------------------------------------------------------------
// Suggestions.

const size_t kLongestSuggested = 64;

wchar_t FoldAscii(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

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

    bool Before(const Ranked& other) const {
        if (folded != other.folded)
            return folded < other.folded;
        if (exact != other.exact)
            return exact < other.exact;
        return prefix > other.prefix;
    }
};

}  // namespace

WordMatch ResolveWord(const wchar_t* word, size_t length) {
    WordMatch match = {WordMatch::kNone, 0, nullptr, 0};
    if (CatalogueWord(word, length, match))
        return match;
    for (const WordSource source : kFurtherSources) {
        if (source == nullptr)
            continue;
        WordMatch further = {WordMatch::kNone, 0, nullptr, 0};
        if (source(word, length, further) && further.kind != WordMatch::kNone)
            return further;
    }
    return match;
}

size_t SuggestWords(const wchar_t* word, size_t length, const wchar_t** out, size_t capacity) {
    if (word == nullptr || length == 0 || length > kLongestSuggested || capacity == 0)
        return 0;
    // One slip in a short word, more in a longer one.
    const size_t limit = 1 + length / 5;
    const size_t kKept = 8;
    Ranked best[kKept];
    size_t kept = 0;
    auto consider = [&](const wchar_t* name) {
        if (name == nullptr)
            return;
        const size_t m = wcslen(name);
        const size_t folded = Distance(word, length, name, m, limit, true);
        if (folded > limit)
            return;
        for (size_t i = 0; i < kept; ++i) {
            if (wcscmp(best[i].text, name) == 0)
                return;
        }
        size_t prefix = 0;
        while (prefix < length && prefix < m && FoldAscii(word[prefix]) == FoldAscii(name[prefix]))
            ++prefix;
        const Ranked entry = {folded, Distance(word, length, name, m, kLongestWord, false), prefix,
                              name};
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
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
        for (size_t i = 0; i < rows.count; ++i) {
            const catalogue::UnitRow& row = rows.rows[i];
            consider(row.name);
            consider(row.alias);
            for (size_t k = 1; k <= row.SymbolCount(); ++k)
                consider(row.Symbol(k));
        }
    }
    const size_t count = kept < capacity ? kept : capacity;
    for (size_t i = 0; i < count; ++i)
        out[i] = best[i].text;
    return count;
}

}  // namespace expression
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
