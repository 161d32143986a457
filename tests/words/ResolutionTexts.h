// The texts of the cross-surface resolution table: every catalogue word
// (global names, aliases, symbols) as written, in lower case, in upper case
// and capitalised; every display text; and a few hundred expressions made of
// common symbols. Read through the C interface only, so the table program
// and the tests enumerate the same texts.
#ifndef TIVOLEN_UNITS_TESTS_WORDS_RESOLUTIONTEXTS_H
#define TIVOLEN_UNITS_TESTS_WORDS_RESOLUTIONTEXTS_H

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <tivolen/units/tivolen_units.h>

namespace words_tests {

inline std::string NameOf(int code) {
    size_t needed = 0;
    tvu_name(code, nullptr, 0, &needed);
    std::string name(needed, '\0');
    if (needed == 0 || tvu_name(code, &name[0], needed, &needed) != TVU_OK)
        return std::string();
    name.resize(needed - 1);
    return name;
}

inline std::string Cased(std::string text, int how) {
    for (size_t i = 0; i < text.size(); ++i) {
        char& c = text[i];
        const bool lower = c >= 'a' && c <= 'z', upper = c >= 'A' && c <= 'Z';
        if (how == 1 && upper)
            c = static_cast<char>(c - 'A' + 'a');
        if (how == 2 && lower)
            c = static_cast<char>(c - 'a' + 'A');
        if (how == 3 && i == 0 && lower)
            c = static_cast<char>(c - 'a' + 'A');
        if (how == 3 && i > 0 && upper)
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

/// The texts, each once, in a fixed order.
inline std::vector<std::string> ResolutionTexts() {
    std::vector<std::string> texts;
    std::set<std::string> seen;
    const auto add = [&](const std::string& text) {
        if (!text.empty() && seen.insert(text).second)
            texts.push_back(text);
    };
    std::vector<int> groups(tvu_groups(nullptr, 0));
    tvu_groups(groups.data(), groups.size());
    std::vector<std::string> words, shown;
    for (int group : groups) {
        std::vector<int> units(tvu_units(group, nullptr, 0));
        tvu_units(group, units.data(), units.size());
        for (int unit : units) {
            words.push_back(NameOf(unit));
            size_t needed = 0;
            if (tvu_alias(unit, nullptr, 0, &needed) == TVU_FAILED && needed > 0) {
                std::string alias(needed, '\0');
                tvu_alias(unit, &alias[0], needed, &needed);
                alias.resize(needed - 1);
                words.push_back(alias);
            }
            std::vector<int> symbols(tvu_symbols(unit, nullptr, 0));
            tvu_symbols(unit, symbols.data(), symbols.size());
            for (int symbol : symbols) {
                words.push_back(NameOf(symbol));
                char text[256];
                if (tvu_symbol_text(symbol, 0, text, sizeof text, &needed) == TVU_OK)
                    shown.push_back(text);
            }
        }
    }
    for (const std::string& word : words) {
        for (int how = 0; how < 4; ++how)
            add(Cased(word, how));
    }
    for (const std::string& text : shown)
        add(text);
    const char* const atoms[] = {"m",   "km",  "ft",   "in", "mi",  "s",   "min", "h",
                                 "kg",  "g",   "lbm",  "N",  "kN",  "lbf", "Pa",  "kPa",
                                 "psi", "J",   "kJ",   "W",  "kW",  "Btu", "L",   "gal_US",
                                 "m3",  "ft3", "degC", "K",  "mol", "A",   "V",   "Hz"};
    const char* const shapes[] = {"%a/%b", "%a*%b", "%a^2/%b", "%a/%b^2", "(%a*%b)/s"};
    const size_t count = sizeof atoms / sizeof atoms[0];
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = 0; j < count; j += 6) {
            for (const char* shape : shapes) {
                std::string text = shape;
                text.replace(text.find("%a"), 2, atoms[i]);
                text.replace(text.find("%b"), 2, atoms[(i + j + 1) % count]);
                add(text);
            }
        }
    }
    return texts;
}

}  // namespace words_tests

#endif
