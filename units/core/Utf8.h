// Strict UTF-8, one character at a time: overlong forms, surrogates, values
// beyond U+10FFFF and sequences cut short are refused, so malformed text can
// never be read as different, valid text.
#ifndef TIVOLEN_UNITS_CORE_UTF8_H
#define TIVOLEN_UNITS_CORE_UTF8_H

#include <stddef.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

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

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
