// UTF-8 as the tools write and read it: wide names out, user text in.
//
// The tools are hosts of the public headers only, and the library exports no
// text codec (it is no text library), so the tools keep this small copy of
// the library's codec (units/core/Utf8.h). The test
// tests/wide/WideUtf8Test.cpp holds the two equal on every character.
#ifndef TIVOLEN_UNITS_TOOLS_UTF8_H
#define TIVOLEN_UNITS_TOOLS_UTF8_H

#include <stddef.h>

#include <string>
#include <vector>

namespace tivolen {
namespace tools {

/// A wide text as UTF-8 (a surrogate pair is one character where wchar_t is
/// 16 bits wide); an empty string for null. A code unit that is no scalar
/// value becomes U+FFFD.
std::string Utf8(const wchar_t* text);

/// The length of the well-formed UTF-8 sequence at `text` (shortest form, no
/// surrogates, at most U+10FFFF) and its code point; 0 when it is malformed.
size_t DecodeUtf8(const unsigned char* text, size_t size, unsigned long& point);

/// The text as wide code units (surrogate pairs where wchar_t is 16 bits
/// wide), appended to `wide`, with the byte offset each code unit starts at
/// (and one past the end) appended to `offsets`; false at the first
/// malformed byte, `bad` its offset.
bool Widen(const std::string& text, std::wstring& wide, std::vector<size_t>& offsets, size_t& bad);

}  // namespace tools
}  // namespace tivolen

#endif
