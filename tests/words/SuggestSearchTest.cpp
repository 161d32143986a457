// Suggestions and search through the C interface, against the table that the
// Python and JavaScript tests read too (suggest_search.tsv): the codes each
// call answers, the count without a buffer, and a short buffer.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <tivolen/units/tivolen_units.h>

namespace {

struct SuggestSearchRow {
    std::string text, source;
    std::vector<int> suggested, found;
};

std::vector<int> Codes(const std::string& list) {
    std::vector<int> codes;
    if (list == "-")
        return codes;
    std::stringstream split(list);
    std::string code;
    while (std::getline(split, code, ','))
        codes.push_back(static_cast<int>(std::stoul(code, nullptr, 16)));
    return codes;
}

// The text a row means, as bytes: \xNN is one byte. Rows with \uNNNN (a lone
// UTF-16 unit, which UTF-8 cannot carry) are for the other surfaces only.
bool Bytes(const std::string& written, std::string& text) {
    for (size_t at = 0; at < written.size(); ++at) {
        if (written.compare(at, 2, "\\u") == 0)
            return false;
        if (written.compare(at, 2, "\\x") == 0) {
            text += static_cast<char>(std::stoul(written.substr(at + 2, 2), nullptr, 16));
            at += 3;
        } else {
            text += written[at];
        }
    }
    return true;
}

std::vector<SuggestSearchRow> ReadRows() {
    std::ifstream in(TIVOLEN_WORDS_SUGGEST_SEARCH);
    std::vector<SuggestSearchRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::stringstream split(line);
        std::string field;
        while (std::getline(split, field, '\t'))
            fields.push_back(field);
        fields.resize(5);
        std::string once;
        if (!Bytes(fields[0], once))
            continue;
        SuggestSearchRow row;
        for (unsigned long i = std::stoul(fields[1]); i > 0; --i)
            row.text += once;
        row.source = fields[4];
        row.suggested = Codes(fields[2]);
        row.found = Codes(fields[3]);
        rows.push_back(row);
    }
    return rows;
}

std::vector<int> Answer(size_t (*call)(const char*, int*, size_t), const std::string& text) {
    const size_t count = call(text.c_str(), nullptr, 0);
    std::vector<int> codes(count + 1, -1);
    EXPECT_EQ(count, call(text.c_str(), codes.data(), codes.size()));
    EXPECT_EQ(-1, codes[count]);  // nothing written past the count
    codes.resize(count);
    if (count > 1) {  // a short buffer gets the first codes, and the full count
        std::vector<int> first(count, -1);
        EXPECT_EQ(count, call(text.c_str(), first.data(), 1));
        EXPECT_EQ(codes[0], first[0]);
        EXPECT_EQ(-1, first[1]);
    }
    return codes;
}

TEST(SuggestSearchTable, EachTextGetsTheCodesItsRowLists) {
    const std::vector<SuggestSearchRow> rows = ReadRows();
    ASSERT_GE(rows.size(), 30u);
    for (const SuggestSearchRow& row : rows) {
        SCOPED_TRACE(row.text.size() > 80 ? row.source : row.text);
        EXPECT_EQ(row.suggested, Answer(tvu_suggest, row.text));
        EXPECT_EQ(row.found, Answer(tvu_search, row.text));
    }
}

TEST(SuggestSearchTable, ANullTextIsNoText) {
    int codes[4] = {-1, -1, -1, -1};
    EXPECT_EQ(0u, tvu_suggest(nullptr, codes, 4));
    EXPECT_EQ(0u, tvu_search(nullptr, codes, 4));
    EXPECT_EQ(-1, codes[0]);
}

}  // namespace
