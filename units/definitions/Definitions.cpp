// Units a host defines: the definitions text read line by line into a table
// that the grammar asks for words (expression/DefinedWords.h), and the
// built-in definitions in the same mechanism.
#include <tivolen/units/UnitDefinitions.h>

#include <math.h>
#include <stdint.h>
#include <string.h>

#include <deque>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <tivolen/units/UnitsConverter.h>
#include <tivolen/units/UnitsHost.h>

#include "core/CharConv.h"
#include "core/Utf8.h"
#include "definitions/Levels.h"
#include "expression/DefinedWords.h"
#include "expression/Parser.h"
#include "expression/Words.h"
#include "registry/RegistryTables.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

const size_t UnitDefinitions::kMaxTextLength;
const int UnitDefinitions::kFirstGroup;
const int UnitDefinitions::kLastGroup;

namespace {

using expression::DefinedWord;
using expression::DefinedWords;
using utf::DecodeUtf8;
using utf::DecodeUtf8Character;
using utf::Utf8ToWide;

const int kBuiltInGroup = UnitDefinitions::kFirstGroup;
const int kHashedGroups = UnitDefinitions::kLastGroup - UnitDefinitions::kFirstGroup;
const int kUnitsPerGroup = 0xFFF;

// A host definition's code: FNV-1a of its name's UTF-8, spread over the
// hashed groups and unit numbers 1 to 0xFFF. Depends on the name alone.
int HashedCode(const std::string& name) {
    uint32_t hash = 2166136261u;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    const uint32_t slot = hash % static_cast<uint32_t>(kHashedGroups * kUnitsPerGroup);
    const int group = kBuiltInGroup + 1 + static_cast<int>(slot / kUnitsPerGroup);
    return (group << 12) + 1 + static_cast<int>(slot % kUnitsPerGroup);
}

// A source that knows no word: what a word means without any definitions.
class NoWords : public DefinedWords {
public:
    bool Find(const wchar_t*, size_t, DefinedWord&) const override { return false; }
};
const NoWords kNoWords;

// One defined unit. Its type has internal linkage, so that no instantiation
// over it (std::vector<DefinedUnit>'s members, which a build without
// inlining emits) is exported under the library's namespace.
struct DefinedUnit {
    std::string name;
    std::vector<std::string> symbols;
    std::string definition;
    std::string note;
    DefinedWord word;
};

}  // namespace

namespace definitions {

// Not exported: hidden like every type without the export macro.
struct Table final : DefinedWords {
    using Unit = DefinedUnit;
    std::vector<Unit> units;
    // The words' texts (a deque never moves them) and an index of views of
    // them, which a word of the parser finds without a copy.
    std::deque<std::wstring> texts;
    std::unordered_map<std::wstring_view, size_t> words;
    std::unordered_map<int, size_t> codes;
    // The built-in table, which a host's table reads after its own; the
    // built-in table itself answers the levels instead.
    const Table* fallback = nullptr;

    bool Find(const wchar_t* word, size_t length, DefinedWord& out) const override {
        const auto found = words.find(std::wstring_view(word, length));
        if (found != words.end()) {
            out = units[found->second].word;
            return true;
        }
        if (fallback != nullptr)
            return fallback->Find(word, length, out);
        if (definitions::FindLevel(word, length) != nullptr) {
            out = DefinedWord{DefinedWord::kLevel,   0,      0.0, 0.0, false,
                              {0, 0, 0, 0, 0, 0, 0}, nullptr};
            return true;
        }
        return false;
    }

    const Unit* ByCode(int code) const {
        const auto found = codes.find(code);
        if (found != codes.end())
            return &units[found->second];
        return fallback != nullptr ? fallback->ByCode(code) : nullptr;
    }
};

}  // namespace definitions

