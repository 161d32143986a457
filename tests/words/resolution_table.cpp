// Writes the cross-surface resolution table: one line per text (see
// ResolutionRow.h for the columns), for the tool's, Python's and
// JavaScript's tests to hold their surfaces to what the C interface answers.
#include <stdio.h>

#include "ResolutionRow.h"
#include "ResolutionTexts.h"

int main(int argc, char** argv) {
    FILE* out = argc > 1 ? fopen(argv[1], "w") : stdout;
    if (out == nullptr) {
        perror(argv[1]);
        return 1;
    }
    fputs("# text\tresolve\tcode\tcandidates\tparse\tunit\tfactor\toffset\tdimension\n", out);
    for (const std::string& text : words_tests::ResolutionTexts())
        fprintf(out, "%s\n", words_tests::TableLine(words_tests::ReadRow(text)).c_str());
    return out == stdout || fclose(out) == 0 ? 0 : 1;
}
