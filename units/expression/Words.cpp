#include "expression/Words.h"

#include <wchar.h>

#include <tivolen/units/UnitsConfig.h>

#include "catalogue/Rows.h"
#include "text/TextWords.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace expression {

namespace {

bool CatalogueWord(const wchar_t* word, size_t length, WordMatch& match) {
    if (length == 0 || length > kLongestWord)
        return false;
    wchar_t text[kLongestWord + 1];
    wmemcpy(text, word, length);
    text[length] = L'\0';
    const UnitsGlobalNames& names = UnitsConfig::GetInstance()->GetGlobalNames();
    int code = names.unit(text);
    if (code == 0)
        code = TypeCodeOf(names.symbol(text));
    if (code == 0)
        return false;
    match.kind = WordMatch::kUnit;
    match.unit = code;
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
