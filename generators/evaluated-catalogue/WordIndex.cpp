// The word service's indexes, laid out from the rows, the display texts and
// the word service's own tables in the one resolution order of
// words/Words.h, as units/words/WordIndex.inc (see words/WordIndex.h for the
// layout). The library only reads what this writes.
#include "WordIndex.h"

#include <stdio.h>
#include <wchar.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <tivolen/units/UnitTypes.h>

#include "catalogue/Rows.h"
#include "core/Utf8.h"
#include "words/Vocabulary.h"
#include "words/WordIndex.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace words {
namespace index {

namespace {

// Owned strings, so that maps keyed by them compare the characters and not the addresses of the
// table's literals.
typedef std::wstring Text;

std::string Hex(uint32_t value) {
    char text[16];
    snprintf(text, sizeof text, "0x%X", value);
    return text;
}

// With a 32-bit wchar_t one element can hold a character above U+FFFF, such as U+1F600, and the
// answer is then false. With a 16-bit wchar_t the test never fails, as no single element can
// exceed the limit.
bool InBasicPlane(const Text& text) {
    for (const wchar_t c : text) {
        const unsigned long unit = static_cast<unsigned long>(c);
        if (sizeof(wchar_t) > 2 && unit > 0xFFFFul)
            return false;
    }
    return true;
}

// Folds one element at a time, so the length does not change. Spellings that differ only in what
// FoldAscii folds become the same key.
Text Folded(const Text& text) {
    Text out(text);
    for (wchar_t& c : out)
        c = FoldAscii(c);
    return out;
}

template <class Visit>
void ForEachRow(Visit visit) {
    // Rows come in ascending group number and, within a group, in table order. Callers rely on
    // this order, since the first record of a text wins.
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        const catalogue::GroupRows group = catalogue::RowsOfGroup(g);
        for (size_t i = 0; i < group.count; ++i)
            visit(group.rows[i]);
    }
}

// Unitless's only symbol, "1": a number, not a word.
constexpr int kUnitlessSymbol = 0x101001;

// What a word names, as the word service answers it, with the record that
// stands for it in the tables.
struct Meaning {
    // The kind tells which fields count: unit for kUnit, candidates and decision for kAmbiguous,
    // expression for kComposed. The others hold 0, an empty list, -1 or null.
    enum Kind { kUnit, kAmbiguous, kComposed } kind;
    int unit;
    std::vector<int> candidates;
    int decision;               // the decision whose reason is the note, or -1
    const wchar_t* expression;  // a table target standing for an expression
    // A kind and a value packed together, taken apart by KindOf and ValueOf. Of a meaning, this is
    // what reaches the written indexes.
    uint32_t record;
};

// An ambiguous word: the record of its text, its candidates, its note.
struct Ambiguity {
    // Never itself a kAmbiguous record: callers pass a display or decision record, or one that
    // KeyOf has resolved.
    uint32_t key;
    // Sorted ascending, so that equal sets of units compare equal in Write and share one list.
    std::vector<int> candidates;
    int decision;
};

// The constructor does all the work of resolving words, and Write only turns the result into text.
// A word's meaning is settled by the order in which the build steps add it, so moving a step can
// change what a word names.
class Layout {
public:
    Layout() {
        // Only the tables' targets are ever asked for their catalogue unit.
        for (size_t i = 0; i < Vocabulary().size(); ++i)
            m_catalogue.emplace(Vocabulary()[i].Target(), 0);
        // Both tables' targets go in with 0, meaning no unit found yet. A target present in both
        // is entered once.
        for (size_t b = 0; b < PrefixBases().size(); ++b)
            m_catalogue.emplace(PrefixBases()[b].Target(), 0);
        // Must run before BuildFolded, which needs the units found for the targets and looks up
        // the exact meaning of every decision's word.
        BuildExact();
        BuildFolded();
    }