namespace {

using Table = definitions::Table;
using Error = UnitDefinitions::Error;

bool Accept(const DefinedWord& word, UnitExpression& out) {
    if (word.kind != DefinedWord::kUnit)
        return false;
    if (word.hasOffset)
        ExpressionAccess::AcceptLinear(out, word.factor, word.offset, word.tag, 0);
    else
        ExpressionAccess::Accept(out, GenericConverter(word.factor, word.tag), 0);
    return true;
}

// Parses UTF-8 reading `words`: a whole text that is one defined word keeps
// its offset, as a single catalogue word does.
UnitExpression ParseWith(const DefinedWords& words, const char* text, size_t length, int& code) {
    UnitExpression out;
    code = 0;
    std::wstring wide;
    size_t bad = 0;
    if (text != nullptr && length <= expression::kMaxTextLength && RegistryBuilt() &&
        DecodeUtf8(text, length, wide, bad)) {
        DefinedWord word;
        if (words.Find(wide.data(), wide.size(), word) && Accept(word, out)) {
            code = word.code;
            return out;
        }
    }
    expression::ParseUtf8(text, text == nullptr ? 0 : length, out, nullptr,
                          UnitExpression::eDialectDefault, nullptr, &words);
    if (out.IsValid())
        code = out.GetCatalogueUnit();
    return out;
}

// ---------------------------------------------------------------------------
// The text format.

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Characters from the start of the line to `offset` bytes into it, plus one.
size_t ColumnOf(const char* line, size_t offset) {
    size_t column = 1;
    for (size_t i = 0; i < offset; ++i) {
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80)
            ++column;
    }
    return column;
}

// What may stand in a name or a symbol: a word of the expression language
// without the characters the format itself uses.
bool IsNameCharacter(char c) {
    return !IsBlank(c) && c != '*' && c != '/' && c != '^' && c != '(' && c != ')' && c != ',' &&
           c != '=' && c != '@' && c != '#';
}

class Loader {
public:
    Loader(Table& table, bool builtIn, const Table* fallback) : m_table(table), m_builtIn(builtIn) {
        m_table.fallback = fallback;
    }

    bool Load(const char* text, size_t length, Error& error) {
        error = Error{UnitDefinitions::eNoProblem, 0, 0, UnitExpression::eNoProblem};
        if (!CheckText(text, length, error))
            return false;
        size_t start = 0;
        size_t number = 1;
        while (start <= length) {
            size_t end = start;
            while (end < length && text[end] != '\n')
                ++end;
            size_t stop = end;
            if (stop > start && text[stop - 1] == '\r')
                --stop;
            if (!Line(text + start, stop - start, number, error))
                return false;
            start = end + 1;
            ++number;
        }
        return true;
    }

private:
    bool Fail(Error& error, UnitDefinitions::Problem problem, size_t line, const char* text,
              size_t offset) {
        error.problem = problem;
        error.line = line;
        error.column = ColumnOf(text, offset);
        return false;
    }

    // Strict UTF-8 without control characters (tab, CR and LF aside).
    bool CheckText(const char* text, size_t length, Error& error) {
        size_t line = 1;
        size_t lineStart = 0;
        for (size_t i = 0; i < length;) {
            unsigned long cp = 0;
            const size_t n = DecodeUtf8Character(reinterpret_cast<const unsigned char*>(text) + i,
                                                 length - i, cp);
            const bool control = cp < 0x20 ? cp != '\t' && cp != '\r' && cp != '\n'
                                           : cp == 0x7F || (cp >= 0x80 && cp < 0xA0);
            if (n == 0 || control)
                return Fail(error, UnitDefinitions::eMalformedText, line, text + lineStart,
                            i - lineStart);
            if (cp == '\n') {
                ++line;
                lineStart = i + 1;
            }
            i += n;
        }
        return true;
    }

