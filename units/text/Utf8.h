// UTF-8 and wide text for the text layer: the layer works on UTF-8 and
// serves wide callers through these two conversions.
#ifndef TIVOLEN_UNITS_TEXT_UTF8_H
#define TIVOLEN_UNITS_TEXT_UTF8_H

#include <stddef.h>

#include <string>
#include <vector>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace text {

/// Encodes `length` wide code units. `offsets` (when not null) receives, for
/// each code unit and one past the end, the byte offset it starts at. False
/// at the first code unit that is no Unicode scalar value, with `bad` its index.
bool WideToUtf8(const wchar_t* text, size_t length, std::string& out, std::vector<size_t>* offsets,
                size_t& bad);

/// Decodes UTF-8 the library wrote itself (always well formed).
std::wstring Utf8ToWide(const std::string& text);

}  // namespace text
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