    std::string Write() const {
        std::ostringstream out;
        // The candidate lists end to end, each distinct list once.
        std::vector<int> all;
        // For each ambiguity, where its candidates start in the joined list.
        std::vector<size_t> first;
        std::map<std::vector<int>, size_t> written;
        for (const Ambiguity& a : m_ambiguities) {
            // The current length is offered as the start, and an equal list written before keeps
            // its earlier one. Lists {A, B}, {C, D, E}, {A, B} give the starts 0, 2, 0 and five
            // candidate lines.
            const auto found = written.emplace(a.candidates, all.size());
            if (found.second)
                all.insert(all.end(), a.candidates.begin(), a.candidates.end());
            first.push_back(found.first->second);
        }
        // Each kind of line in a section of its own, so that a reader
        // defines only the macro it wants.
        out << "#ifdef WORD_CANDIDATE\n";
        for (int code : all)
            out << "WORD_CANDIDATE(" << Hex(static_cast<uint32_t>(code)) << ")\n";
        out << "#endif\n#ifdef WORD_AMBIGUITY\n";
        // The position written here is the number a kAmbiguous record carries, so the order must
        // stay that of m_ambiguities.
        for (size_t i = 0; i < m_ambiguities.size(); ++i) {
            const Ambiguity& a = m_ambiguities[i];
            out << "WORD_AMBIGUITY(" << i << ", " << RecordText(a.key) << ", " << first[i] << ", "
                << a.candidates.size() << ", " << a.decision << ")\n";
        }
        out << "#endif\n#ifdef WORD_VOCABULARY_UNIT\n";
        for (size_t i = 0; i < Vocabulary().size(); ++i)
            out << "WORD_VOCABULARY_UNIT(" << i << ", "
                << Hex(static_cast<uint32_t>(CatalogueUnit(Vocabulary()[i].Target()))) << ")\n";
        out << "#endif\n#ifdef WORD_PREFIX_BASE_UNIT\n";
        for (size_t b = 0; b < PrefixBases().size(); ++b)
            out << "WORD_PREFIX_BASE_UNIT(" << b << ", "
                << Hex(static_cast<uint32_t>(CatalogueUnit(PrefixBases()[b].Target()))) << ")\n";
        out << "#endif\n";
        // The flag tells HashWord whether to fold; the words in m_folded are already folded as
        // well.
        out << Index("Exact", m_exact, false) << Index("Folded", m_folded, true);
        return out.str();
    }

private:
    // ---- The exact words: the first record of a text wins.

    void BuildExact() {
        // Decisions go in first, so a decided word stays ambiguous even when it is also a unit's
        // name or symbol.
        for (size_t i = 0; i < Decisions().size(); ++i)
            AddDecision(i);
        ForEachRow([this](const catalogue::UnitRow& row) {
            // Names first: a name and another unit's symbol never share a text.
            AddUnit(row.Name(), row.code, Record(kName, static_cast<uint32_t>(row.code)));
            if (row.Alias() != nullptr)
                AddUnit(row.Alias(), row.code, Record(kAlias, static_cast<uint32_t>(row.code)));
            for (size_t k = 1; k <= row.SymbolCount(); ++k) {
                const int code = MakeSymbolCode(row.code, static_cast<int>(k));
                AddUnit(row.Symbol(k), row.code, Record(kSymbol, static_cast<uint32_t>(code)));
            }
        });
        // Display texts: a text several units share is ambiguous among them.
        std::map<Text, std::vector<int>> shared;
        // The code of the first symbol showing each text; it becomes the record through which that
        // text is found.
        std::map<Text, int> firstSymbol;
        // First-met order. Walking the map instead would number the ambiguities by the sorting of
        // their texts and not by the catalogue.
        std::vector<Text> order;
        ForEachRow([&](const catalogue::UnitRow& row) {
            for (size_t k = 1; k <= row.SymbolCount(); ++k) {
                const catalogue::SymbolRecord& symbol = *row.Record(k);
                const int code = MakeSymbolCode(row.code, static_cast<int>(k));
                const Text text = utf::Utf8ToWide(symbol.Text());
                // Symbols of another form, the unitless "1" and empty texts are no words to look
                // up.
                if (symbol.form != catalogue::SymbolForm::kPlain || code == kUnitlessSymbol ||
                    text.empty())
                    continue;
                std::vector<int>& units = shared[text];
                // The list is empty only when the text is new, because every pass through here
                // leaves at least one unit in it.
                if (units.empty()) {
                    order.push_back(text);
                    firstSymbol[text] = code;
                }
                // A unit may show the same text for two of its symbols. Listing it twice would
                // make the size 2 and the word ambiguous with itself.
                if (std::find(units.begin(), units.end(), row.code) == units.end())
                    units.push_back(row.code);
            }
        });
        for (const Text& text : order) {
            std::vector<int>& units = shared[text];
            std::sort(units.begin(), units.end());
            const uint32_t key = Record(kDisplay, static_cast<uint32_t>(firstSymbol[text]));
            // One unit makes an ordinary unit word. Several make an ambiguity without a note, and
            // then AddUnit is bypassed, so the shared text does not settle a table target's unit.
            if (units.size() == 1) {
                AddUnit(text, units.front(), key);
            } else {
                Add(text, Ambiguous(key, units, -1));
            }
        }
        // Vocabulary words come last: Target can tell a unit from an expression only once every
        // catalogue word has been through AddUnit.
        for (size_t i = 0; i < Vocabulary().size(); ++i)
            Add(Vocabulary()[i].Word(),
                Target(Vocabulary()[i].Target(), Record(kCommonWord, static_cast<uint32_t>(i))));
    }