    bool Line(const char* line, size_t length, size_t number, Error& error) {
        // The comment, to the end of the line.
        size_t content = 0;
        while (content < length && line[content] != '#')
            ++content;
        std::string note;
        if (content < length) {
            size_t b = content + 1;
            size_t e = length;
            while (b < e && IsBlank(line[b]))
                ++b;
            while (e > b && IsBlank(line[e - 1]))
                --e;
            note.assign(line + b, e - b);
        }
        size_t at = 0;
        while (at < content && IsBlank(line[at]))
            ++at;
        if (at == content)
            return true;
        // The name.
        const size_t nameBegin = at;
        while (at < content && IsNameCharacter(line[at]))
            ++at;
        if (at == nameBegin)
            return Fail(error,
                        at < content && line[at] == '=' ? UnitDefinitions::eBadName
                                                        : UnitDefinitions::eMissingEquals,
                        number, line, at);
        Table::Unit unit;
        unit.name.assign(line + nameBegin, at - nameBegin);
        std::vector<size_t> columns(1, nameBegin);
        while (at < content && IsBlank(line[at]))
            ++at;
        // The symbols.
        if (at < content && line[at] == '(') {
            const size_t open = at;
            ++at;
            for (;;) {
                while (at < content && IsBlank(line[at]))
                    ++at;
                const size_t begin = at;
                while (at < content && IsNameCharacter(line[at]))
                    ++at;
                if (at == begin)
                    return Fail(error, UnitDefinitions::eBadSymbols, number, line, at);
                unit.symbols.emplace_back(line + begin, at - begin);
                columns.push_back(begin);
                while (at < content && IsBlank(line[at]))
                    ++at;
                if (at < content && line[at] == ',') {
                    ++at;
                    continue;
                }
                if (at < content && line[at] == ')') {
                    ++at;
                    break;
                }
                return Fail(error, UnitDefinitions::eBadSymbols, number, line,
                            at < content ? at : open);
            }
            while (at < content && IsBlank(line[at]))
                ++at;
        }
        if (at >= content || line[at] != '=')
            return Fail(error, UnitDefinitions::eMissingEquals, number, line, at);
        ++at;
        // The words, before the expression reads any of them. The built-in
        // text is the library's own and a test holds each of its words
        // unread by anything else: parsing each word alone, which costs a
        // search for suggestions, would slow every process's first parse.
        for (size_t i = 0; i <= unit.symbols.size(); ++i) {
            const std::string& word = i == 0 ? unit.name : unit.symbols[i - 1];
            const UnitDefinitions::Problem problem =
                m_builtIn ? CheckDuplicate(word) : CheckWord(word);
            if (problem != UnitDefinitions::eNoProblem)
                return Fail(error, problem, number, line, columns[i]);
        }
        // The expression, and its offset.
        size_t offsetAt = at;
        while (offsetAt < content && line[offsetAt] != '@')
            ++offsetAt;
        size_t begin = at;
        size_t end = offsetAt;
        while (begin < end && IsBlank(line[begin]))
            ++begin;
        while (end > begin && IsBlank(line[end - 1]))
            --end;
        if (begin == end)
            return Fail(error, UnitDefinitions::eBadExpression, number, line, begin);
        unit.definition.assign(line + begin, end - begin);
        int ignored = 0;
        const UnitExpression parsed =
            ParseWith(m_table, unit.definition.data(), unit.definition.size(), ignored);
        if (!parsed.IsValid()) {
            error.expression = parsed.GetProblem();
            return Fail(error, UnitDefinitions::eBadExpression, number, line,
                        begin + parsed.GetErrorOffset());
        }
        DefinedWord& word = unit.word;
        word.kind = DefinedWord::kUnit;
        word.factor = parsed.GetFactor();
        word.offset = parsed.HasOffset() ? parsed.GetOffset() : 0.0;
        word.hasOffset = parsed.HasOffset();
        for (int i = 0; i < 7; ++i)
            word.tag[i] = parsed.GetDimTag()[i];
        if (offsetAt < content) {
            size_t b = offsetAt + 1;
            size_t e = content;
            while (b < e && IsBlank(line[b]))
                ++b;
            while (e > b && IsBlank(line[e - 1]))
                --e;
            double offset = 0.0;
            if (!ReadOffset(line + b, e - b, offset))
                return Fail(error, UnitDefinitions::eBadOffset, number, line, b);
            // v of the new unit is (v + offset) of the expression's.
            word.offset = offset * word.factor + word.offset;
            word.hasOffset = true;
            if (!isfinite(word.offset))
                return Fail(error, UnitDefinitions::eBadOffset, number, line, b);
        }
        word.code = m_builtIn ? (kBuiltInGroup << 12) + static_cast<int>(m_table.units.size()) + 1
                              : HashedCode(unit.name);
        if (m_table.codes.count(word.code) != 0)
            return Fail(error, UnitDefinitions::eCodeCollision, number, line, nameBegin);
        unit.note = note;
        // The expression, for the exact path to read as exactly as the
        // catalogue's words (a deque never moves what it holds).
        word.definition = nullptr;
        if (!word.hasOffset) {
            m_table.texts.push_back(Utf8ToWide(unit.definition));
            word.definition = m_table.texts.back().c_str();
        }
        const size_t index = m_table.units.size();
        m_table.codes[word.code] = index;
        for (size_t i = 0; i <= unit.symbols.size(); ++i) {
            const std::string& text = i == 0 ? unit.name : unit.symbols[i - 1];
            m_table.texts.push_back(Utf8ToWide(text));
            m_table.words[m_table.texts.back()] = index;
        }
        m_table.units.push_back(std::move(unit));
        return true;
    }

