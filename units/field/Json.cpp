// The strict JSON reader of display profiles.
#include "field/Json.h"

#include <math.h>

#include "core/CharConv.h"
#include "core/Utf8.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace json {

namespace {

// A recursive-descent reader with one shared position, m_at. Each method starts at its first
// character and, on success, leaves m_at just past what it read. After a failure every caller
// returns at once, so m_at and m_why still describe the first problem when Parse picks them up.
// The text is not copied and must outlive the reader.
class Reader {
public:
    Reader(const char* text, size_t length) : m_text(text), m_length(length) {}

    // Exactly one value may stand in the text, with blanks around it; a second one is an error,
    // not ignored.
    bool Document(Value& out) {
        Blanks();
        if (!Read(out, 0))
            return false;
        Blanks();
        return m_at == m_length || Fail("text after the document");
    }

    size_t m_at = 0;
    const char* m_why = "";

private:
    // Does not move m_at: a caller that wants the error shown elsewhere sets the position first.
    // The reasons are string literals, so the pointer stays good after the reader is gone.
    bool Fail(const char* why) {
        m_why = why;
        return false;
    }
    // The end of the text reads as '\0', which no case accepts, so the callers need no bounds test
    // of their own.
    char Peek() const { return m_at < m_length ? m_text[m_at] : '\0'; }
    void Blanks() {
        while (m_at < m_length && (m_text[m_at] == ' ' || m_text[m_at] == '\t' ||
                                   m_text[m_at] == '\n' || m_text[m_at] == '\r'))
            ++m_at;
    }
    // Does not look at what follows the word: in "truex" the 'x' is refused by the caller, which
    // expects a separator or the end. On a mismatch m_at stays at the word's start.
    bool Literal(const char* word) {
        size_t n = 0;
        while (word[n] != '\0')
            ++n;
        if (m_length - m_at < n)
            return Fail("not a JSON value");
        for (size_t i = 0; i < n; ++i) {
            if (m_text[m_at + i] != word[i])
                return Fail("not a JSON value");
        }
        m_at += n;
        return true;
    }

    bool Read(Value& out, int depth) {
        // The outermost value has depth 0, and each object or array adds one. The limit bounds the
        // recursion, so a long run of '[' cannot exhaust the stack.
        if (depth > kMaxDepth)
            return Fail("nested too deep");
        // Kept with the value, so that a later complaint about its meaning can point into the
        // text.
        out.offset = m_at;
        switch (Peek()) {
            case '{':
                return Object(out, depth);
            case '[':
                return Array(out, depth);
            case '"':
                out.kind = Value::kString;
                return String(out.text);
            case 't':
                out.kind = Value::kBool, out.boolean = true;
                return Literal("true");
            case 'f':
                out.kind = Value::kBool, out.boolean = false;
                return Literal("false");
            case 'n':
                out.kind = Value::kNull;
                return Literal("null");
            default:
                // Whatever starts no other kind comes here, so Number also gives the error for
                // stray characters and for the end of the text.
                return Number(out);
        }
    }

    bool Object(Value& out, int depth) {
        out.kind = Value::kObject;
        ++m_at;
        Blanks();
        // The closing brace is looked for here, before the first key, and after a value, but not
        // after a comma. So {"a":1,} fails: the loop comes round and wants a key.
        if (Peek() == '}')
            return ++m_at, true;
        for (;;) {
            Blanks();
            const size_t keyAt = m_at;
            if (Peek() != '"')
                return Fail("a key must be a string");
            std::string key;
            if (!String(key))
                return false;
            for (const auto& member : out.members) {
                if (member.first == key) {
                    // Moves back to the key's opening quote, so the error marks the repeated key
                    // and not the text after it.
                    m_at = keyAt;
                    return Fail("a key given twice");
                }
            }
            Blanks();
            if (Peek() != ':')
                return Fail("':' expected after a key");
            ++m_at;
            Blanks();
            // The member is added first and its value read in place. Nested reads add to the inner
            // value's own lists, so the reference to this last member stays good.
            out.members.emplace_back(std::move(key), Value());
            if (!Read(out.members.back().second, depth + 1))
                return false;
            Blanks();
            if (Peek() == ',') {
                ++m_at;
                continue;
            }
            if (Peek() == '}')
                return ++m_at, true;
            return Fail("',' or '}' expected");
        }
    }

    bool Array(Value& out, int depth) {
        out.kind = Value::kArray;
        ++m_at;
        Blanks();
        if (Peek() == ']')
            return ++m_at, true;
        for (;;) {
            Blanks();
            // As with objects, a comma must be followed by a value: in "[1,]" the ']' goes to Read
            // and is refused there.
            out.items.emplace_back();
            if (!Read(out.items.back(), depth + 1))
                return false;
            Blanks();
            if (Peek() == ',') {
                ++m_at;
                continue;
            }
            if (Peek() == ']')
                return ++m_at, true;
            return Fail("',' or ']' expected");
        }
    }

    // Each digit shifts the earlier ones up by four bits: "20ac" goes 0x2, 0x20, 0x20a, 0x20ac. On
    // a bad digit m_at steps back, so the error points at it.
    bool Hex4(unsigned long& unit) {
        if (m_length - m_at < 4)
            return Fail("a \\u escape needs four hex digits");
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_text[m_at++];
            unit <<= 4;
            if (c >= '0' && c <= '9')
                unit |= static_cast<unsigned long>(c - '0');
            else if (c >= 'a' && c <= 'f')
                unit |= static_cast<unsigned long>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                unit |= static_cast<unsigned long>(c - 'A' + 10);
            else
                return --m_at, Fail("a \\u escape needs four hex digits");
        }
        return true;
    }