    // Gives 0 both for a word that is no table target and for a target that no catalogue word
    // matched.
    int CatalogueUnit(const Text& word) const {
        const auto found = m_catalogue.find(word);
        return found != m_catalogue.end() ? found->second : 0;
    }

    // What a table target stands for: its catalogue unit, or the expression.
    Meaning Target(const wchar_t* target, uint32_t record) const {
        // A unit found makes the target a plain unit word. With 0 the target's own text is kept as
        // the expression, which Decide later compares.
        const int unit = CatalogueUnit(target);
        return unit != 0 ? Meaning{Meaning::kUnit, unit, {}, -1, nullptr, record}
                         : Meaning{Meaning::kComposed, 0, {}, -1, target, record};
    }

    Meaning Ambiguous(uint32_t key, const std::vector<int>& units, int decision) {
        // Each call appends, and the new entry's position becomes the record's value: the third
        // call yields 2. Entries are never removed or reordered, so records handed out earlier
        // stay valid.
        m_ambiguities.push_back(Ambiguity{key, units, decision});
        const uint32_t record = Record(kAmbiguous, static_cast<uint32_t>(m_ambiguities.size() - 1));
        return Meaning{Meaning::kAmbiguous, 0, units, decision, nullptr, record};
    }

    void Add(const Text& text, const Meaning& meaning) {
        // The map and the list grow together: a text already present changes neither, so m_exact
        // holds each text once, with its first meaning.
        if (m_exactMeaning.emplace(text, meaning).second)
            m_exact.emplace_back(text, meaning.record);
    }

    void AddUnit(const Text& text, int unit, uint32_t record) {
        // The first catalogue word of a text names its unit.
        const auto target = m_catalogue.find(text);
        // Done whether or not Add keeps the record. A target whose text a decision has already
        // claimed still learns its unit here.
        if (target != m_catalogue.end() && target->second == 0)
            target->second = unit;
        Add(text, Meaning{Meaning::kUnit, unit, {}, -1, nullptr, record});
    }

    void AddDecision(size_t i) {
        const Decision& decision = Decisions()[i];
        std::vector<int> units;
        for (const wchar_t* name : decision.Candidates()) {
            if (name == nullptr)
                continue;
            // A candidate is matched by the exact name of a row, not by alias or symbol; a name
            // that no row has adds nothing.
            ForEachRow([&](const catalogue::UnitRow& row) {
                if (wcscmp(row.Name(), name) == 0)
                    units.push_back(row.code);
            });
        }
        std::sort(units.begin(), units.end());
        // The decision's index serves twice: in the record that leads to the word's text, and as
        // the number of the note.
        Add(decision.Word(),
            Ambiguous(Record(kDecision, static_cast<uint32_t>(i)), units, static_cast<int>(i)));
    }

