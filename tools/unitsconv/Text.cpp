/*
 * Turns text into numbers and back, quotes user text for messages, buffers output for a file
 * descriptor and writes JSON. Quote and Json::String walk their input alike: ASCII is handled byte
 * by byte, and anything above it goes through DecodeUtf8, whose 0 marks a malformed byte to be
 * replaced. Json builds on FormatNumber for its doubles and keeps its comma state between calls,
 * so its calls must come in document order.
 */
#include "Text.h"

#include <errno.h>
#include <string.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <system_error>

namespace unitsconv {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The length of the well-formed UTF-8 sequence at `text` (shortest form, no
// surrogates, at most U+10FFFF) and its code point; 0 when it is malformed.
size_t DecodeUtf8(const unsigned char* text, size_t size, unsigned long& point) {
    // Reads the first byte unchecked, so size must be at least 1.
    const unsigned char lead = text[0];
    size_t length = 0;
    unsigned long minimum = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        point = lead & 0x1Fu;
        // The smallest code point that needs this many bytes; a smaller one was written in an
        // overlong form.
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
    if (length > size)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
        point = (point << 6) | (text[i] & 0x3Fu);
    }
    // C0 80 would decode to 0, below the minimum of 0x80, and is refused here.
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    return length;
}

void AppendHexByte(std::string& out, const char* prefix, unsigned value, int digits) {
    static const char kHex[] = "0123456789abcdef";
    out += prefix;
    // Starts at the highest digit and keeps leading zeros: 0xE9 in 4 digits gives 00e9.
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += kHex[(value >> shift) & 0xF];
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

ValueError ParseValue(std::string_view text, double& value) {
    text = TrimBlanks(text);
    if (text.empty())
        return ValueError::kEmpty;
    const char* first = text.data();
    const char* const last = text.data() + text.size();
    // from_chars takes a minus sign only; people also write a plus.
    if (*first == '+') {
        // With the plus skipped, from_chars would accept the minus of "+-5", so a second sign is
        // refused here.
        ++first;
        if (first == last || *first == '-' || *first == '+')
            return ValueError::kNotANumber;
    }
    double parsed = 0.0;
    const std::from_chars_result result =
        std::from_chars(first, last, parsed, std::chars_format::general);
    // Tested before the range, so "1e999x" is not a number while "1e999" is out of range.
    if (result.ptr != last)
        return ValueError::kNotANumber;
    if (result.ec == std::errc::result_out_of_range)
        return ValueError::kOutOfRange;
    if (result.ec != std::errc())
        return ValueError::kNotANumber;
    // from_chars also reads "inf" and "nan", which get this far without an error.
    if (!std::isfinite(parsed))
        return ValueError::kNotFinite;
    // Assigned only on success; after a refusal the caller's value is unchanged.
    value = parsed;
    return ValueError::kNone;
}

const char* ValueErrorText(ValueError error) {
    switch (error) {
        case ValueError::kNone:
            return "a number";
        case ValueError::kEmpty:
            return "empty, not a number";
        case ValueError::kNotANumber:
            return "not a number";
        case ValueError::kNotFinite:
            return "not a finite number";
        case ValueError::kOutOfRange:
            return "out of the range of a double";
    }
    return "not a number";
}

// Needs kNumberChars characters of room at first and adds no terminating null; the text ends at
// the returned pointer.
char* FormatNumber(char* first, double value, int precision) {
    char* const last = first + kNumberChars;
    const std::to_chars_result result =
        precision > 0 ? std::to_chars(first, last, value, std::chars_format::general, precision)
                      : std::to_chars(first, last, value);
    // 32 characters hold every double in either form; never reached.
    if (result.ec != std::errc())
        return first;
    return result.ptr;
}

std::string NumberText(double value, int precision) {
    char buffer[kNumberChars];
    return std::string(buffer, FormatNumber(buffer, value, precision));
}

std::string Quote(std::string_view text) {
    const size_t kShown = 64;
    std::string out = "'";
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
    size_t i = 0;
    while (i < text.size()) {
        // The limit counts input bytes and is tested between characters: a sequence starting at
        // byte 63 is kept whole, and exactly 64 bytes get no dots.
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
            // Only the lead byte is escaped and the walk resumes at the next one: C2 85 (U+0085)
            // comes out as \xc2\x85, its second byte being malformed on its own.
            AppendHexByte(out, "\\x", c, 2);
        } else {
            AppendHexByte(out, "\\x", c, 2);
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

// ---------------------------------------------------------------------------

Output::Output(int fd, size_t capacity) : m_fd(fd), m_buffer(capacity) {}

Output::~Output() {
    Flush();
}

void Output::Put(std::string_view text) {
    char* room = Reserve(text.size());
    if (!text.empty())
        memcpy(room, text.data(), text.size());
    Commit(text.size());
}

void Output::Put(char c) {
    *Reserve(1) = c;
    Commit(1);
}

char* Output::Reserve(size_t size) {
    if (size > m_buffer.size() - m_used) {
        // Flush leaves m_used at 0 even after an error, so the whole buffer is free and grows only
        // for a request larger than itself. Growing invalidates pointers from earlier calls.
        Flush();
        if (size > m_buffer.size())
            m_buffer.resize(size);
    }
    return m_buffer.data() + m_used;
}

bool Output::Flush() {
    const char* data = m_buffer.data();
    size_t left = m_used;
    m_used = 0;
    while (left > 0 && m_error == 0) {
        const ssize_t written = write(m_fd, data, left);
        if (written < 0) {
            if (errno != EINTR)
                m_error = errno;
            // An interrupted write is repeated with the same bytes; after any other error the loop
            // condition ends it, and the unwritten rest is dropped.
            continue;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return m_error == 0;
}

// ---------------------------------------------------------------------------

void Json::Separate() {
    // A value right after its key takes no comma. In {"a":1,"b":2} the first key finds true on top
    // of m_first and turns it to false, 1 only clears m_afterKey, and the second key finds false
    // and writes the comma. At the top level m_first is empty and nothing is written.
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
    // Comes before the push, so that the comma is decided by the enclosing container and not by
    // the new one.
    Separate();
    m_out += '{';
    m_first.push_back(true);
    return *this;
}

Json& Json::EndObject() {
    m_out += '}';
    // Needs a matching Begin call, since popping an empty vector is undefined.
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
    String(key);
    m_out += ':';
    // Set after String, whose own call to Separate would otherwise use up the flag and leave out
    // the comma before the key.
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
            // DecodeUtf8 is not called for ASCII, so control characters and 0x7F take their code
            // point from the byte itself.
            if (c < 0x80)
                point = c;
            if (length == 0) {
                point = 0xFFFD;  // malformed input never reaches a script as is
                length = 1;
            }
            if (point >= 0x10000) {
                const unsigned long v = point - 0x10000;
                AppendHexByte(m_out, "\\u", static_cast<unsigned>(0xD800 + (v >> 10)), 4);
                AppendHexByte(m_out, "\\u", static_cast<unsigned>(0xDC00 + (v & 0x3FF)), 4);
            } else {
                AppendHexByte(m_out, "\\u", static_cast<unsigned>(point), 4);
            }
            i += length;
        }
    }
    m_out += '"';
    return *this;
}

Json& Json::Number(double value) {
    Separate();
    // JSON has no spelling for these; the catalogue never produces them.
    if (!std::isfinite(value)) {
        m_out += "null";
        return *this;
    }
    char buffer[kNumberChars];
    m_out.append(buffer, FormatNumber(buffer, value, 0));
    return *this;
}

Json& Json::Integer(long long value) {
    Separate();
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room.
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
