#include "Quote.h"

#include "Escape.h"

namespace unitsconv {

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
            // C1 controls are escapes to some terminals; printable text stays.
            if (length != 0 && point >= 0xA0) {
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
