/*
 * Pads and joins UTF-8 text for plain output, counting characters instead of bytes.
 */
#include "Columns.h"

namespace unitsconv {

size_t CodePoints(const std::string& text) {
    size_t count = 0;
    // Continuation bytes start with the bits 10 and are not counted, so a two-byte é adds 1.
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string Pad(const std::string& text, size_t width) {
    const size_t length = CodePoints(text);
    // Text already wide enough is returned whole, never cut.
    return length >= width ? text : text + std::string(width - length, ' ');
}

std::string PadLeft(const std::string& text, size_t width) {
    const size_t length = CodePoints(text);
    return length >= width ? text : std::string(width - length, ' ') + text;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items)
        out += (out.empty() ? "" : ", ") + item;
    return out;
}

}  // namespace unitsconv