    static bool ReadOffset(const char* text, size_t length, double& offset) {
        bool negative = false;
        if (length > 0 && (text[0] == '-' || text[0] == '+')) {
            negative = text[0] == '-';
            ++text;
            --length;
        }
        if (length == 0 || (!(text[0] >= '0' && text[0] <= '9') && text[0] != '.'))
            return false;
        double value = 0.0;
        if (!ReadDecimal(text, text + length, value) || !isfinite(value))
            return false;
        offset = negative ? -value : value;
        return true;
    }

    // A name the grammar can read as a word, not yet defined in this table.
    UnitDefinitions::Problem CheckDuplicate(const std::string& word) const {
        const char first = word[0];
        if ((first >= '0' && first <= '9') || first == '+' || first == '-' || first == '.')
            return UnitDefinitions::eBadName;
        const std::wstring wide = Utf8ToWide(word);
        // The grammar reads no longer word.
        if (wide.size() > expression::kLongestWord)
            return UnitDefinitions::eBadName;
        if (m_table.words.count(wide) != 0)
            return UnitDefinitions::eDuplicate;
        return UnitDefinitions::eNoProblem;
    }

    // A word may be defined only when nothing reads it yet.
    UnitDefinitions::Problem CheckWord(const std::string& word) const {
        const UnitDefinitions::Problem problem = CheckDuplicate(word);
        if (problem != UnitDefinitions::eNoProblem)
            return problem;
        const std::wstring wide = Utf8ToWide(word);
        UnitExpression alone;
        expression::ParseUtf8(word.data(), word.size(), alone, nullptr,
                              UnitExpression::eDialectDefault, nullptr, &kNoWords);
        if (alone.GetProblem() != UnitExpression::eUnknownWord)
            return UnitDefinitions::eWordInUse;
        DefinedWord known;
        if (definitions::FindLevel(wide.data(), wide.size()) != nullptr ||
            (m_table.fallback != nullptr &&
             m_table.fallback->Find(wide.data(), wide.size(), known)))
            return UnitDefinitions::eWordInUse;
        return UnitDefinitions::eNoProblem;
    }

    Table& m_table;
    bool m_builtIn;
};

const char kBuiltInText[] =
#include "definitions/BuiltIn.inc"
    ;

}  // namespace

UnitDefinitions::UnitDefinitions() : m_table(nullptr) {}

UnitDefinitions::~UnitDefinitions() {
    delete m_table;
}

const UnitDefinitions& UnitDefinitions::BuiltIn() {
    // Read against the registry: built once, after the library has loaded.
    static const UnitDefinitions* const builtIn = [] {
        UnitDefinitions* made = new UnitDefinitions();
        made->m_table = new Table();
        Error error;
        Loader(*made->m_table, true, nullptr).Load(kBuiltInText, sizeof kBuiltInText - 1, error);
        return made;
    }();
    return *builtIn;
}

