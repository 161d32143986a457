// UTF-8 as the tools write and read it: wide names out, user text in.
#ifndef TIVOLEN_UNITS_TOOLS_UTF8_H
#define TIVOLEN_UNITS_TOOLS_UTF8_H

#include <stddef.h>

#include <string>

namespace tivolen {
namespace tools {

/// A wide name as UTF-8; an empty string for null.
std::string Utf8(const wchar_t* text);

/// The length of the well-formed UTF-8 sequence at `text` (shortest form, no
/// surrogates, at most U+10FFFF) and its code point; 0 when it is malformed.
size_t DecodeUtf8(const unsigned char* text, size_t size, unsigned long& point);

}  // namespace tools
}  // namespace tivolen

#endif
