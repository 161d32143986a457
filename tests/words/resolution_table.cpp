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
    for (const words::VocabularyWord& word : words::Vocabulary())
        out.push_back(Utf8(word.Word()));
    for (const words::Decision& decision : words::Decisions())
        out.push_back(Utf8(decision.Word()));
    // Each prefix on the first symbol and name of each base it takes.
    for (const words::PrefixBase& base : words::PrefixBases()) {
        const wchar_t* symbol = base.Symbols()[0];
        const wchar_t* name = base.Names()[0];
        for (const words::Prefix& prefix : words::Prefixes()) {
            if (symbol != nullptr)
                out.push_back(Utf8(prefix.Symbol()) + Utf8(symbol));
            if (name != nullptr)
                out.push_back(Utf8(prefix.Name()) + Utf8(name));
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
