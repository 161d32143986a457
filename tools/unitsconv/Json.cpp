/*
 * Appends JSON text straight to the caller's string, with no tree in between. Each value and key
 * first goes through Separate, which decides on the comma from a stack with one entry per open
 * container and from a flag set after a key. The caller must close containers in the order they
 * nest and follow each key with one value, as nothing here checks it.
 */
#include "Json.h"

#include <charconv>
#include <cmath>

#include "Escape.h"
#include "Numbers.h"

namespace unitsconv {

// A value right after its key takes no comma and leaves the container's state alone, since the key
// has already settled it. For [1,2], the 1 finds true and clears it, and the 2 finds false and
// writes the comma. At the top level the stack is empty and nothing is written.
void Json::Separate() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_first.empty()) {
        if (!m_first.back())
            m_out += ',';
        m_first.back() = false;
    }
}

Json& Json::BeginObject() {
    Separate();
    m_out += '{';
    m_first.push_back(true);
    return *this;
}

Json& Json::EndObject() {
    // No call to Separate here: a closing brace takes no comma, and the container's own entry was
    // already cleared in its parent when it was opened.
    m_out += '}';
    m_first.pop_back();
    return *this;
}

Json& Json::BeginArray() {
    Separate();
    m_out += '[';
    m_first.push_back(true);
    return *this;
}

Json& Json::EndArray() {
    m_out += ']';
    m_first.pop_back();
    return *this;
}

Json& Json::Key(std::string_view key) {
    // Written through String, which places the comma before the key. The flag must be set after
    // this call, or the key itself would use it up.
    String(key);
    m_out += ':';
    m_afterKey = true;
    return *this;
}

Json& Json::String(std::string_view text) {
    Separate();
    m_out += '"';
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = bytes[i];
        if (c == '"' || c == '\\') {
            m_out += '\\';
            m_out += static_cast<char>(c);
            ++i;
        } else if (c >= 0x20 && c < 0x7F) {
            m_out += static_cast<char>(c);
            ++i;
        } else if (c == '\n') {
            m_out += "\\n";
            ++i;
        } else if (c == '\t') {
            m_out += "\\t";
            ++i;
        } else {
            unsigned long point = 0;
            size_t length = c < 0x80 ? 1 : DecodeUtf8(bytes + i, text.size() - i, point);
            if (c < 0x80)
                point = c;
            if (length == 0) {
                point = 0xFFFD;  // malformed input never reaches a script as is
                length = 1;
            }
            // Escapes hold 16 bits, so higher code points are split into a surrogate pair. For
            // U+1F600, v is 0xF600, and the halves are 0xD800 + 0x3D = D83D and 0xDC00 + 0x200 =
            // DE00.
            if (point >= 0x10000) {
                const unsigned long v = point - 0x10000;
                AppendHex(m_out, "\\u", 0xD800 + (v >> 10), 4);
                AppendHex(m_out, "\\u", 0xDC00 + (v & 0x3FF), 4);
            } else {
                AppendHex(m_out, "\\u", point, 4);
            }
            i += length;
        }
    }
    m_out += '"';
    return *this;
}

Json& Json::Number(double value, int precision) {
    Separate();
    // JSON has no spelling for these; the catalogue never produces them.
    if (!std::isfinite(value)) {
        m_out += "null";
        return *this;
    }
    char buffer[kNumberChars];
    m_out.append(buffer, FormatNumber(buffer, value, precision));
    return *this;
}

Json& Json::Integer(long long value) {
    Separate();
    // The longest value, the lowest 64-bit integer, takes 20 characters with its sign, so to_chars
    // cannot run out of room.
    char buffer[24];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_out.append(buffer, result.ptr);
    return *this;
}

Json& Json::Bool(bool value) {
    Separate();
    m_out += value ? "true" : "false";
    return *this;
}

}  // namespace unitsconv
