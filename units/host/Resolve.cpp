// What a person typed, resolved to a code in the one resolution order that
// words/Words.h writes down: exact words, then expressions, then the case rule.
#include <wchar.h>

#include <algorithm>
#include <string>
#include <vector>

#include <tivolen/units/UnitExpression.h>
#include <tivolen/units/UnitsConfig.h>
#include <tivolen/units/UnitsHost.h>

#include "catalogue/Rows.h"
#include "expression/Parser.h"
#include "expression/Readings.h"
#include "names/NameTables.h"
#include "registry/RegistryTables.h"
#include "words/Words.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace {

using words::WordMatch;

wchar_t FoldAscii(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

bool FoldedEqual(const wchar_t* a, const wchar_t* b) {
    for (; *a != L'\0' && *b != L'\0'; ++a, ++b) {
        if (FoldAscii(*a) != FoldAscii(*b))
            return false;
    }
    return *a == *b;
}

// A word decided as ambiguous is refused with its candidates, however few.
ErrorCode Refused(const WordMatch& word, int* candidates, size_t capacity, size_t& count) {
    count = word.candidateCount;
    if (candidates != nullptr && capacity >= count) {
        for (size_t i = 0; i < count; ++i)
            candidates[i] = word.candidates[i];
    }
    return eAmbiguous;
}

// The candidates' answer: `one` when it is set (or the only code), else all
// of them.
ErrorCode Answer(const std::vector<int>& codes, int one, int& code, int* candidates,
                 size_t capacity, size_t& count) {
    if (codes.size() == 1 || one != 0) {
        code = one != 0 ? one : codes.front();
        count = 1;
        if (candidates != nullptr && capacity >= 1)
            candidates[0] = code;
        return eOk;
    }
    count = codes.size();
    if (candidates != nullptr && capacity >= count) {
        for (size_t i = 0; i < count; ++i)
            candidates[i] = codes[i];
    }
    return eAmbiguous;
}

// The unit an expression names, as tvu_parse_unit says (`one`, 0 for none),
// and the catalogue units it equals exactly; a whole text that is one word
// several units share (a display text such as "㏋") gives those units, and
// `ambiguous` is set. A text the parser reads as one catalogue word
// ("quart", "RADIAN" by the case rule) names that word's unit alone, and a
// prefixed word the one of its base unit's quantity ("kJ" is energy, as "J"
// is, never the equal KilonewtonMeter_Torque).
//
// A text read two ways ("W/m·K") gives the units its two readings name, and
// `twoWays` is set.
std::vector<int> ExpressionMatches(const wchar_t* text, int& one, bool& ambiguous, bool& twoWays) {
    const UnitExpression expression = UnitExpression::Parse(text);
    std::wstring part, first, second;
    const UnitExpression::Problem problem = expression.GetProblem();
    // (The text is copied only for a refusal that has readings.)
    twoWays = (problem == UnitExpression::eAmbiguousProduct ||
               problem == UnitExpression::eAmbiguousNumbers) &&
              expression::ReadingsOf(expression, std::wstring(text), part, first, second);
    if (twoWays) {
        std::vector<int> named;
        for (const std::wstring* reading : {&first, &second}) {
            const int unit = UnitExpression::Parse(reading->c_str()).GetCatalogueUnit();
            if (unit != 0 && std::find(named.begin(), named.end(), unit) == named.end())
                named.push_back(unit);
        }
        std::sort(named.begin(), named.end());
        one = 0;
        return named;
    }
    ambiguous = expression.GetProblem() == UnitExpression::eAmbiguousWord &&
                expression.GetErrorOffset() == 0 && expression.GetErrorLength() == wcslen(text);
    one = ambiguous ? 0 : expression.GetCatalogueUnit();
    std::vector<int> units(ambiguous ? expression.GetCandidates(nullptr)
                                     : expression.GetMatches(nullptr));
    if (ambiguous)
        expression.GetCandidates(units.data());
    else
        expression.GetMatches(units.data());
    return units;
}

}  // namespace

ErrorCode UnitsHost::Resolve(const wchar_t* text, int options, int& code, int* candidates,
                             size_t capacity, size_t& count) {
    count = 0;
    if (text == nullptr || text[0] == L'\0')
        return eFailed;
    // Only a word is bounded by the longest word; an expression may be as
    // long as the parser reads.
    const size_t length = wcsnlen(text, expression::kMaxTextLength + 1);
    if (length > expression::kMaxTextLength)
        return eFailed;
    if (!RegistryBuilt())
        return eNotInitialized;

    try {
        // 1. Exact words, in the word service's order. A catalogue word
        // answers its own code (a symbol its symbol code).
        const WordMatch word = words::ResolveWord(text, length);
        if (word.kind == WordMatch::kAmbiguous)
            return Refused(word, candidates, capacity, count);
        if (word.kind == WordMatch::kUnit)
            return Answer(std::vector<int>(), word.code, code, candidates, capacity, count);
        if ((options & kResolveGroups) != 0) {
            const int group = UnitsConfig::GetInstance()->GetGlobalNames().group(text);
            if (group != 0)
                return Answer(std::vector<int>(), group, code, candidates, capacity, count);
        }
        // 2. Expressions, which a composed word ("kJ", "MMBtu") is read as
        // too; the parser applies the case rule to a text of one word.
        if ((options & kResolveExpressions) != 0 || word.kind == WordMatch::kComposed) {
            // The unit the parser names; equal units of several groups, with
            // none named, are the candidates (N*m: energy or torque).
            bool ambiguous = false, twoWays = false;
            int one = 0;
            const std::vector<int> units = ExpressionMatches(text, one, ambiguous, twoWays);
            if (twoWays) {
                const WordMatch readings = {
                    WordMatch::kAmbiguous, 0, units.data(), units.size(), nullptr, 0, nullptr, 0};
                return Refused(readings, candidates, capacity, count);
            }
            if (one != 0 || !units.empty())
                return Answer(units, one, code, candidates, capacity, count);
            if (word.kind == WordMatch::kComposed)
                return eFailed;
        }
        // 3. The case rule: names, never symbols of one to three characters.
        if ((options & kResolveIgnoreCase) != 0) {
            const WordMatch folded = words::ResolveFolded(text, length);
            if (folded.kind == WordMatch::kUnit)
                return Answer(std::vector<int>(), folded.code, code, candidates, capacity, count);
            if (folded.kind == WordMatch::kAmbiguous)
                return Refused(folded, candidates, capacity, count);
            if ((options & kResolveGroups) != 0) {
                for (const names::GroupNameRecord* r = names::kGroupNames; r->Name() != nullptr;
                     ++r) {
                    if (wcslen(r->Name()) == length && FoldedEqual(r->Name(), text))
                        return Answer(std::vector<int>(), r->code, code, candidates, capacity,
                                      count);
                }
            }
        }
        return eFailed;
    } catch (...) {
        // Only the lists allocate; without memory there is no answer.
        count = 0;
        return eFailed;
    }
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
