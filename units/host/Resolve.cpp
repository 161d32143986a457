// What a person typed, resolved to a code: exact names first, then, when the
// host asks, a match that ignores ASCII case if it names one unit only.
#include <wchar.h>

#include <algorithm>
#include <vector>

#include <tivolen/units/UnitExpression.h>
#include <tivolen/units/UnitsConfig.h>
#include <tivolen/units/UnitsHost.h>

#include "catalogue/Rows.h"
#include "names/NameLimits.h"
#include "names/NameTables.h"
#include "registry/RegistryTables.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace {

wchar_t FoldAscii(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

bool SameIgnoringCase(const wchar_t* a, const wchar_t* b) {
    for (; *a != L'\0' && *b != L'\0'; ++a, ++b) {
        if (FoldAscii(*a) != FoldAscii(*b))
            return false;
    }
    return *a == *b;
}

// The codes of every name equal to the text when case is ignored, in
// catalogue order (a unit's name, its alias, its symbols), and the number of
// distinct units (or groups) they belong to.
struct Folded {
    std::vector<int> codes;
    int firstTarget = 0;
    bool severalTargets = false;

    void Add(int code, int target) {
        codes.push_back(code);
        if (firstTarget == 0)
            firstTarget = target;
        else if (target != firstTarget)
            severalTargets = true;
    }
};

// Orders spellings as if ASCII letters were all lower case.
bool FoldedLess(const wchar_t* a, const wchar_t* b) {
    for (;; ++a, ++b) {
        const wchar_t x = FoldAscii(*a);
        const wchar_t y = FoldAscii(*b);
        if (x != y || x == L'\0')
            return static_cast<unsigned long>(x) < static_cast<unsigned long>(y);
    }
}

struct FoldedName {
    const wchar_t* name;
    int code;    // the unit's type code, or the symbol's code
    int target;  // the unit's type code
};

// Every unit name, alias and symbol, in catalogue order (a unit's name, its
// alias, its symbols) among equal spellings, sorted by spelling with case
// ignored: built on first use, then only read.
const std::vector<FoldedName>& FoldedUnitNames() {
    static const std::vector<FoldedName> index = [] {
        std::vector<FoldedName> names;
        for (int g = 1; g <= catalogue::kGroupCount; ++g) {
            const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
            for (size_t i = 0; i < rows.count; ++i) {
                const catalogue::UnitRow& row = rows.rows[i];
                names.push_back({row.name, row.code, row.code});
                if (row.alias != nullptr)
                    names.push_back({row.alias, row.code, row.code});
                // Symbol 1 spelt as the name adds nothing to the name.
                for (size_t k = row.first.identifier != nullptr ? 1 : 2; k <= row.SymbolCount();
                     ++k)
                    names.push_back(
                        {row.Symbol(k), MakeSymbolCode(row.code, static_cast<int>(k)), row.code});
            }
        }
        std::stable_sort(names.begin(), names.end(), [](const FoldedName& x, const FoldedName& y) {
            return FoldedLess(x.name, y.name);
        });
        return names;
    }();
    return index;
}

void FoldUnits(const wchar_t* text, Folded& folded) {
    const std::vector<FoldedName>& names = FoldedUnitNames();
    auto at = std::lower_bound(
        names.begin(), names.end(), text,
        [](const FoldedName& x, const wchar_t* t) { return FoldedLess(x.name, t); });
    for (; at != names.end() && SameIgnoringCase(at->name, text); ++at)
        folded.Add(at->code, at->target);
}

void FoldGroups(const wchar_t* text, Folded& folded) {
    for (const names::GroupNameRecord* r = names::kGroupNames; r->name != nullptr; ++r) {
        if (SameIgnoringCase(r->name, text))
            folded.Add(r->code, r->code);
    }
}

// The answer for one code; the unit's own name is preferred over its symbols.
int Preferred(const Folded& folded) {
    for (int code : folded.codes) {
        if (!HasSymbolBits(code))
            return code;
    }
    return folded.codes.front();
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

// The catalogue units a unit expression equals exactly; a whole text that
// is one word several units share (a display text such as "㏋") gives those
// units, and `ambiguous` is set.
std::vector<int> ExpressionMatches(const wchar_t* text, bool& ambiguous) {
    const UnitExpression expression = UnitExpression::Parse(text);
    ambiguous = expression.GetProblem() == UnitExpression::eAmbiguousWord &&
                expression.GetErrorOffset() == 0 && expression.GetErrorLength() == wcslen(text);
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
    const size_t longest = names::LongestName();
    if (text == nullptr || text[0] == L'\0' || wcsnlen(text, longest + 1) > longest)
        return eFailed;
    if (!RegistryBuilt())
        return eNotInitialized;

    const UnitsGlobalNames& names = UnitsConfig::GetInstance()->GetGlobalNames();
    int exact = names.unit(text);
    if (exact == 0)
        exact = names.symbol(text);
    if (exact == 0 && (options & kResolveGroups) != 0)
        exact = names.group(text);
    if (exact != 0)
        return Answer(std::vector<int>(), exact, code, candidates, capacity, count);

    try {
        if ((options & kResolveIgnoreCase) != 0) {
            Folded folded;
            FoldUnits(text, folded);
            if ((options & kResolveGroups) != 0)
                FoldGroups(text, folded);
            if (!folded.codes.empty())
                return Answer(folded.codes, folded.severalTargets ? 0 : Preferred(folded), code,
                              candidates, capacity, count);
        }
        if ((options & kResolveExpressions) != 0) {
            // Equal units of one group are one answer (kN/m^2 is Kilopascal as
            // much as KilonewtonPerSquareMeter): the first in code order.
            bool ambiguous = false;
            const std::vector<int> units = ExpressionMatches(text, ambiguous);
            if (ambiguous)
                return Answer(units, 0, code, candidates, capacity, count);
            bool oneGroup = true;
            for (int unit : units)
                oneGroup = oneGroup && GroupCodeOf(unit) == GroupCodeOf(units.front());
            if (!units.empty())
                return Answer(units, oneGroup ? units.front() : 0, code, candidates, capacity,
                              count);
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
