#include "Quote.h"

#include <algorithm>
#include <iterator>

#include "Escape.h"

namespace unitsconv {

namespace {

// The code points above ASCII that a terminal shows as nothing, as a blank
// or as a change of direction: controls, format characters and the spaces
// and separators (general categories Cc, Cf, Zs, Zl and Zp, Unicode 15).
struct Range {
    unsigned long first, last;
};
const Range kUnseen[] = {
    {0x80, 0xA0},       {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},
    {0x6DD, 0x6DD},     {0x70F, 0x70F},     {0x890, 0x891},     {0x8E2, 0x8E2},
    {0x1680, 0x1680},   {0x180E, 0x180E},   {0x2000, 0x200F},   {0x2028, 0x202F},
    {0x205F, 0x2064},   {0x2066, 0x206F},   {0x3000, 0x3000},   {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

}  // namespace

bool IsUnseen(unsigned long point) {
    const Range* range =
        std::lower_bound(std::begin(kUnseen), std::end(kUnseen), point,
                         [](const Range& each, unsigned long p) { return each.last < p; });
    return range != std::end(kUnseen) && range->first <= point;
}

namespace {

// "\u{202e}": the code point in as few hexadecimal digits as it takes.
void AppendCodePoint(std::string& out, unsigned long point) {
    int digits = 1;
    while (digits < 6 && (point >> (4 * digits)) != 0)
        ++digits;
    AppendHex(out, "\\u{", point, digits);
    out += '}';
}

}  // namespace

std::string Quote(std::string_view text) {
    const size_t kShown = 64;
    std::string out = "'";
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
    size_t i = 0;
    while (i < text.size()) {
        if (i >= kShown) {
            out += "...";
            break;
        }
        const unsigned char c = bytes[i];
        if (c >= 0x20 && c < 0x7F) {
            if (c == '\'' || c == '\\')
                out += '\\';
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c >= 0x80) {
            unsigned long point = 0;
            const size_t length = DecodeUtf8(bytes + i, text.size() - i, point);
            // Printable text stays; what could not be seen, or would steer the
            // terminal (C1 controls, direction overrides), is named instead.
            if (length != 0) {
                if (IsUnseen(point))
                    AppendCodePoint(out, point);
                else
                    out.append(text.data() + i, length);
                i += length;
                continue;
            }
            AppendHex(out, "\\x", c, 2);
        } else {
            AppendHex(out, "\\x", c, 2);
        }
        ++i;
    }
    out += '\'';
    return out;
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = LowerAscii(c);
    return out;
}

}  // namespace unitsconv
