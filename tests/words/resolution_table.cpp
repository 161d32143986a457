// Writes the cross-surface resolution table: one line per text (see
// ResolutionRow.h for the columns), for the C++, tool's, Python's and
// JavaScript's tests to hold their surfaces to what the C interface answers.
// It reads the word service's own tables for the words it adds to the
// catalogue's (the vocabulary, the words decided as ambiguous, the prefixed
// SI words), so that every word any surface reads is in the table.
#include <stdio.h>

#include <string>
#include <vector>

#include "ResolutionRow.h"
#include "ResolutionTexts.h"
#include "words/Vocabulary.h"

namespace {

namespace words = tivolen::platform::core::units::words;

std::string Utf8(const wchar_t* text) {
    std::string out;
    for (; *text != L'\0'; ++text) {
        const unsigned long c = static_cast<unsigned long>(*text);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::vector<std::string> WordServiceWords() {
    std::vector<std::string> out;
    for (size_t i = 0; i < words::kVocabularyCount; ++i)
        out.push_back(Utf8(words::kVocabulary[i].word));
    for (size_t i = 0; i < words::kDecisionCount; ++i)
        out.push_back(Utf8(words::kDecisions[i].word));
    // Each prefix on the first symbol and name of each base it takes.
    for (size_t b = 0; b < words::kPrefixBaseCount; ++b) {
        const words::PrefixBase& base = words::kPrefixBases[b];
        for (size_t p = 0; p < words::kPrefixCount; ++p) {
            if (base.symbols[0] != nullptr)
                out.push_back(Utf8(words::kPrefixes[p].symbol) + Utf8(base.symbols[0]));
            if (base.names[0] != nullptr)
                out.push_back(Utf8(words::kPrefixes[p].name) + Utf8(base.names[0]));
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    FILE* out = argc > 1 ? fopen(argv[1], "w") : stdout;
    if (out == nullptr) {
        perror(argv[1]);
        return 1;
    }
    fputs(
        "# text\tresolve\tcode\tcandidates\tparse\tunit\tfactor\toffset\tdimension\tnotes\tlines\n",
        out);
    for (const std::string& text : words_tests::ResolutionTexts(WordServiceWords()))
        fprintf(out, "%s\n", words_tests::TableLine(words_tests::ReadRow(text)).c_str());
    return out == stdout || fclose(out) == 0 ? 0 : 1;
}
