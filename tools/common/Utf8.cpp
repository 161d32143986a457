/*
 * Converts between wchar_t text and UTF-8 for both 16-bit and 32-bit wchar_t. Utf8 never fails and
 * replaces what it cannot encode, while Widen stops at the first malformed byte sequence, which
 * DecodeUtf8 reports as length 0.
 */
#include "Utf8.h"

namespace tivolen {
namespace tools {

namespace {

// Expects a code point already checked by the caller. U+00B7 takes the two-byte branch and becomes
// C2 B7.
void Append(std::string& out, unsigned long c) {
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

}  // namespace

std::string Utf8(const wchar_t* text) {
    std::string out;
    if (text == nullptr)
        return out;
    for (; *text != 0; ++text) {
        unsigned long c = static_cast<unsigned long>(static_cast<long>(*text));
        if (sizeof(wchar_t) == 2) {
            c &= 0xFFFF;
            // Reading text[1] stays in bounds: the current unit is not zero, so the next is at
            // worst the terminator.
            const unsigned long low = static_cast<unsigned long>(text[1]) & 0xFFFF;
            if (c >= 0xD800 && c < 0xDC00 && low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step then passes
                // over the low half.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++text;
            }
        }
        // A surrogate still here had no partner; it becomes U+FFFD.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        Append(out, c);
    }
    return out;
}

size_t DecodeUtf8(const unsigned char* text, size_t size, unsigned long& point) {
    if (size == 0)
        return 0;
    const unsigned char lead = text[0];
    size_t length = 0;
    unsigned long minimum = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // The minimum rejects overlong forms: C0 AF would decode to 0x2F, which is below 0x80.
        length = 2;
        point = lead & 0x1Fu;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        point = lead & 0x0Fu;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        point = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // Must precede the loop, which reads length bytes.
    if (length > size)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (text[i] & 0x3Fu);
    }
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    return length;
}

// Appends to wide and offsets without clearing them; on failure they keep what was converted
// before the bad byte.
bool Widen(const std::string& text, std::wstring& wide, std::vector<size_t>& offsets, size_t& bad) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
    size_t at = 0;
    while (at < text.size()) {
        unsigned long point = 0;
        const size_t length = DecodeUtf8(bytes + at, text.size() - at, point);
        if (length == 0) {
            bad = at;
            return false;
        }
        // Beyond U+FFFF a 16-bit wchar_t takes a pair, so that the character
        // never passes for the one its low bits spell.
        if (sizeof(wchar_t) == 2 && point >= 0x10000) {
            wide += static_cast<wchar_t>(0xD800 + ((point - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
            // The high half gets its own entry, and the shared push below serves the low half,
            // keeping one offset per wchar_t.
            offsets.push_back(at);
        } else {
            wide += static_cast<wchar_t>(point);
        }
        offsets.push_back(at);
        at += length;
    }
    // The closing entry marks the end of the text: "aé" yields offsets 0, 1, 3.
    offsets.push_back(at);
    return true;
}

}  // namespace tools
}  // namespace tivolen