    // ---- The case rule.

    void BuildFolded() {
        // Of one unit's spellings, its name's code answers before a symbol's,
        // and a symbol's before a vocabulary word's: in the order added.
        std::map<Text, std::vector<Meaning>> spellings;
        // Unlike Add, this keeps every meaning of a key, because Decide has to see them all to
        // tell whether they agree.
        const auto add = [&spellings](const Text& text, const Meaning& meaning) {
            spellings[Folded(text)].push_back(meaning);
        };
        // Names and aliases of all rows go in before any symbol, hence two passes over the rows.
        // Decide answers with the first meaning's record, so merging the passes could let one
        // row's symbol come ahead of a later row's name.
        ForEachRow([&](const catalogue::UnitRow& row) {
            add(row.Name(), Meaning{Meaning::kUnit,
                                    row.code,
                                    {},
                                    -1,
                                    nullptr,
                                    Record(kName, static_cast<uint32_t>(row.code))});
            if (row.Alias() != nullptr)
                add(row.Alias(), Meaning{Meaning::kUnit,
                                         row.code,
                                         {},
                                         -1,
                                         nullptr,
                                         Record(kAlias, static_cast<uint32_t>(row.code))});
        });
        ForEachRow([&](const catalogue::UnitRow& row) {
            for (size_t k = 1; k <= row.SymbolCount(); ++k) {
                const int code = MakeSymbolCode(row.code, static_cast<int>(k));
                // Without case, short spellings such as mW and MW would fall together, so a symbol
                // needs four characters to get a folded entry. Vocabulary and decision words
                // follow the same limit; names and aliases go in at any length.
                if (wcslen(row.Symbol(k)) >= 4)
                    add(row.Symbol(k), Meaning{Meaning::kUnit,
                                               row.code,
                                               {},
                                               -1,
                                               nullptr,
                                               Record(kSymbol, static_cast<uint32_t>(code))});
            }
        });
        for (size_t i = 0; i < Vocabulary().size(); ++i) {
            if (wcslen(Vocabulary()[i].Word()) >= 4)
                add(Vocabulary()[i].Word(), Target(Vocabulary()[i].Target(),
                                                   Record(kCommonWord, static_cast<uint32_t>(i))));
        }
        for (size_t i = 0; i < Decisions().size(); ++i) {
            // The lookup cannot miss, since BuildExact added every decision's word before anything
            // else. What it returns is the ambiguous meaning, with its candidates and note.
            if (wcslen(Decisions()[i].Word()) >= 4)
                add(Decisions()[i].Word(), m_exactMeaning.at(Decisions()[i].Word()));
        }
        // The map yields each folded text once, in sorted order, which also fixes the numbering of
        // the ambiguities that Decide creates.
        for (const auto& entry : spellings)
            m_folded.emplace_back(entry.first, Decide(entry.second));
    }

    // Reduces all meanings of one folded text to one record. Units 5 and 5 agree, so the first
    // meaning's record answers; units 5 and 7 become an ambiguity with both as candidates. A unit
    // together with an expression is ambiguous too, with the unit as the only candidate.
    uint32_t Decide(const std::vector<Meaning>& meanings) {
        std::vector<int> units;
        const wchar_t* expression = nullptr;
        bool severalExpressions = false;
        int decision = -1;
        for (const Meaning& meaning : meanings) {
            if (meaning.kind == Meaning::kUnit) {
                units.push_back(meaning.unit);
            } else if (meaning.kind == Meaning::kAmbiguous) {
                units.insert(units.end(), meaning.candidates.begin(), meaning.candidates.end());
                // A decision alone is enough to make the word ambiguous below, however few units
                // remain.
                decision = meaning.decision;
            } else {
                // Compares with the expression seen just before and stays true once set: A, A, B
                // sets it at B. Comparing the text lets two words with the same target agree.
                severalExpressions =
                    severalExpressions ||
                    (expression != nullptr && wcscmp(expression, meaning.expression) != 0);
                expression = meaning.expression;
            }
        }
        // Sorting comes first because unique drops only neighbouring duplicates; the count that
        // follows must be of distinct units.
        std::sort(units.begin(), units.end());
        units.erase(std::unique(units.begin(), units.end()), units.end());
        const bool ambiguous = decision >= 0 || severalExpressions || units.size() > 1 ||
                               (!units.empty() && expression != nullptr);
        if (!ambiguous)
            return meanings.front().record;
        // A new ambiguity is made even when one of the meanings was ambiguous already, since other
        // spellings may have added candidates.
        return Ambiguous(KeyOf(meanings.front().record), units, decision).record;
    }

