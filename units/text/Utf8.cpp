/*
 * Converts text between wide code units and UTF-8 by way of Unicode code points, strictly when
 * encoding, where a bad unit stops the work, and without validation when decoding.
 */
#include "text/Utf8.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace text {

bool WideToUtf8(const wchar_t* text, size_t length, std::string& out, std::vector<size_t>* offsets,
                size_t& bad) {
    out.clear();
    for (size_t i = 0; i < length; ++i) {
        // Entries are appended and the vector is not cleared here, so it must arrive empty for
        // entry i to belong to unit i.
        if (offsets != nullptr)
            offsets->push_back(out.size());
        unsigned long cp = static_cast<unsigned long>(text[i]);
        // Where wchar_t is 16 bits wide, a surrogate pair is one character.
        if (sizeof(wchar_t) == 2 && cp >= 0xD800 && cp < 0xDC00 && i + 1 < length) {
            const unsigned long low = static_cast<unsigned long>(text[i + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // For example D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                ++i;
                // The loop skips the low half, so it gets its entry here, equal to the high
                // half's, which keeps one entry per unit.
                if (offsets != nullptr)
                    offsets->push_back(out.size());
            }
        }
        // A surrogate still present at this point has no partner. On failure `out` keeps the
        // characters before it.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            bad = i;
            return false;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    if (offsets != nullptr)
        offsets->push_back(out.size());
    return true;
}

std::wstring Utf8ToWide(const std::string& text) {
    std::wstring out;
    // The byte count is enough room: even a four-byte sequence yields at most two wide units.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int more = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        // The shift leaves the lead byte's 5, 4 or 3 payload bits. E2 80 B2 starts as 2, then
        // becomes 0x80 and 0x2032.
        unsigned long cp = more == 0 ? lead : lead & (0x3F >> more);
        for (int k = 1; k <= more && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (sizeof(wchar_t) == 2 && cp >= 0x10000) {
            out += static_cast<wchar_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<wchar_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<wchar_t>(cp);
        }
        i += static_cast<size_t>(more) + 1;
    }
    return out;
}

}  // namespace text
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
