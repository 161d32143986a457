// The conversions behind the C interface's UTF-8, for 16-bit code units
// (Windows' wchar_t) and 32-bit ones (Linux'), whatever this platform's is.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Utf8.h"
#include "core/Utf8.h"

namespace {

using namespace tivolen::platform::core::units::utf;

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

namespace {

namespace tools = tivolen::tools;

// The tools' copy of the codec (they see only the public headers) answers as
// the library's own: the same length and code point for every sequence of
// one to three bytes, and for every four-byte one whose tail bytes are
// continuation bytes, plus the bytes around each boundary.
TEST(ToolCodec, DecodesEveryCharacterAsTheLibrary) {
    unsigned char bytes[4];
    auto same = [&bytes](size_t size) {
        unsigned long ours = 0xABCDEF;
        unsigned long theirs = 0xABCDEF;
        const size_t a = DecodeUtf8Character(bytes, size, ours);
        const size_t b = tools::DecodeUtf8(bytes, size, theirs);
        if (a != b || (a != 0 && ours != theirs)) {
            ADD_FAILURE() << "bytes " << int(bytes[0]) << " " << int(bytes[1]) << " "
                          << int(bytes[2]) << " " << int(bytes[3]) << " size " << size;
            return false;
        }
        return true;
    };
    for (unsigned long v = 0; v < (1ul << 24); ++v) {
        bytes[0] = static_cast<unsigned char>(v >> 16);
        bytes[1] = static_cast<unsigned char>(v >> 8);
        bytes[2] = static_cast<unsigned char>(v);
        bytes[3] = 0x80;
        for (size_t size = 1; size <= 3; ++size) {
            if (!same(size))
                return;
        }
    }
    const unsigned char tails[] = {0x00, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xFF};
    for (unsigned lead = 0xF0; lead <= 0xFF; ++lead) {
        for (unsigned long v = 0; v < (1ul << 18); ++v) {
            bytes[0] = static_cast<unsigned char>(lead);
            bytes[1] = static_cast<unsigned char>(0x80 | (v >> 12));
            bytes[2] = static_cast<unsigned char>(0x80 | ((v >> 6) & 0x3F));
            bytes[3] = static_cast<unsigned char>(0x80 | (v & 0x3F));
            if (!same(4))
                return;
        }
        for (unsigned char tail : tails) {
            bytes[3] = tail;
            if (!same(4))
                return;
        }
    }
}

// Every scalar value is written as the library writes it, and user text is
// widened into the code units the library decodes, with each unit's offset.
TEST(ToolCodec, EncodesAndWidensAsTheLibrary) {
    for (unsigned long cp = 1; cp <= 0x10FFFF; ++cp) {
        if (!IsScalarValue(cp))
            continue;
        std::wstring wide;
        AppendScalar(wide, cp);
        char ours[5] = {};
        EncodeUtf8(wide.c_str(), ours);
        const std::string theirs = tools::Utf8(wide.c_str());
        ASSERT_EQ(theirs, std::string(ours)) << cp;
        std::wstring widened;
        std::vector<size_t> offsets;
        size_t bad = 0;
        ASSERT_TRUE(tools::Widen(theirs, widened, offsets, bad)) << cp;
        ASSERT_EQ(widened, wide) << cp;
        ASSERT_EQ(offsets.size(), wide.size() + 1) << cp;
        ASSERT_EQ(offsets.back(), theirs.size()) << cp;
    }
    for (const Case& c : kWellFormed) {
        std::wstring ours;
        ASSERT_TRUE(DecodeUtf8(c.utf8, ours));
        std::wstring theirs;
        std::vector<size_t> offsets;
        size_t bad = 0;
        EXPECT_TRUE(tools::Widen(c.utf8, theirs, offsets, bad));
        EXPECT_EQ(theirs, ours) << c.utf8;
        std::string encoded;
        std::vector<size_t> library;
        ASSERT_TRUE(WideToUtf8(ours.data(), ours.size(), encoded, &library, bad));
        EXPECT_EQ(offsets, library) << c.utf8;
    }
    std::wstring widened;
    std::vector<size_t> offsets;
    size_t bad = 99;
    EXPECT_FALSE(tools::Widen("ab\xC0\xAF", widened, offsets, bad));
    EXPECT_EQ(bad, 2u);
}

}  // namespace
