// Rewrites suggest_search.tsv from the C calls: the texts, their repeat
// counts and what each is are kept as written (a person chose them); the
// suggest and search columns are what tvu_suggest and tvu_search answer now.
// A row whose text C cannot hold (\uNNNN, a lone UTF-16 unit) keeps its
// answers, which the Python and JavaScript tests hold those surfaces to.
//
//     suggest_search_table IN.tsv OUT.tsv
#include <stdio.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <tivolen/units/tivolen_units.h>

namespace {

// The bytes a row's text means: \xNN is one byte; false for \uNNNN.
bool Bytes(const std::string& written, std::string& text) {
    for (size_t at = 0; at < written.size(); ++at) {
        if (written.compare(at, 2, "\\u") == 0)
            return false;
        if (written.compare(at, 2, "\\x") == 0) {
            text += static_cast<char>(strtoul(written.substr(at + 2, 2).c_str(), nullptr, 16));
            at += 3;
        } else {
            text += written[at];
        }
    }
    return true;
}

std::string Listed(size_t (*call)(const char*, int*, size_t), const std::string& text) {
    std::vector<int> codes(call(text.c_str(), nullptr, 0));
    codes.resize(call(text.c_str(), codes.data(), codes.size()));
    std::string out;
    for (int code : codes) {
        char hex[16];
        snprintf(hex, sizeof hex, "0x%X", static_cast<unsigned>(code));
        out += (out.empty() ? "" : ",") + std::string(hex);
    }
    return out.empty() ? "-" : out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: suggest_search_table IN.tsv OUT.tsv\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        perror(argv[1]);
        return 1;
    }
    std::string written;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        std::string once;
        if (line.empty() || line[0] == '#' || fields.size() != 5 || !Bytes(fields[0], once)) {
            written += line + "\n";
            continue;
        }
        std::string text;
        for (unsigned long i = strtoul(fields[1].c_str(), nullptr, 10); i > 0; --i)
            text += once;
        fields[2] = Listed(tvu_suggest, text);
        fields[3] = Listed(tvu_search, text);
        written += fields[0] + "\t" + fields[1] + "\t" + fields[2] + "\t" + fields[3] + "\t" +
                   fields[4] + "\n";
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << written;
    return out.good() ? 0 : 1;
}
