// The texts of the cross-surface resolution table: every catalogue word
// (global names, aliases, symbols) and every word the word service adds
// (given by the table program, which reads its tables) as written, in lower
// case, in upper case and capitalised; every display text; punctuation
// around names; codes written in hexadecimal and in decimal; other
// systems' texts; texts read two ways; and about a thousand expressions
// made of common symbols. The catalogue is read through the C interface
// only; the tests read the texts back from the table the program writes.
#ifndef TIVOLEN_UNITS_TESTS_WORDS_RESOLUTIONTEXTS_H
#define TIVOLEN_UNITS_TESTS_WORDS_RESOLUTIONTEXTS_H

#include <stdio.h>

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

inline std::string HexText(int code) {
    char text[16];
    snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(code));
    return text;
}

/// The texts, each once, in a fixed order; `vocabulary` adds words in four
/// cases as the catalogue's are.
inline std::vector<std::string> ResolutionTexts(
    const std::vector<std::string>& vocabulary = std::vector<std::string>()) {
    std::vector<std::string> texts;
    std::set<std::string> seen;
    const auto add = [&](const std::string& text) {
        if (!text.empty() && seen.insert(text).second)
            texts.push_back(text);
    };
    std::vector<int> groups(tvu_groups(nullptr, 0));
    tvu_groups(groups.data(), groups.size());
    std::vector<std::string> words, shown, codes;
    size_t counted = 0;
    for (int group : groups) {
        std::vector<int> units(tvu_units(group, nullptr, 0));
        tvu_units(group, units.data(), units.size());
        for (int unit : units) {
            // Codes as text, in hexadecimal and decimal, for a unit in nine.
            if (counted++ % 9 == 0) {
                codes.push_back(HexText(unit));
                codes.push_back(std::to_string(unit));
                codes.push_back(HexText(unit | 0x100000));
            }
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
    for (const std::string& word : vocabulary) {
        for (int how = 0; how < 4; ++how)
            add(Cased(word, how));
    }
    for (const std::string& text : shown)
        add(text);
    // Punctuation around words, as headers and forms leave it: a trailing
    // comma, period or blanks, a leading blank, brackets.
    const char* const marks[][2] = {{"", ","}, {"", "."},  {"", "   "},
                                    {" ", ""}, {"[", "]"}, {"(", ")"}};
    for (size_t i = 0; i < words.size(); i += 11) {
        for (const auto& mark : marks)
            add(std::string(mark[0]) + words[i] + mark[1]);
    }
    add("KipFootPerDegreePerFoot,");
    add("kipfootperdegreeperfoot,  ");
    for (const std::string& code : codes)
        add(code);
    for (const char* text :
         {"0x2017", "0X2017", "0x202017", "8215", "0x", "0x0", "0xZZ", "-0x2017"})
        add(text);
    // Other systems' texts read in this language; texts read two ways; one
    // value shared by units of several groups.
    for (const char* text :
         {"10*3/uL",      "mm[Hg]",      "[ft_i]",  "[degF]",         "Cel",
          "kg/m2",        "24.h",        "/min",    "kg m-2 s-1",     "W m-2 sr-1",
          "J kg-1 K-1",   "1e-3 kg m-2", "mol m-3", "degree_Celsius", "meters per second",
          "W/m\xC2\xB7K", "W/m K",       "W/m*K",   "kg/m*s",         "10*3",
          "10 3",         "m*10*3",      "N*m",     "N\xC2\xB7m",     "N m",
          "kN*m",         "lbf*ft",      "ft*lbf",  "m/km",           "1/s",
          "m/m",          "lb/ft3",      "gal/min", "ton/h"})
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
