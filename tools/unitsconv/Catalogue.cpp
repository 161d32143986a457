#include "Catalogue.h"

#include <limits.h>

#include <algorithm>
#include <set>
#include <tuple>

#include <tivolen/units/Units.h>

#include "Quote.h"
#include "Utf8.h"

namespace unitsconv {

namespace {

using namespace tivolen::platform::core::units;

// Every global name is ASCII; anything else cannot match, so it is refused
// here rather than decoded.
bool WidenAscii(std::string_view text, std::wstring& out) {
    out.clear();
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte == 0 || byte >= 0x80)
            return false;
        out += static_cast<wchar_t>(byte);
    }
    return true;
}

enum class CodeText { kNotACode, kCode, kTooLarge };

// Decimal digits, or 0x and hexadecimal digits.
CodeText ParseCode(std::string_view text, int& code) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return CodeText::kNotACode;
    long long value = 0;
    bool tooLarge = false;
    for (char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return CodeText::kNotACode;
        if (!tooLarge) {
            value = value * base + digit;
            tooLarge = value > INT_MAX;
        }
    }
    if (tooLarge)
        return CodeText::kTooLarge;
    code = static_cast<int>(value);
    return CodeText::kCode;
}

// Optimal string alignment distance (edits and swaps of neighbours), or
// limit + 1 once it is sure to exceed the limit.
size_t Distance(std::string_view a, std::string_view b, size_t limit) {
    const size_t n = a.size();
    const size_t m = b.size();
    if ((n > m ? n - m : m - n) > limit)
        return limit + 1;
    std::vector<size_t> before(m + 1), previous(m + 1), current(m + 1);
    for (size_t j = 0; j <= m; ++j)
        previous[j] = j;
    for (size_t i = 1; i <= n; ++i) {
        current[0] = i;
        size_t best = current[0];
        for (size_t j = 1; j <= m; ++j) {
            const size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            size_t d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d = std::min(d, before[j - 2] + 1);
            current[j] = d;
            best = std::min(best, d);
        }
        if (best > limit)
            return limit + 1;
        before.swap(previous);
        previous.swap(current);
    }
    return std::min(previous[m], limit + 1);
}

bool Exists(int code) {
    return UnitsConfig::GetInstance()->GetGlobalName(code) != nullptr;
}

bool Accepts(int accept, Kind kind) {
    return (accept & (kind == Kind::kGroup ? kAcceptGroups : kAcceptUnits)) != 0;
}

}  // namespace

// ---------------------------------------------------------------------------

const CatalogueModel& Catalogue::Model() const {
    if (m_model == nullptr)
        m_model.reset(new CatalogueModel());
    return *m_model;
}

const std::vector<Catalogue::Name>& Catalogue::Names() const {
    if (!m_names.empty())
        return m_names;
    for (const GroupInfo& group : Model().Groups())
        m_names.push_back({LowerAscii(group.name), group.name, Kind::kGroup, group.code});
    for (const UnitInfo& unit : Model().Units()) {
        m_names.push_back({LowerAscii(unit.name), unit.name, Kind::kUnit, unit.code});
        for (const std::string& alias : unit.aliases)
            m_names.push_back({LowerAscii(alias), alias, Kind::kUnit, unit.code});
        for (const SymbolInfo& symbol : unit.symbols)
            m_names.push_back({LowerAscii(symbol.name), symbol.name, Kind::kSymbol, symbol.code});
    }
    return m_names;
}

std::string Catalogue::NameOf(int code) {
    return tivolen::tools::Utf8(UnitsConfig::GetInstance()->GetGlobalName(code));
}

void Catalogue::Classify(Resolution& result, Kind kind, int code, int accept,
                         std::string_view shown) const {
    result.kind = kind;
    result.code = code;
    result.type = kind == Kind::kGroup ? 0 : TypeCodeOf(code);
    result.group = GroupCodeOf(code);
    // The library names exactly the groups, units and symbols it has.
    if (!Exists(kind == Kind::kGroup ? result.group : result.type)) {
        result.problem = "no group, unit or symbol has the code " + Hex(code);
        return;
    }
    if (Accepts(accept, kind)) {
        result.found = true;
        return;
    }
    if (kind == Kind::kGroup)
        result.problem = std::string(shown) +
                         " is a group, not a unit (its units: unitsconv units " +
                         NameOf(result.group) + ")";
    else
        result.problem = std::string(shown) + " is a unit of the group " +
                         (Exists(result.group) ? NameOf(result.group) : "?") + ", not a group";
}