    // Appends the decoded text to `out` without clearing it, so callers pass an empty string.
    bool String(std::string& out) {
        ++m_at;  // the opening quote
        for (;;) {
            if (m_at >= m_length)
                return Fail("a string never closed");
            const unsigned char c = static_cast<unsigned char>(m_text[m_at]);
            if (c == '"')
                return ++m_at, true;
            if (c < 0x20)
                return Fail("a control character in a string");
            if (c == '\\') {
                ++m_at;
                const char e = Peek();
                // May step one past the end when the text stops at a backslash. Peek has then
                // given '\0', which lands in the default case, and that moves back by two to the
                // backslash.
                ++m_at;
                switch (e) {
                    case '"':
                        out += '"';
                        break;
                    case '\\':
                        out += '\\';
                        break;
                    case '/':
                        out += '/';
                        break;
                    case 'b':
                        out += '\b';
                        break;
                    case 'f':
                        out += '\f';
                        break;
                    case 'n':
                        out += '\n';
                        break;
                    case 'r':
                        out += '\r';
                        break;
                    case 't':
                        out += '\t';
                        break;
                    case 'u': {
                        unsigned long cp;
                        if (!Hex4(cp))
                            return false;
                        if (cp >= 0xD800 && cp <= 0xDBFF) {
                            unsigned long low;
                            if (m_length - m_at < 2 || m_text[m_at] != '\\' ||
                                m_text[m_at + 1] != 'u')
                                return Fail("a lone surrogate");
                            m_at += 2;
                            if (!Hex4(low))
                                return false;
                            if (low < 0xDC00 || low > 0xDFFF)
                                return Fail("a lone surrogate");
                            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                            return Fail("a lone surrogate");
                        }
                        char bytes[4];
                        out.append(bytes, utf::EncodeUtf8Character(cp, bytes));
                        break;
                    }
                    default:
                        m_at -= 2;
                        return Fail("an unknown escape");
                }
                continue;
            }
            unsigned long cp;
            // Decoded just to check it; the bytes themselves are copied unchanged.
            const size_t n = utf::DecodeUtf8Character(
                reinterpret_cast<const unsigned char*>(m_text + m_at), m_length - m_at, cp);
            if (n == 0)
                return Fail("not UTF-8");
            out.append(m_text + m_at, n);
            m_at += n;
        }
    }

    bool IsDigit(char c) const { return c >= '0' && c <= '9'; }

    // Scans ahead with `p` and moves m_at when the number is complete or when a digit is lacking,
    // so the other errors point at the number's start.
    bool Number(Value& out) {
        const size_t start = m_at;
        size_t p = m_at;
        if (p < m_length && m_text[p] == '-')
            ++p;
        if (p >= m_length || !IsDigit(m_text[p]))
            return Fail("not a JSON value");
        // A leading zero stands alone: for "012" the number ends after the '0', and the caller
        // refuses the '1' as unexpected text.
        if (m_text[p] == '0')
            ++p;
        else
            while (p < m_length && IsDigit(m_text[p]))
                ++p;
        // Tells how the number was written, not what it is worth: 1.0 and 1e3 are whole numbers
        // but not `integral`.
        bool integral = true;
        if (p < m_length && m_text[p] == '.') {
            integral = false;
            ++p;
            if (p >= m_length || !IsDigit(m_text[p]))
                return m_at = p, Fail("digits expected after '.'");
            while (p < m_length && IsDigit(m_text[p]))
                ++p;
        }
        if (p < m_length && (m_text[p] == 'e' || m_text[p] == 'E')) {
            integral = false;
            ++p;
            if (p < m_length && (m_text[p] == '+' || m_text[p] == '-'))
                ++p;
            if (p >= m_length || !IsDigit(m_text[p]))
                return m_at = p, Fail("digits expected in the exponent");
            while (p < m_length && IsDigit(m_text[p]))
                ++p;
        }
        // FromChars reads unsigned numbers; the sign is put back after.
        const bool negative = m_text[start] == '-';
        const char* digits = m_text + start + (negative ? 1 : 0);
        double value = 0.0;
        const auto read = FromChars(digits, m_text + p, value);
        // FromChars must take exactly the characters scanned above; a shorter read or an infinite
        // result is refused.
        if (read.ec != std::errc() || read.ptr != m_text + p || !isfinite(value))
            return Fail("a number beyond a double");
        if (negative)
            value = -value;
        out.kind = Value::kNumber;
        out.number = value;
        out.integral = integral;
        m_at = p;
        return true;
    }

    const char* m_text;
    size_t m_length;
};

}  // namespace

// On failure `errorOffset` and `why` are set, and `out` may hold the part read so far, so it must
// not be used. On success those two are left alone.
bool Parse(const char* text, size_t length, Value& out, size_t& errorOffset, const char*& why) {
    if (text == nullptr) {
        errorOffset = 0;
        why = "no text";
        return false;
    }
    if (length > kMaxDocument) {
        errorOffset = kMaxDocument;
        why = "longer than any profile (1 MiB)";
        return false;
    }
    Reader reader(text, length);
    // Clears what the caller's value held, since the reader adds to its lists and would otherwise
    // find old keys "given twice".
    out = Value();
    if (reader.Document(out))
        return true;
    errorOffset = reader.m_at;
    why = reader.m_why;
    return false;
}

void AppendString(const std::string& text, std::string& out) {
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // Where char is signed, bytes of 0x80 and up are negative; without the cast they would
        // pass as control characters and index kHex out of bounds.
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace json
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
