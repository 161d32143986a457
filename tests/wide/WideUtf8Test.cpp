// The conversions behind the C interface's UTF-8, for 16-bit code units
// (Windows' wchar_t) and 32-bit ones (Linux'), whatever this platform's is.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capi/WideUtf8.h"

namespace {

using namespace tivolen::platform::core::units::capi::utf;

struct Case {
    const char* utf8;
    std::u16string utf16;
    std::u32string utf32;
};

// Each width's code units for the same text: one to four UTF-8 bytes a
// character, the last BMP character before the surrogates and the first after,
// and the extremes of the supplementary planes.
const Case kWellFormed[] = {
    {"", u"", U""},
    {"Foot", u"Foot", U"Foot"},
    {"\xC2\xB5m", u"\u00B5m", U"\u00B5m"},   // µm
    {"\xE2\x84\x83", u"\u2103", U"\u2103"},  // ℃
    {"\xED\x9F\xBF\xEE\x80\x80", u"\uD7FF\uE000", U"\uD7FF\uE000"},
    {"\xEF\xBF\xBF", u"\uFFFF", U"\uFFFF"},
    {"\xF0\x90\x80\x80", u"\xD800\xDC00", U"\U00010000"},
    {"a\xF0\x9D\x90\x80z", u"a\xD835\xDC00z", U"a\U0001D400z"},  // 𝐀
    {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF", U"\U0010FFFF"},
};

TEST(WideUtf8, DecodesIntoEitherWidth) {
    for (const Case& c : kWellFormed) {
        std::u16string utf16;
        std::u32string utf32;
        EXPECT_TRUE(DecodeUtf8(c.utf8, utf16)) << c.utf8;
        EXPECT_TRUE(DecodeUtf8(c.utf8, utf32)) << c.utf8;
        EXPECT_EQ(utf16, c.utf16) << c.utf8;
        EXPECT_EQ(utf32, c.utf32) << c.utf8;
    }
}

template <class Unit>
std::string Encode(const std::basic_string<Unit>& wide, size_t& length, bool& ok) {
    ok = Utf8Length(wide.c_str(), length);
    if (!ok)
        return std::string();
    std::vector<char> out(length + 2, '#');
    EncodeUtf8(wide.c_str(), out.data());
    EXPECT_EQ(out[length], '\0');
    EXPECT_EQ(out[length + 1], '#') << "wrote past the length it answered";
    return std::string(out.data());
}

TEST(WideUtf8, EncodesFromEitherWidth) {
    for (const Case& c : kWellFormed) {
        const std::string expected(c.utf8);
        size_t length = 0;
        bool ok = false;
        EXPECT_EQ(Encode(c.utf16, length, ok), expected);
        EXPECT_TRUE(ok);
        EXPECT_EQ(length, expected.size());
        EXPECT_EQ(Encode(c.utf32, length, ok), expected);
        EXPECT_TRUE(ok);
        EXPECT_EQ(length, expected.size());
    }
}

TEST(WideUtf8, RefusesMalformedUtf8) {
    const char* const malformed[] = {
        "\x80",                      // a stray continuation byte
        "Fo\xBFot",                  //   inside a name
        "\xC2",                      // truncated at the end
        "\xE2\x84",                  //
        "\xF0\x90\x80",              //
        "\xC2m",                     // truncated before an ASCII byte
        "\xC0\xAF",                  // overlong
        "\xE0\x80\xAF",              //
        "\xF0\x80\x80\xAF",          //
        "\xED\xA0\x80",              // an encoded high surrogate
        "\xED\xBF\xBF",              // an encoded low surrogate
        "\xED\xA0\xB5\xED\xB0\x80",  // a surrogate pair encoded as two characters
        "\xF4\x90\x80\x80",          // beyond U+10FFFF
        "\xF8\x88\x80\x80\x80",      // five-byte form
        "\xFF",                      //
    };
    for (const char* text : malformed) {
        std::u16string utf16;
        std::u32string utf32;
        EXPECT_FALSE(DecodeUtf8(text, utf16)) << testing::PrintToString(text);
        EXPECT_FALSE(DecodeUtf8(text, utf32)) << testing::PrintToString(text);
    }
}

TEST(WideUtf8, RefusesWideTextThatIsNoUnicode) {
    const std::u16string bad16[] = {
        u"\xD800",              // a lone high surrogate at the end
        u"a\xD800z",            //   before another character
        u"\xDC00",              // a lone low surrogate
        u"\xDC00\xD800",        // a reversed pair
        u"\xD800\xD800\xDC00",  // a high surrogate before a pair
    };
    for (const std::u16string& text : bad16) {
        size_t length = 12345;
        EXPECT_FALSE(Utf8Length(text.c_str(), length));
    }
    // In 32-bit units a surrogate is never part of a pair, and the range ends
    // at U+10FFFF.
    const std::u32string bad32[] = {U"\xD800\xDC00", U"\xDFFF", U"a\x110000", U"\xFFFFFFFF"};
    for (const std::u32string& text : bad32) {
        size_t length = 12345;
        EXPECT_FALSE(Utf8Length(text.c_str(), length));
    }
}

// The platform's own wchar_t takes the path of its width.
TEST(WideUtf8, WcharTakesThePathOfItsWidth) {
    std::wstring wide;
    ASSERT_TRUE(DecodeUtf8("\xF0\x9D\x90\x80", wide));
    EXPECT_EQ(wide.size(), sizeof(wchar_t) == 2 ? 2u : 1u);
    size_t length = 0;
    ASSERT_TRUE(Utf8Length(wide.c_str(), length));
    EXPECT_EQ(length, 4u);
}

}  // namespace
