#include "capi/CStrings.h"

#include <string.h>

#include <tivolen/units/tivolen_units.h>

#include "names/NameLimits.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace capi {

namespace {

// The UTF-8 length of a wide name, without its NUL; false for a code unit
// that is no Unicode scalar value.
bool Utf8Length(const wchar_t* name, size_t& length) {
    length = 0;
    for (const wchar_t* p = name; *p != L'\0'; ++p) {
        const unsigned long cp = static_cast<unsigned long>(*p);
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        length += cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
    }
    return true;
}

void EncodeUtf8(const wchar_t* name, char* out) {
    for (const wchar_t* p = name; *p != L'\0'; ++p) {
        const unsigned long cp = static_cast<unsigned long>(*p);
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

}  // namespace

bool DecodeUtf8(const char* text, std::wstring& out) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
        const unsigned lead = *p++;
        unsigned cp;
        int more;
        unsigned minimum;
        if (lead < 0x80) {
            cp = lead;
            more = 0;
            minimum = 0;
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
            return false;
        }
        for (int i = 0; i < more; ++i) {
            const unsigned next = *p;
            if ((next & 0xC0) != 0x80)
                return false;  // also stops at the terminating NUL
            cp = (cp << 6) | (next & 0x3F);
            ++p;
        }
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        out.push_back(static_cast<wchar_t>(cp));
    }
    return true;
}

bool DecodeName(const char* text, std::wstring& out) {
    // A text longer than any name names nothing: refused before it is
    // decoded, so its length costs neither memory nor time.
    const size_t longest = names::LongestNameUtf8();
    if (strnlen(text, longest + 1) > longest)
        return false;
    return DecodeUtf8(text, out);
}

int CopyName(const wchar_t* name, char* buffer, size_t size, size_t* needed) {
    size_t length = 0;
    if (name == nullptr || !Utf8Length(name, length)) {
        if (needed != nullptr)
            *needed = 0;
        return TVU_FAILED;
    }
    if (needed != nullptr)
        *needed = length + 1;
    if (buffer == nullptr || size <= length)
        return TVU_FAILED;
    EncodeUtf8(name, buffer);
    return TVU_OK;
}

int CopyText(const char* text, char* buffer, size_t size, size_t* needed) {
    if (text == nullptr) {
        if (needed != nullptr)
            *needed = 0;
        return TVU_FAILED;
    }
    const size_t length = strlen(text);
    if (needed != nullptr)
        *needed = length + 1;
    if (buffer == nullptr || size <= length)
        return TVU_FAILED;
    memcpy(buffer, text, length + 1);
    return TVU_OK;
}

}  // namespace capi
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
