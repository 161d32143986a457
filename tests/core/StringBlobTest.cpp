// The compile-time string blob: every text of a source table comes back
// from the compiled table as it was written, a null pointer as null, and a
// text written twice is kept once.
#include <string.h>
#include <wchar.h>

#include <gtest/gtest.h>

#include "core/StringBlob.h"

namespace {

using namespace tivolen::platform::core::units;

// Compiles a small source table into records of offsets plus two shared blobs, one for wide and
// one for narrow texts, and checks the result twice. The static assertions look at sizes, sharing
// and nulls while compiling; the tests then follow each record's offsets back to its texts and
// compare them with the source entry of the same index. The source rows include a repeated word,
// empty texts and a null of either kind.
struct Source {
    const wchar_t* word;
    const char* text;
    int value;
};

constexpr Source kSource[] = {
    {L"metre", "m", 1},
    {nullptr, "no word", 2},
    {L"", "", 3},
    {L"\u00B5m", nullptr, 4},
    {L"metre", "\u33A1 (SQUARE M)", 5},
};

struct Record {
    blob::Offset word;
    blob::Offset text;
    int value;
};

constexpr auto kCompile = [](auto& texts, const Source& e) {
    return Record{texts.Add(e.word), texts.Add(e.text), e.value};
};
constexpr auto kTable = TIVOLEN_STRING_BLOB_TABLE(kSource, kCompile);

// Each distinct text once, with its terminator; nulls take nothing.
static_assert(sizeof kTable.texts.wide == (6 + 1 + 3) * sizeof(wchar_t), "wide texts end to end");
// "m" takes 2 bytes, "no word" 8 and the empty text 1 for its terminator; the null in the fourth
// row adds nothing.
static_assert(sizeof kTable.texts.narrow == 2 + 8 + 1 + sizeof("\u33A1 (SQUARE M)"),
              "UTF-8 texts end to end");
static_assert(kTable[0].word == kTable[4].word, "a text written twice is kept once");
static_assert(kTable.size() == 5, "one record per source entry");
static_assert(kTable[1].word == blob::kNull && kTable[3].text == blob::kNull,
              "a null text is kNull");
static_assert(kTable.texts.Wide(kTable[0].word)[4] == L'e', "readable while compiling");

TEST(StringBlob, EveryTextComesBackAsWritten) {
    ASSERT_EQ(sizeof kSource / sizeof kSource[0], kTable.size());
    for (size_t i = 0; i < kTable.size(); ++i) {
        SCOPED_TRACE(i);
        const wchar_t* word = kTable.texts.Wide(kTable[i].word);
        const char* text = kTable.texts.Text(kTable[i].text);
        // A null is compared as a pointer, since wcscmp may not be given one.
        if (kSource[i].word == nullptr)
            EXPECT_EQ(nullptr, word);
        else
            EXPECT_EQ(0, wcscmp(kSource[i].word, word));
        if (kSource[i].text == nullptr)
            EXPECT_EQ(nullptr, text);
        else
            EXPECT_STREQ(kSource[i].text, text);
        EXPECT_EQ(kSource[i].value, kTable[i].value);
    }
}

TEST(StringBlob, SpanCoversTheRecords) {
    const blob::Span<Record> records = kTable.Records();
    ASSERT_EQ(kTable.size(), records.size());
    int sum = 0;
    for (const Record& record : records)
        sum += record.value;
    EXPECT_EQ(15, sum);
    // Equal addresses show that the span views the table's own records and not a copy of them.
    EXPECT_EQ(&kTable[2], &records[2]);
}

}  // namespace
