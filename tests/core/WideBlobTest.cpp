// Wide texts kept as UTF-8 (the WebAssembly module's storage, built here with
// the same 32-bit wide characters): every text comes back as it was written,
// characters of one to four UTF-8 bytes, empty and null texts included, each
// at a pointer that stays the same; and the 16-bit offsets of the catalogue's
// records read back as the offsets and null they were given.
#include <string.h>
#include <wchar.h>

#include <gtest/gtest.h>

#include "core/StringBlob.h"

namespace {

using namespace tivolen::platform::core::units;

struct Source {
    const wchar_t* word;
    const char* text;
};

constexpr Source kSource[] = {
    {L"metre", "m"},
    {nullptr, "no word"},
    {L"", ""},
    {L"\u00B5m", nullptr},            // two bytes
    {L"\u33C4 (SQUARE CC)", "cc"},    // three
    {L"\U0001D426 and m", "bold m"},  // four
    {L"metre", "twice"},
    {L"\u00B0F", "degree"},
};

struct Record {
    blob::Offset word;
    blob::ShortOffset text;
};

constexpr auto kCompile = [](auto& texts, const Source& e) {
    return Record{texts.Add(e.word), texts.Add(e.text)};
};
constexpr auto kTable = TIVOLEN_STRING_BLOB_TABLE(kSource, kCompile);

static_assert(sizeof(wchar_t) == 4, "this test is for 32-bit wide characters");
// The wide blob counts UTF-8 bytes: each distinct text once, with its NUL.
constexpr size_t kWideBytes =
    6 + 1 + 4 + sizeof("\u33C4 (SQUARE CC)") + sizeof("\U0001D426 and m") + sizeof("\u00B0F");
static_assert(kTable[0].word == kTable[6].word, "a text written twice is kept once");
static_assert(kTable[1].word == blob::kNull, "a null text is kNull");

TEST(WideBlob, EveryTextComesBackAsWritten) {
    ASSERT_EQ(sizeof kSource / sizeof kSource[0], kTable.size());
    for (size_t i = 0; i < kTable.size(); ++i) {
        SCOPED_TRACE(i);
        const wchar_t* word = kTable.texts.Wide(kTable[i].word);
        if (kSource[i].word == nullptr)
            EXPECT_EQ(nullptr, word);
        else
            EXPECT_EQ(0, wcscmp(kSource[i].word, word));
        const char* text = kTable.texts.Text(kTable[i].text);
        if (kSource[i].text == nullptr)
            EXPECT_EQ(nullptr, text);
        else
            EXPECT_STREQ(kSource[i].text, text);
    }
}

TEST(WideBlob, TextsAreUtf8ByTheirOffsetsAndWidenedOnce) {
    // The last text starts where the bytes before it end.
    EXPECT_EQ(kWideBytes - sizeof("\u00B0F"), size_t{kTable[7].word});
    const wchar_t* first = kTable.texts.Wide(kTable[5].word);
    EXPECT_EQ(first, kTable.texts.Wide(kTable[5].word));
    EXPECT_EQ(kTable.texts.WideData() + kTable[5].word, first);
    EXPECT_EQ(7u, wcslen(first));  // U+1D426 is one character
    EXPECT_EQ(static_cast<wchar_t>(0x1D426), first[0]);
}

TEST(WideBlob, ShortOffsetsReadAsOffsets) {
    const blob::Offset offsets[] = {0, 1, 7, 0xFFFE, blob::kNull};
    for (blob::Offset offset : offsets) {
        const blob::ShortOffset kept = offset;
        EXPECT_EQ(offset, blob::Offset{kept});
    }
    EXPECT_EQ(2u, sizeof(blob::ShortOffset));
    EXPECT_EQ(blob::kNull, blob::Offset{blob::ShortOffset{}});
}

}  // namespace
