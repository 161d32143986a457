// UTF-8 to and from the wide text of the C++ interface. A wide code unit is
// UTF-32 where wchar_t is 32 bits wide (Linux) and UTF-16 where it is 16 bits
// (Windows), so characters beyond U+FFFF become surrogate pairs there. The
// code unit type is a parameter so that both widths are tested on any
// platform.
#ifndef TIVOLEN_UNITS_CAPI_WIDEUTF8_H
#define TIVOLEN_UNITS_CAPI_WIDEUTF8_H

#include <stddef.h>

#include <string>

#include "core/Utf8.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace capi {
namespace utf {

using units::IsScalarValue;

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

/// Strict UTF-8 into wide code units: overlong forms, surrogates and values
/// beyond U+10FFFF are refused, so a malformed name can never be decoded into
/// a different, valid one.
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

/// Reads the character at `p` (a surrogate pair is one where a code unit has
/// 16 bits) and moves past it. False for a code unit that is no scalar value:
/// a lone or reversed surrogate, a value beyond U+10FFFF, a negative unit.
template <class Unit>
bool NextScalar(const Unit*& p, unsigned long& cp) {
    // A negative wchar_t becomes a value far beyond U+10FFFF and is refused.
    cp = static_cast<unsigned long>(*p++);
    if (sizeof(Unit) == 2 && cp >= 0xD800 && cp < 0xDC00) {
        const unsigned long low = static_cast<unsigned long>(*p);
        if (low >= 0xDC00 && low <= 0xDFFF) {
            ++p;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
    }
    return IsScalarValue(cp);
}

/// The UTF-8 length of a NUL-terminated wide text, without its NUL; false
/// when it holds a code unit that is no scalar value.
template <class Unit>
bool Utf8Length(const Unit* text, size_t& length) {
    length = 0;
    unsigned long cp;
    for (const Unit* p = text; *p != 0;) {
        if (!NextScalar(p, cp))
            return false;
        length += cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
    }
    return true;
}

/// Writes the UTF-8 of a wide text Utf8Length accepted, and a NUL, to `out`
/// (room for that length + 1).
template <class Unit>
void EncodeUtf8(const Unit* text, char* out) {
    unsigned long cp;
    for (const Unit* p = text; *p != 0;) {
        NextScalar(p, cp);
        if (cp < 0x80) {
            *out++ = static_cast<char>(cp);
        } else if (cp < 0x800) {
            *out++ = static_cast<char>(0xC0 | (cp >> 6));
            *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            *out++ = static_cast<char>(0xE0 | (cp >> 12));
            *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            *out++ = static_cast<char>(0xF0 | (cp >> 18));
            *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    *out = '\0';
}

}  // namespace utf
}  // namespace capi
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