Resolution Catalogue::Resolve(std::string_view text, int accept) const {
    Resolution result;
    int code = 0;
    switch (ParseCode(text, code)) {
        case CodeText::kCode:
            if (UnitsUtilities::IsUnitSymbol(code))
                Classify(result, Kind::kSymbol, code, accept, Hex(code));
            else if (IsTypeCode(code) && Exists(code))
                Classify(result, Kind::kUnit, code, accept, Hex(code));
            else if (IsGroupCode(code) && Exists(code))
                Classify(result, Kind::kGroup, code, accept, Hex(code));
            else
                result.problem = "no group, unit or symbol has the code " + Hex(code);
            return result;
        case CodeText::kTooLarge:
            result.problem = "no group, unit or symbol has the code " + Quote(text);
            return result;
        case CodeText::kNotACode:
            break;
    }

    std::wstring wide;
    if (!text.empty() && WidenAscii(text, wide)) {
        const UnitsGlobalNames& names = UnitsConfig::GetInstance()->GetGlobalNames();
        const int unit = names.unit(wide.c_str());
        const int symbol = names.symbol(wide.c_str());
        const int group = names.group(wide.c_str());
        const std::string shown = Quote(text);
        // A group name is what `units` expects first; elsewhere units come first.
        if (accept == kAcceptGroups && group != 0)
            Classify(result, Kind::kGroup, group, accept, shown);
        else if (unit != 0)
            Classify(result, Kind::kUnit, unit, accept, shown);
        else if (symbol != 0)
            Classify(result, Kind::kSymbol, symbol, accept, shown);
        else if (group != 0)
            Classify(result, Kind::kGroup, group, accept, shown);
        if (unit != 0 || symbol != 0 || group != 0) {
            result.matched = std::string(text);
            return result;
        }
    }

    Fold(result, text, accept);
    if (!result.found && result.problem.empty() && result.ambiguous.empty())
        Suggest(result, text, accept);
    return result;
}

// Matching with case ignored is the library's own (UnitsHost::Resolve), so the
// tool and every host agree on what a name means.
void Catalogue::Fold(Resolution& result, std::string_view text, int accept) const {
    std::wstring wide;
    if (text.empty() || !WidenAscii(text, wide))
        return;
    const int ignoreCase = UnitsHost::kResolveIgnoreCase;
    const int withGroups = ignoreCase | UnitsHost::kResolveGroups;
    int code = 0;
    size_t count = 0;
    ErrorCode answer =
        UnitsHost::Resolve(wide.c_str(), (accept & kAcceptGroups) != 0 ? withGroups : ignoreCase,
                           code, nullptr, 0, count);
    // A group name where only units are taken is worth naming as such.
    if (answer == eFailed && (accept & kAcceptGroups) == 0)
        answer = UnitsHost::Resolve(wide.c_str(), withGroups, code, nullptr, 0, count);
    if (answer == eOk) {
        const Kind kind = IsGroupCode(code)     ? Kind::kGroup
                          : HasSymbolBits(code) ? Kind::kSymbol
                                                : Kind::kUnit;
        const std::string matched = NameOf(code);
        Classify(result, kind, code, accept, Quote(matched));
        result.folded = true;
        result.matched = matched;
        return;
    }
    if (answer != eAmbiguous)
        return;
    std::vector<int> candidates(count);
    UnitsHost::Resolve(wide.c_str(), (accept & kAcceptGroups) != 0 ? withGroups : ignoreCase, code,
                       candidates.data(), candidates.size(), count);
    for (int candidate : candidates) {
        const std::string name = NameOf(candidate);
        if (std::find(result.ambiguous.begin(), result.ambiguous.end(), name) ==
            result.ambiguous.end())
            result.ambiguous.push_back(name);
    }
}

void Catalogue::Suggest(Resolution& result, std::string_view text, int accept) const {
    const size_t kLongest = 64;
    if (text.empty() || text.size() > kLongest)
        return;
    // One slip in a short name, more in a longer one.
    const size_t limit = 1 + text.size() / 5;
    const std::string lower = LowerAscii(text);
    typedef std::tuple<size_t, size_t, size_t, std::string> Ranked;
    std::vector<Ranked> ranked;
    for (const Name& name : Names()) {
        if (!Accepts(accept, name.kind))
            continue;
        const size_t folded = Distance(lower, name.lower, limit);
        if (folded > limit)
            continue;
        const size_t exact = Distance(text, name.text, kLongest);
        // Of equally close names, one that starts as the text does reads best.
        size_t prefix = 0;
        while (prefix < lower.size() && prefix < name.lower.size() &&
               lower[prefix] == name.lower[prefix])
            ++prefix;
        ranked.emplace_back(folded, exact, kLongest - prefix, name.text);
    }
    std::sort(ranked.begin(), ranked.end());
    for (const Ranked& entry : ranked) {
        const std::string& name = std::get<3>(entry);
        if (std::find(result.suggestions.begin(), result.suggestions.end(), name) !=
            result.suggestions.end())
            continue;
        result.suggestions.push_back(name);
        if (result.suggestions.size() == 5)
            break;
    }
}

std::vector<SearchHit> Catalogue::Search(std::string_view text) const {
    std::vector<SearchHit> hits;
    const std::string lower = LowerAscii(text);
    auto contains = [&lower](const std::string& name) {
        return LowerAscii(name).find(lower) != std::string::npos;
    };
    for (const UnitInfo& unit : Model().Units()) {
        SearchHit hit{&unit, {}};
        auto note = [&hit](const std::string& name) {
            if (std::find(hit.matches.begin(), hit.matches.end(), name) == hit.matches.end())
                hit.matches.push_back(name);
        };
        if (contains(unit.name))
            note(unit.name);
        for (const std::string& alias : unit.aliases) {
            if (contains(alias))
                note(alias);
        }
        // A symbol is found by its name or by how it is written (°F, ㎏).
        for (const SymbolInfo& symbol : unit.symbols) {
            if (contains(symbol.name))
                note(symbol.name);
            else if (contains(symbol.text))
                note(symbol.text);
        }
        if (!hit.matches.empty())
            hits.push_back(hit);
    }
    return hits;
}

}  // namespace unitsconv
