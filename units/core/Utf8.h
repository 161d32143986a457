// The library's one text codec: strict UTF-8 and the wide text of the C++
// interface, for the C interface, the text layer and the expression parser.
//
// UTF-8 is read strictly: overlong forms, surrogates, values beyond U+10FFFF
// and sequences cut short are refused, so malformed text can never be read
// as different, valid text. A wide code unit is UTF-32 where wchar_t is 32
// bits wide (Linux) and UTF-16 where it is 16 bits (Windows), so characters
// beyond U+FFFF are surrogate pairs there. The code unit type is a template
// parameter so that both widths are tested on any platform.
#ifndef TIVOLEN_UNITS_CORE_UTF8_H
#define TIVOLEN_UNITS_CORE_UTF8_H

#include <stddef.h>

#include <string>
#include <vector>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace utf {

/// True for a Unicode scalar value: at most U+10FFFF, and no surrogate.
inline bool IsScalarValue(unsigned long cp) {
    return cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

/// The length of the UTF-8 sequence that starts `text` (at most `size`
/// bytes), with its scalar value in `cp`; 0 when it is malformed. A NUL ends
/// any sequence, so a NUL-terminated text may pass a size it does not know.
inline size_t DecodeUtf8Character(const unsigned char* text, size_t size, unsigned long& cp) {
    if (size == 0)
        return 0;
    const unsigned lead = text[0];
    size_t more;
    unsigned long minimum;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        cp = lead & 0x1F;
        more = 1;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        cp = lead & 0x0F;
        more = 2;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        cp = lead & 0x07;
        more = 3;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (more > size - 1)
        return 0;
    for (size_t i = 1; i <= more; ++i) {
        const unsigned next = text[i];
        if ((next & 0xC0) != 0x80)
            return 0;  // also at a terminating NUL
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < minimum || !IsScalarValue(cp))
        return 0;
    return more + 1;
}

/// The count of UTF-8 bytes of a scalar value.
inline size_t Utf8Size(unsigned long cp) {
    return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}

/// Writes the UTF-8 of a scalar value to `out` (room for 4 bytes); answers
/// how many bytes it wrote.
inline size_t EncodeUtf8Character(unsigned long cp, char* out) {
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (cp >> 12));
        out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (cp >> 18));
    out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

/// Appends one scalar value as one code unit, or as a surrogate pair where a
/// code unit has 16 bits.
template <class Unit>
void AppendScalar(std::basic_string<Unit>& out, unsigned long cp) {
    if (sizeof(Unit) == 2 && cp >= 0x10000) {
        out.push_back(static_cast<Unit>(0xD800 + ((cp - 0x10000) >> 10)));
        out.push_back(static_cast<Unit>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
        out.push_back(static_cast<Unit>(cp));
    }
}

/// Reads the character at `p`, before `end` (a surrogate pair is one where a
/// code unit has 16 bits), and answers how many code units it takes; 0 for a
/// code unit that is no scalar value: a lone or reversed surrogate, a value
/// beyond U+10FFFF, a negative unit.
template <class Unit>
size_t DecodeWideCharacter(const Unit* p, const Unit* end, unsigned long& cp) {
    if (p >= end)
        return 0;
    // A negative unit becomes a value far beyond U+10FFFF and is refused.
    cp = static_cast<unsigned long>(static_cast<long>(*p));
    size_t length = 1;
    if (sizeof(Unit) == 2) {
        cp &= 0xFFFF;
        if (cp >= 0xD800 && cp < 0xDC00 && p + 1 < end) {
            const unsigned long low = static_cast<unsigned long>(p[1]) & 0xFFFF;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                length = 2;
            }
        }
    }
    return IsScalarValue(cp) ? length : 0;
}

/// The same for a NUL-terminated text, moving `p` past the character. False
/// for a code unit that is no scalar value.
template <class Unit>
bool NextScalar(const Unit*& p, unsigned long& cp) {
    // A pair never takes the NUL: the low half is read only when it is there.
    const Unit* end = p + (p[0] != 0 && p[1] != 0 ? 2 : 1);
    const size_t length = DecodeWideCharacter(p, end, cp);
    p += length != 0 ? length : 1;
    return length != 0;
}

/// Strict UTF-8 (`length` bytes) into wide code units, appended to `out`.
/// False at the first malformed sequence, with `bad` its byte offset.
template <class Unit>
bool DecodeUtf8(const char* text, size_t length, std::basic_string<Unit>& out, size_t& bad) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    for (size_t at = 0; at < length;) {
        unsigned long cp = 0;
        const size_t size = DecodeUtf8Character(bytes + at, length - at, cp);
        if (size == 0) {
            bad = at;
            return false;
        }
        AppendScalar(out, cp);
        at += size;
    }
    return true;
}

/// Strict UTF-8 of a NUL-terminated text into wide code units.
template <class Unit>
bool DecodeUtf8(const char* text, std::basic_string<Unit>& out) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
        unsigned long cp = 0;
        const size_t length = DecodeUtf8Character(p, static_cast<size_t>(-1), cp);
        if (length == 0)
            return false;
        AppendScalar(out, cp);
        p += length;
    }
    return true;
}

/// UTF-8 the library holds itself (always well formed) as wide text.
inline std::wstring Utf8ToWide(const std::string& text) {
    std::wstring out;
    out.reserve(text.size());
    size_t bad = 0;
    DecodeUtf8(text.data(), text.size(), out, bad);
    return out;
}

/// The UTF-8 length of a NUL-terminated wide text, without its NUL; false
/// when it holds a code unit that is no scalar value.
template <class Unit>
bool Utf8Length(const Unit* text, size_t& length) {
    length = 0;
    unsigned long cp = 0;
    for (const Unit* p = text; *p != 0;) {
        if (!NextScalar(p, cp))
            return false;
        length += Utf8Size(cp);
    }
    return true;
}

/// Writes the UTF-8 of a wide text Utf8Length accepted, and a NUL, to `out`
/// (room for that length + 1).
template <class Unit>
void EncodeUtf8(const Unit* text, char* out) {
    unsigned long cp = 0;
    for (const Unit* p = text; *p != 0;) {
        NextScalar(p, cp);
        out += EncodeUtf8Character(cp, out);
    }
    *out = '\0';
}

/// Encodes `length` wide code units into `out`. `offsets` (when not null)
/// receives, for each code unit and one past the end, the byte offset it
/// starts at (both halves of a pair start at the same byte). False at the
/// first code unit that is no scalar value, with `bad` its index.
template <class Unit>
bool WideToUtf8(const Unit* text, size_t length, std::string& out, std::vector<size_t>* offsets,
                size_t& bad) {
    out.clear();
    for (size_t i = 0; i < length;) {
        unsigned long cp = 0;
        const size_t units = DecodeWideCharacter(text + i, text + length, cp);
        if (units == 0) {
            bad = i;
            return false;
        }
        if (offsets != nullptr)
            offsets->insert(offsets->end(), units, out.size());
        char bytes[4];
        out.append(bytes, EncodeUtf8Character(cp, bytes));
        i += units;
    }
    if (offsets != nullptr)
        offsets->push_back(out.size());
    return true;
}

}  // namespace utf
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
