#include "capi/CStrings.h"

#include <string.h>

#include <tivolen/units/tivolen_units.h>

#include "core/Utf8.h"
#include "expression/Parser.h"
#include "names/NameLimits.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace capi {

// The platform's wchar_t takes the path of its width (UTF-16 on Windows).
bool DecodeUtf8(const char* text, std::wstring& out) {
    return utf::DecodeUtf8(text, out);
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
    if (name == nullptr || !utf::Utf8Length(name, length)) {
        if (needed != nullptr)
            *needed = 0;
        return TVU_FAILED;
    }
    if (needed != nullptr)
        *needed = length + 1;
    if (buffer == nullptr || size <= length)
        return TVU_FAILED;
    utf::EncodeUtf8(name, buffer);
    return TVU_OK;
}

bool DecodeUnitText(const char* text, std::wstring& out) {
    if (text == nullptr ||
        strnlen(text, expression::kMaxTextLength + 1) > expression::kMaxTextLength)
        return false;
    return DecodeUtf8(text, out);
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
