/*
 * Turns a text a person typed into a group, unit or symbol code, and lists the units whose words
 * match a search. Resolve first reads the text as a hexadecimal code and only then as a word,
 * which it widens because the library takes wide strings. Codes it finds go through Classify,
 * which checks them against what the caller accepts and words the refusal. Resolve asks the
 * library directly and leaves the catalogue model unbuilt; Search needs the model to turn codes
 * into units.
 */
#include "Catalogue.h"

#include <limits.h>

#include <algorithm>

#include <tivolen/units/Units.h>

#include "Quote.h"
#include "Utf8.h"

namespace unitsconv {

namespace {

using namespace tivolen::platform::core::units;

// The text as wide code units (a surrogate pair where wchar_t has 16 bits);
// false for malformed UTF-8 or a NUL, which no word holds.
bool Widen(std::string_view text, std::wstring& out) {
    // On failure `out` may hold the characters before the bad one, so callers use it only after
    // true.
    out.clear();
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t at = 0; at < text.size();) {
        unsigned long point = 0;
        const size_t length = tivolen::tools::DecodeUtf8(bytes + at, text.size() - at, point);
        // A zero length would also keep the loop from ever advancing. A NUL has to be refused
        // because the words go to the library through c_str(), which would end at it.
        if (length == 0 || point == 0)
            return false;
        if (sizeof(wchar_t) == 2 && point >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600: its upper bits, 0x3D, give 0xD83D and its low ten
            // bits, 0x200, give 0xDE00.
            out += static_cast<wchar_t>(0xD800 + ((point - 0x10000) >> 10));
            out += static_cast<wchar_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            out += static_cast<wchar_t>(point);
        }
        at += length;
    }
    return true;
}

// kTooLarge is kept apart from kNotACode so that Resolve reports a missing code instead of trying
// the text as a word.
enum class CodeText { kNotACode, kCode, kTooLarge };

// Only 0x and hexadecimal digits ask for a code: a text of decimal digits is
// a number, as it is in every expression.
CodeText ParseCode(std::string_view text, int& code) {
    // The size test makes a bare "0x" a word, not a code without digits.
    if (text.size() <= 2 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        return CodeText::kNotACode;
    text.remove_prefix(2);
    long long value = 0;
    bool tooLarge = false;
    for (char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return CodeText::kNotACode;
        // Once the value is too large it stops growing, which keeps `value` from overflowing, but
        // the loop still checks the remaining characters: a long text with a non-digit at its end
        // is a word, not a code that is too large.
        if (!tooLarge) {
            value = value * 16 + digit;
            // 0x7FFFFFFF is the last code that fits; 0x80000000 is too large.
            tooLarge = value > INT_MAX;
        }
    }
    if (tooLarge)
        return CodeText::kTooLarge;
    // `code` is written only here, so it keeps the caller's value for the other two answers.
    code = static_cast<int>(value);
    return CodeText::kCode;
}

Kind KindOf(int code) {
    // The group test comes first, so a code that passes it is a group whatever its symbol bits
    // say.
    return IsGroupCode(code) ? Kind::kGroup : HasSymbolBits(code) ? Kind::kSymbol : Kind::kUnit;
}

bool Exists(int code) {
    // A code exists when the library has a global name for it; NameOf gives an empty string for
    // the others.
    return UnitsConfig::GetInstance()->GetGlobalName(code) != nullptr;
}

bool Accepts(int accept, Kind kind) {
    // Symbols go with units: kAcceptUnits lets both through, and only kGroup needs kAcceptGroups.
    return (accept & (kind == Kind::kGroup ? kAcceptGroups : kAcceptUnits)) != 0;
}

}  // namespace

// ---------------------------------------------------------------------------

const CatalogueModel& Catalogue::Model() const {
    // The member is mutable so that const look-ups can build it. It is built once and not
    // replaced, so references to it hold while the Catalogue lives.
    if (m_model == nullptr)
        m_model.reset(new CatalogueModel());
    return *m_model;
}

std::string Catalogue::NameOf(int code) {
    return tivolen::tools::Utf8(UnitsConfig::GetInstance()->GetGlobalName(code));
}

// Sets the codes before any check, so a refused result still tells what was named. `found` turns
// true only when the code exists and its kind is accepted; otherwise `problem` says why. `shown`
// is the name as the message should print it.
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

// Ends in one of five ways: found, a `problem`, a list of `ambiguous` names, `suggestions`, or
// nothing set at all, which means a plain unknown name.
Resolution Catalogue::Resolve(std::string_view text, int accept) const {
    Resolution result;
    int code = 0;
    switch (ParseCode(text, code)) {
        case CodeText::kCode:
            // A symbol needs no existence test here because Classify tests its unit type.
            if (UnitsUtilities::IsUnitSymbol(code))
                Classify(result, Kind::kSymbol, code, accept, Hex(code));
            else if (IsTypeCode(code) && Exists(code))
                Classify(result, Kind::kUnit, code, accept, Hex(code));
            else if (IsGroupCode(code) && Exists(code))
                Classify(result, Kind::kGroup, code, accept, Hex(code));
            else
                result.problem = "no group, unit or symbol has the code " + Hex(code);
            // A text with the form of a code is final: it is not tried as a word afterwards.
            return result;
        case CodeText::kTooLarge:
            // The value did not fit an int, so the message quotes the typed text instead of using
            // Hex.
            result.problem = "no group, unit or symbol has the code " + Quote(text);
            return result;
        case CodeText::kNotACode:
            break;
    }
    std::wstring wide;
    // Empty or malformed text returns with no problem and no suggestions.
    if (text.empty() || !Widen(text, wide))
        return result;
    const std::string shown = Quote(text);
    // A group name is what `units` expects first; elsewhere units come first.
    if (accept == kAcceptGroups) {
        // Zero means no such group, and the text goes on to the general order below. With
        // kAcceptAll this step is skipped.
        const int group = UnitsConfig::GetInstance()->GetGlobalNames().group(wide.c_str());
        if (group != 0) {
            Classify(result, Kind::kGroup, group, accept, shown);
            result.matched = std::string(text);
            return result;
        }
    }
    // The library's one resolution order, the expressions aside (the
    // operand reads those): exact words, then the case rule.
    const int groups = (accept & kAcceptGroups) != 0 ? UnitsHost::kResolveGroups : 0;
    const int ignoreCase = UnitsHost::kResolveIgnoreCase;
    size_t count = 0;
    bool folded = false;
    // A null buffer of size 0 asks only for the answer and the number of candidates.
    ErrorCode answer = UnitsHost::Resolve(wide.c_str(), groups, code, nullptr, 0, count);
    if (answer == eFailed) {
        // Case is ignored only after the exact pass failed, so an exact word wins over one that
        // differs in case. An ambiguous exact answer is not retried.
        answer = UnitsHost::Resolve(wide.c_str(), groups | ignoreCase, code, nullptr, 0, count);
        folded = true;
    }
    // A group name where only units are taken is worth naming as such.
    if (answer == eFailed && groups == 0)
        answer = UnitsHost::Resolve(wide.c_str(), UnitsHost::kResolveGroups | ignoreCase, code,
                                    nullptr, 0, count);
    if (answer == eOk) {
        // Named exactly, by a word of the library's vocabulary or display
        // texts, or by its name in another case.
        const std::string name = NameOf(code);
        // `folded` stays true only if the text is the global name in another case. With a name
        // Meter, METER counts as folded and `matched` becomes Meter; a word that led to the unit
        // by another route keeps the typed text.
        folded = folded && LowerAscii(name) == LowerAscii(text) && name != text;
        // A group found by the last attempt above is refused here, which yields the "is a group,
        // not a unit" message.
        Classify(result, KindOf(code), code, accept, folded ? Quote(name) : shown);
        result.folded = folded;
        result.matched = folded ? name : std::string(text);
        return result;
    }
    if (answer == eAmbiguous) {
        std::vector<int> candidates(count);
        UnitsHost::Resolve(wide.c_str(), groups | ignoreCase, code, candidates.data(),
                           candidates.size(), count);
        for (int candidate : candidates) {
            const std::string name = NameOf(candidate);
            // Candidates that share a global name are listed once, in the library's order.
            if (std::find(result.ambiguous.begin(), result.ambiguous.end(), name) ==
                result.ambiguous.end())
                result.ambiguous.push_back(name);
        }
        const char* note = UnitWords::GetWordNote(wide.c_str());
        // A std::string must not be assigned from a null pointer, so no note becomes an empty one.
        result.note = note != nullptr ? note : "";
        return result;
    }
    int suggested[UnitWords::kMaxSuggestions];
    const size_t found = UnitWords::Suggest(wide.c_str(), suggested, UnitWords::kMaxSuggestions,
                                            (accept & kAcceptGroups) != 0);
    // The limit counts names kept, not codes read, so later suggestions fill the places of skipped
    // ones.
    for (size_t i = 0; i < found && result.suggestions.size() < 5; ++i) {
        // When only groups are wanted, this drops the units and symbols among the suggestions.
        if (!Accepts(accept, KindOf(suggested[i])))
            continue;
        const std::string name = NameOf(suggested[i]);
        if (std::find(result.suggestions.begin(), result.suggestions.end(), name) ==
            result.suggestions.end())
            result.suggestions.push_back(name);
    }
    return result;
}

std::vector<SearchHit> Catalogue::Search(std::string_view text) const {
    std::vector<SearchHit> hits;
    std::wstring wide;
    if (!Widen(text, wide) || wide.empty())
        return hits;
    // The library's one search, and the words of each unit it matched.
    std::vector<int> units(UnitWords::Search(wide.c_str(), nullptr, 0));
    // The first call counts the matches and sizes the buffer; this one fills it, and the resize
    // keeps the count it returned.
    units.resize(UnitWords::Search(wide.c_str(), units.data(), units.size()));
    for (int code : units) {
        const UnitInfo* unit = FindUnit(code);
        // A code the model has no unit for gives no hit.
        if (unit == nullptr)
            continue;
        // The hit borrows the unit by pointer and does not own it, while the words below are
        // copied as UTF-8.
        SearchHit hit{unit, {}};
        // The same two calls as above: count to size the vector, then fill.
        std::vector<const wchar_t*> words(
            UnitWords::GetSearchMatches(wide.c_str(), code, nullptr, 0));
        UnitWords::GetSearchMatches(wide.c_str(), code, words.data(), words.size());
        for (const wchar_t* word : words)
            hit.matches.push_back(tivolen::tools::Utf8(word));
        hits.push_back(hit);
    }
    return hits;
}

}  // namespace unitsconv