bool UnitDefinitions::Load(const char* text, size_t length, Error& error) {
    error = Error{eNoProblem, 0, 0, UnitExpression::eNoProblem};
    if (text == nullptr) {
        error.problem = eMalformedText;
        return false;
    }
    if (length > kMaxTextLength) {
        error.problem = eTooLong;
        return false;
    }
    if (!RegistryBuilt()) {
        error.problem = eNotLoaded;
        return false;
    }
    Table* staged = nullptr;
    try {
        staged = new Table();
        if (!Loader(*staged, false, BuiltIn().m_table).Load(text, length, error)) {
            delete staged;
            return false;
        }
        delete m_table;
        m_table = staged;
        return true;
    } catch (...) {
        // Only allocation throws here: without memory nothing is loaded. (No
        // named exception type is caught, so the Windows DLL exports no
        // standard type's typeinfo.)
        delete staged;
        error.problem = eTooLong;
        return false;
    }
}

const char* UnitDefinitions::DescribeProblem(Problem problem) {
    switch (problem) {
        case eNoProblem:
            return "no problem";
        case eMissingEquals:
            return "expected 'name = expression' (or a comment starting with '#')";
        case eBadName:
            return "a name or symbol must be a word that starts with neither a digit nor a sign";
        case eWordInUse:
            return "the library already reads this word (a catalogue word, an expression, a "
                   "built-in definition or a level): a definition never changes what a text "
                   "means";
        case eDuplicate:
            return "this name or symbol is defined twice";
        case eBadSymbols:
            return "expected symbols as '(a, b, ...)'";
        case eBadExpression:
            return "the definition's expression does not parse";
        case eBadOffset:
            return "the offset after '@' must be a finite decimal number";
        case eCodeCollision:
            return "this name's code is that of a name above it (codes are a hash of the "
                   "name); rename one of them";
        case eMalformedText:
            return "malformed text (not UTF-8, a control character, or no text)";
        case eTooLong:
            return "the definitions text is longer than 1 MiB";
        case eNotLoaded:
            return "the library has not finished loading";
    }
    return "unknown problem";
}

size_t UnitDefinitions::GetCount() const {
    return m_table == nullptr ? 0 : m_table->units.size();
}

int UnitDefinitions::GetCode(size_t i) const {
    return i < GetCount() ? m_table->units[i].word.code : 0;
}

bool UnitDefinitions::IsDefinedCode(int code) {
    const int group = (code >> 12) & 0xFF;
    return code >= 0 && code < 0x100000 && group >= kFirstGroup && group <= kLastGroup &&
           (code & 0xFFF) != 0;
}

namespace {

const Table::Unit* Find(const Table* table, int code) {
    if (!UnitDefinitions::IsDefinedCode(code) || table == nullptr)
        return nullptr;
    return table->ByCode(code);
}

}  // namespace

// The object's table, or the built-in one for an object never loaded.
#define TIVOLEN_TABLE (m_table != nullptr ? m_table : BuiltIn().m_table)

int UnitDefinitions::FindCode(const char* word) const {
    if (word == nullptr || !RegistryBuilt())
        return 0;
    const size_t length = strnlen(word, expression::kLongestWord * 4 + 1);
    std::wstring wide;
    size_t bad = 0;
    if (length > expression::kLongestWord * 4 || !DecodeUtf8(word, length, wide, bad))
        return 0;
    DefinedWord found;
    if (TIVOLEN_TABLE->Find(wide.data(), wide.size(), found))
        return found.kind == DefinedWord::kUnit ? found.code : 0;
    const expression::WordMatch match = expression::ResolveWord(wide.data(), wide.size());
    return match.kind == expression::WordMatch::kUnit ? match.unit : 0;
}

const char* UnitDefinitions::GetName(int code) const {
    const Table::Unit* unit = Find(TIVOLEN_TABLE, code);
    return unit == nullptr ? nullptr : unit->name.c_str();
}

