// The word service's public face: suggestions, search, resolution for an
// expected quantity and the reasons of words, over words/Words.h.
#include <tivolen/units/UnitWords.h>

#include <wchar.h>

#include <algorithm>
#include <vector>

#include <tivolen/units/UnitsHost.h>

#include "catalogue/Rows.h"
#include "words/Words.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace {

// Accepts a code that has nothing set outside the group field and whose number lies within the
// catalogue. Zero is refused here, although ResolveFor takes it to mean that no quantity is
// expected.
bool IsGroup(int code) {
    return code != 0 && (code & ~kGroupMask) == 0 && GroupNumberOf(code) <= catalogue::kGroupCount;
}

// Stops one past the longest word, so an overlong text is never scanned to its end yet still
// measures longer than the limit, which GetWordNote tests for. Null counts as empty.
size_t Length(const wchar_t* text) {
    return text == nullptr ? 0 : wcsnlen(text, words::kLongestWord + 1);
}

}  // namespace

size_t UnitWords::Suggest(const wchar_t* text, int* codes, size_t capacity, bool groups) {
    int found[kMaxSuggestions];
    const int kinds = words::kUnitWord | (groups ? words::kGroupWord : 0);
    const size_t count = words::Suggest(text, Length(text), kinds, nullptr, found, kMaxSuggestions);
    // Copies as many as fit, while the return value stays the full count; with 8 found and room
    // for 5, the first 5 are written and 8 is returned.
    for (size_t i = 0; codes != nullptr && i < count && i < capacity; ++i)
        codes[i] = found[i];
    return count;
}

size_t UnitWords::Search(const wchar_t* text, int* codes, size_t capacity) {
    return words::Search(text, Length(text), codes, capacity);
}

size_t UnitWords::GetSearchMatches(const wchar_t* text, int unit, const wchar_t** found,
                                   size_t capacity) {
    try {
        return words::SearchMatches(text, Length(text), unit, found, capacity);
    } catch (...) {
        return 0;
    }
}

// Resolves the text without regard to the group, then lets the expected group choose among the
// answers. N*m may be energy or torque, and expecting torque leaves one fitting unit, hence eOk.
// When several fit, only those are listed and code is left alone.
ErrorCode UnitWords::ResolveFor(const wchar_t* text, int options, int expectedGroup, int& code,
                                int* candidates, size_t capacity, size_t& count) {
    count = 0;
    if (expectedGroup != 0 && !IsGroup(expectedGroup))
        return eFailed;
    if (expectedGroup == 0)
        return UnitsHost::Resolve(text, options, code, candidates, capacity, count);
    try {
        // Every candidate, to choose among them.
        int found = 0;
        size_t total = 0;
        // This call has no room for candidates and serves to learn their number; the second one,
        // with an array of that size, fetches them.
        ErrorCode answer = UnitsHost::Resolve(text, options, found, nullptr, 0, total);
        std::vector<int> all;
        if (answer == eOk) {
            all.push_back(found);
        } else if (answer == eAmbiguous) {
            all.resize(total);
            answer = UnitsHost::Resolve(text, options, found, all.data(), all.size(), total);
            if (answer != eAmbiguous)
                return answer;
            // A text read two ways whose readings name no unit: nothing to
            // choose among, and still two readings.
            if (all.empty())
                return eAmbiguous;
        } else {
            return answer;
        }
        std::vector<int> fitting;
        for (int unit : all) {
            if (GroupCodeOf(unit) == expectedGroup)
                fitting.push_back(unit);
        }
        const std::vector<int>& listed = fitting.empty() ? all : fitting;
        count = listed.size();
        if (candidates != nullptr && capacity >= count)
            std::copy(listed.begin(), listed.end(), candidates);
        // Nothing fits, so the caller gets every candidate and, in code, the group of the first
        // one rather than a unit.
        if (fitting.empty()) {
            code = GroupCodeOf(all.front());
            return eOtherGroup;
        }
        if (fitting.size() > 1)
            return eAmbiguous;
        code = fitting.front();
        return eOk;
    } catch (...) {
        count = 0;
        return eFailed;
    }
}

const char* UnitWords::GetWordNote(const wchar_t* text) {
    const size_t length = Length(text);
    if (length == 0 || length > words::kLongestWord)
        return nullptr;
    const words::WordMatch word = words::ResolveWord(text, length);
    return word.note;
}

const char* UnitWords::GetSymbolNote(int symbol) {
    try {
        return words::DisplayTextNote(symbol);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