    // The record whose text an ambiguity's word is.
    uint32_t KeyOf(uint32_t record) const {
        // When a decision's word comes first, its record points to an ambiguity and not to a text,
        // so that ambiguity's key is taken. One step suffices, as keys are never ambiguous
        // records.
        return KindOf(record) == kAmbiguous ? m_ambiguities[ValueOf(record)].key : record;
    }

    // ---- Writing.

    static std::string RecordText(uint32_t record) {
        // Indexed by KindOf, so the names must stay in the order of the record kinds' values.
        static const char* const kKinds[] = {"Empty",   "Name",       "Alias",     "Symbol",
                                             "Display", "CommonWord", "Ambiguous", "Decision"};
        // Gives two macro arguments, the kind's constant and the value in hexadecimal, as both the
        // ambiguity lines and the entry lines expect.
        return std::string("k") + kKinds[KindOf(record)] + ", " + Hex(ValueOf(record));
    }

    static std::string Index(const char* name, std::vector<std::pair<Text, uint32_t>> words,
                             bool fold) {
        // Buckets: the smallest power of two at least half the words.
        int bits = 0;
        // Ten words pass 1, 2 and 4 buckets and stop at 8, so bits is 3, with about one word a
        // bucket. Up to two words, or none, leave bits at 0 and a single bucket.
        while ((size_t(1) << bits) * 2 < words.size())
            ++bits;
        std::vector<std::pair<uint32_t, uint32_t>> entries;
        for (const auto& word : words) {
            // One code unit a character wherever wchar_t is 16 bits too.
            if (!InBasicPlane(word.first))
                throw std::string("a word beyond the Basic Multilingual Plane");
            // The text is dropped here; an entry keeps its hash and the record that leads back to
            // the text.
            entries.emplace_back(HashWord(word.first.data(), word.first.size(), fold), word.second);
        }
        // Entries go out in ascending hash. The sort is stable, so words with equal hashes keep
        // the order they were added in and the output is the same on every run.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const std::pair<uint32_t, uint32_t>& a,
                            const std::pair<uint32_t, uint32_t>& b) { return a.first < b.first; });
        std::ostringstream out;
        // The bucket bits and the count go in a section apart from the entries, so a reader can
        // take the sizes before it reads any entry.
        out << "#ifdef WORD_INDEX\nWORD_INDEX(" << name << ", " << bits << ", " << entries.size()
            << ")\n#endif\n#ifdef WORD_ENTRY_" << name << "\n";
        for (const auto& entry : entries)
            out << "WORD_ENTRY_" << name << "(" << Hex(entry.first) << ", "
                << RecordText(entry.second) << ")\n";
        out << "#endif\n";
        return out.str();
    }

    // Each table target with its catalogue unit, 0 until AddUnit meets a catalogue word of that
    // text.
    std::unordered_map<Text, int> m_catalogue;
    // The meaning that won each exact text; it filters duplicates in Add and supplies the
    // decisions' meanings to BuildFolded.
    std::unordered_map<Text, Meaning> m_exactMeaning;
    std::vector<std::pair<Text, uint32_t>> m_exact;
    std::vector<std::pair<Text, uint32_t>> m_folded;
    // Shared by both indexes: BuildExact fills the first entries and Decide appends to them.
    std::vector<Ambiguity> m_ambiguities;
};

}  // namespace

// The layout lives only for this call. A string thrown while the indexes are written passes
// through to the caller.
std::string WordIndexTables() {
    return Layout().Write();
}

}  // namespace index
}  // namespace words
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