const char* UnitDefinitions::GetSymbol(int code) const {
    const Table::Unit* unit = Find(TIVOLEN_TABLE, code);
    if (unit == nullptr)
        return nullptr;
    return unit->symbols.empty() ? unit->name.c_str() : unit->symbols[0].c_str();
}

const char* UnitDefinitions::GetDefinition(int code) const {
    const Table::Unit* unit = Find(TIVOLEN_TABLE, code);
    return unit == nullptr ? nullptr : unit->definition.c_str();
}

const char* UnitDefinitions::GetNote(int code) const {
    const Table::Unit* unit = Find(TIVOLEN_TABLE, code);
    return unit == nullptr ? nullptr : unit->note.c_str();
}

UnitExpression UnitDefinitions::FromCode(int code) const {
    if (!IsDefinedCode(code))
        return UnitExpression::FromUnit(code);
    UnitExpression out;
    const Table::Unit* unit = RegistryBuilt() ? Find(TIVOLEN_TABLE, code) : nullptr;
    if (unit == nullptr || !Accept(unit->word, out))
        ExpressionAccess::Refuse(
            out, RegistryBuilt() ? UnitExpression::eUnknownWord : UnitExpression::eNotLoaded, 0, 0);
    return out;
}

UnitExpression UnitDefinitions::Parse(const char* text, size_t length, int& code) const {
    if (!RegistryBuilt()) {
        UnitExpression refused;
        ExpressionAccess::Refuse(refused, UnitExpression::eNotLoaded, 0, 0);
        code = 0;
        return refused;
    }
    return ParseWith(*TIVOLEN_TABLE, text, length, code);
}

ErrorCode UnitDefinitions::Convert(double value, int from, double& result, int to) const {
    if (!IsDefinedCode(from) && !IsDefinedCode(to))
        return UnitsConverter::Convert(value, from, result, to);
    const UnitExpression source = FromCode(from);
    const UnitExpression target = FromCode(to);
    if (!source.IsValid() || !target.IsValid()) {
        result = 0.0;
        return RegistryBuilt() ? eIncompatibleUnits : eNotInitialized;
    }
    return UnitExpression::Convert(value, source, result, target);
}

namespace {

ErrorCode SiStep(const UnitExpression& unit, double value, double& out, bool toSi) {
    if (!unit.IsValid()) {
        out = 0.0;
        return unit.GetProblem() == UnitExpression::eNotLoaded ? eNotInitialized
                                                               : eIncompatibleUnits;
    }
    const double offset = unit.HasOffset() ? unit.GetOffset() : 0.0;
    // The steps of every conversion: times the factor, plus the offset; and back.
    out = toSi ? value * unit.GetFactor() + offset : (value - offset) / unit.GetFactor();
    return eOk;
}

}  // namespace

ErrorCode UnitDefinitions::ToSi(double value, int unit, double& si) const {
    if (!IsDefinedCode(unit))
        return UnitsHost::ToSi(value, unit, si);
    return SiStep(FromCode(unit), value, si, true);
}

ErrorCode UnitDefinitions::FromSi(double si, int unit, double& value) const {
    if (!IsDefinedCode(unit))
        return UnitsHost::FromSi(si, unit, value);
    return SiStep(FromCode(unit), si, value, false);
}

#undef TIVOLEN_TABLE

struct DefinitionsAccess {
    static const DefinedWords* BuiltInTable() { return UnitDefinitions::BuiltIn().m_table; }
};

namespace expression {

namespace {

// The built-in definitions as a parse asks them: loaded when a parse first
// meets a word the word service does not know, so that a text of catalogue
// words alone ("12 ft m") never reads the definitions' text.
struct BuiltInOnDemand final : DefinedWords {
    bool Find(const wchar_t* word, size_t length, DefinedWord& out) const override {
        return DefinitionsAccess::BuiltInTable()->Find(word, length, out);
    }
};

}  // namespace

const DefinedWords* BuiltInDefinedWords() {
    if (!RegistryBuilt())
        return nullptr;
    static const BuiltInOnDemand onDemand;
    return &onDemand;
}

}  // namespace expression
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
