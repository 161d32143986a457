// The word service's indexes: one exact index over the decisions, the
// catalogue's words, the display texts and the vocabulary (the first record
// of a text wins, which is the order Words.h writes down), the prefix
// composition, the case-folded index, the one suggestion ranker and the one
// search. Every index is built once, on first use, and only read afterwards.
#include "words/Words.h"

#include <stdint.h>
#include <string.h>
#include <wchar.h>
#include <wctype.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <tivolen/units/UnitTypes.h>

#include "catalogue/Rows.h"
#include "names/NameTables.h"
#include "words/DisplayTexts.h"
#include "words/Vocabulary.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace words {

namespace {

typedef std::wstring_view Text;

wchar_t FoldAscii(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

std::wstring Folded(Text text) {
    std::wstring out(text);
    for (wchar_t& c : out)
        c = FoldAscii(c);
    return out;
}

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
// The exact index.

class ExactIndex {
public:
    ExactIndex() {
        m_words.reserve(8192);
        // Only the tables' targets are ever asked for their catalogue unit:
        // those alone are kept, not every word of the catalogue.
        for (const VocabularyWord& word : Vocabulary())
            m_catalogue.emplace(word.Target(), 0);
        for (const PrefixBase& base : PrefixBases())
            m_catalogue.emplace(base.Target(), 0);
        for (const Decision& decision : Decisions())
            AddDecision(decision);
        ForEachRow([this](const catalogue::UnitRow& row) {
            // Names first: a name and another unit's symbol never share a text.
            AddUnit(row.Name(), row.code, row.code);
            if (row.Alias() != nullptr)
                AddUnit(row.Alias(), row.code, row.code);
            for (size_t k = 1; k <= row.SymbolCount(); ++k)
                AddUnit(row.Symbol(k), row.code, MakeSymbolCode(row.code, static_cast<int>(k)));
        });
        // Display texts: a text several units share is ambiguous among them.
        std::unordered_map<Text, std::vector<int>> shared;
        std::vector<Text> order;
        for (const DisplayText& text : DisplayTexts()) {
            if (!text.plain || text.wide.empty())
                continue;
            std::vector<int>& units = shared[text.wide];
            if (units.empty())
                order.push_back(text.wide);
            const int type = TypeCodeOf(text.code);
            if (std::find(units.begin(), units.end(), type) == units.end())
                units.push_back(type);
        }
        for (const Text text : order) {
            std::vector<int>& units = shared[text];
            std::sort(units.begin(), units.end());
            if (units.size() == 1) {
                AddUnit(text, units.front(), units.front());
            } else {
                WordMatch match = NoWord();
                match.kind = WordMatch::kAmbiguous;
                Candidates(units, match);
                Add(text, match);
            }
        }
        for (const VocabularyWord& word : Vocabulary())
            Add(word.Word(), Target(word.Target()));
    }

    const WordMatch* Find(Text word) const {
        const auto found = m_words.find(word);
        return found != m_words.end() ? &found->second : nullptr;
    }

    // A catalogue word's unit, or 0; asked only of the tables' targets.
    int CatalogueUnit(Text word) const {
        const auto found = m_catalogue.find(word);
        return found != m_catalogue.end() ? found->second : 0;
    }

    // What a table target stands for: its catalogue unit, or the expression.
    WordMatch Target(const wchar_t* target) const {
        WordMatch match = NoWord();
        const int unit = CatalogueUnit(target);
        if (unit != 0) {
            match.kind = WordMatch::kUnit;
            match.unit = unit;
            match.code = unit;
        } else {
            match.kind = WordMatch::kComposed;
            match.expression = target;
        }
        return match;
    }

    // Keeps a candidate list in storage that outlives every answer.
    void Candidates(const std::vector<int>& units, WordMatch& match) {
        m_candidates.push_back(units);
        match.candidates = m_candidates.back().data();
        match.candidateCount = m_candidates.back().size();
    }

private:
    void Add(Text text, const WordMatch& match) {
        // The first record of a text is kept: that is the order of the sources.
        m_words.emplace(text, match);
    }

    void AddUnit(Text text, int unit, int code) {
        // The first catalogue word of a text names its unit.
        const auto target = m_catalogue.find(text);
        if (target != m_catalogue.end() && target->second == 0)
            target->second = unit;
        WordMatch match = NoWord();
        match.kind = WordMatch::kUnit;
        match.unit = unit;
        match.code = code;
        Add(text, match);
    }

    void AddDecision(const Decision& decision) {
        // The catalogue's words are not indexed yet: read the rows.
        std::vector<int> units;
        for (const wchar_t* name : decision.Candidates()) {
            if (name == nullptr)
                continue;
            ForEachRow([&](const catalogue::UnitRow& row) {
                if (wcscmp(row.Name(), name) == 0)
                    units.push_back(row.code);
            });
        }
        std::sort(units.begin(), units.end());
        WordMatch match = NoWord();
        match.kind = WordMatch::kAmbiguous;
        match.note = decision.Reason();
        Candidates(units, match);
        Add(decision.Word(), match);
    }

    // Keyed by views of texts that live as long as the process (the rows,
    // the tables and the display texts), so that neither building the index
    // nor a look-up of the parser's word copies a text.
    std::unordered_map<Text, WordMatch> m_words;
    std::unordered_map<Text, int> m_catalogue;
    std::deque<std::vector<int>> m_candidates;
};

const ExactIndex& Exact() {
    static const ExactIndex index;
    return index;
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
    const ExactIndex& exact = Exact();
    for (int pass = 0; pass < 2; ++pass) {
        const bool name = pass == 1;
        // Longer prefixes first, so that "da" is tried before "d".
        for (int wanted = 5; wanted >= 1; --wanted) {
            for (const Prefix& each : Prefixes()) {
                const wchar_t* prefix = name ? each.Name() : each.Symbol();
                if (wcslen(prefix) != static_cast<size_t>(wanted) || !StartsAs(word, prefix, name))
                    continue;
                const Text rest = word.substr(static_cast<size_t>(wanted));
                for (const PrefixBase& base : PrefixBases()) {
                    bool spelt = false;
                    for (const wchar_t* spelling : name ? base.Names() : base.Symbols())
                        spelt = spelt || (spelling != nullptr && Spelt(rest, spelling, name));
                    if (!spelt)
                        continue;
                    match = exact.Target(base.Target());
                    match.kind = WordMatch::kComposed;
                    match.power10 = each.power10;
                    return true;
                }
            }
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// The case rule.

class FoldedIndex {
public:
    FoldedIndex() {
        // Of one unit's spellings, its name's code answers before a symbol's,
        // and a symbol's before a vocabulary word's: in the order added.
        std::map<std::wstring, std::vector<WordMatch>> spellings;
        const auto add = [&spellings](Text text, const WordMatch& match) {
            if (match.kind != WordMatch::kNone)
                spellings[Folded(text)].push_back(match);
        };
        const ExactIndex& exact = Exact();
        ForEachRow([&](const catalogue::UnitRow& row) {
            add(row.Name(), Unit(row.code, row.code));
            if (row.Alias() != nullptr)
                add(row.Alias(), Unit(row.code, row.code));
        });
        ForEachRow([&](const catalogue::UnitRow& row) {
            for (size_t k = 1; k <= row.SymbolCount(); ++k) {
                if (wcslen(row.Symbol(k)) >= 4)
                    add(row.Symbol(k),
                        Unit(row.code, MakeSymbolCode(row.code, static_cast<int>(k))));
            }
        });
        for (const VocabularyWord& word : Vocabulary()) {
            if (wcslen(word.Word()) >= 4)
                add(word.Word(), exact.Target(word.Target()));
        }
        for (const Decision& decision : Decisions()) {
            if (wcslen(decision.Word()) >= 4)
                add(decision.Word(), *exact.Find(decision.Word()));
        }
        for (auto& entry : spellings)
            m_answers.emplace(entry.first, Decide(entry.second));
    }

    WordMatch Find(Text word) const {
        const auto found = m_answers.find(Folded(word));
        return found != m_answers.end() ? found->second : NoWord();
    }

private:
    WordMatch Decide(const std::vector<WordMatch>& matches) {
        std::vector<int> units;
        const wchar_t* expression = nullptr;
        bool severalExpressions = false;
        const char* note = nullptr;
        for (const WordMatch& match : matches) {
            if (match.kind == WordMatch::kUnit) {
                units.push_back(match.unit);
            } else if (match.kind == WordMatch::kAmbiguous) {
                units.insert(units.end(), match.candidates,
                             match.candidates + match.candidateCount);
                note = match.note;
            } else if (match.kind == WordMatch::kComposed) {
                severalExpressions =
                    severalExpressions ||
                    (expression != nullptr && wcscmp(expression, match.expression) != 0);
                expression = match.expression;
            }
        }
        std::sort(units.begin(), units.end());
        units.erase(std::unique(units.begin(), units.end()), units.end());
        const bool ambiguous = note != nullptr || severalExpressions || units.size() > 1 ||
                               (!units.empty() && expression != nullptr);
        if (!ambiguous)
            return matches.front();
        WordMatch match = NoWord();
        match.kind = WordMatch::kAmbiguous;
        match.note = note;
        m_candidates.push_back(units);
        match.candidates = m_candidates.back().data();
        match.candidateCount = m_candidates.back().size();
        return match;
    }

    static WordMatch Unit(int unit, int code) {
        WordMatch match = NoWord();
        match.kind = WordMatch::kUnit;
        match.unit = unit;
        match.code = code;
        return match;
    }

    std::map<std::wstring, WordMatch, std::less<>> m_answers;
    std::deque<std::vector<int>> m_candidates;
};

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

}  // namespace

WordMatch ResolveWord(const wchar_t* word, size_t length) {
    if (word == nullptr || length == 0 || length > kLongestWord)
        return NoWord();
    try {
        const Text text(word, length);
        if (const WordMatch* found = Exact().Find(text))
            return *found;
        WordMatch composed = NoWord();
        if (Composed(text, composed))
            return composed;
    } catch (...) {
        // No memory for an index: the word is unknown, not a crash.
    }
    return NoWord();
}

WordMatch ResolveFolded(const wchar_t* word, size_t length) {
    if (word == nullptr || length == 0 || length > kLongestWord)
        return NoWord();
    try {
        static const FoldedIndex index;
        return index.Find(Text(word, length));
    } catch (...) {
        return NoWord();
    }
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
    // A symbol is found by its identifier or by how it is written (°F, ㎏).
    for (size_t k = 1; k <= row->SymbolCount(); ++k) {
        const DisplayText* shown = FindDisplayText(MakeSymbolCode(row->code, static_cast<int>(k)));
        if (Contains(row->Symbol(k), needle))
            once(row->Symbol(k));
        else if (shown != nullptr && Contains(shown->wide, needle))
            once(shown->wide.c_str());
        else if (shown != nullptr && Contains(shown->wideAscii, needle))
            once(shown->wideAscii.c_str());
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
        ForEachRow([&](const catalogue::UnitRow& row) {
            if (SearchMatches(text, length, row.code, nullptr, 0) == 0)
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
    const DisplayText* shown = FindDisplayText(symbol);
    if (shown == nullptr)
        return nullptr;
    for (const Decision& decision : Decisions()) {
        if (shown->wide == decision.Word())
            return decision.Reason();
    }
    return nullptr;
}

}  // namespace words
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
