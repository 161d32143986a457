// What the two escapers (quoted messages and JSON strings) share: reading one
// UTF-8 sequence strictly, and writing an escape in hexadecimal.
#ifndef UNITSCONV_ESCAPE_H
#define UNITSCONV_ESCAPE_H

#include <stddef.h>

#include <string>

namespace unitsconv {

/// The length of the well-formed UTF-8 sequence at `text` (shortest form, no
/// surrogates, at most U+10FFFF) and its code point; 0 when it is malformed.
size_t DecodeUtf8(const unsigned char* text, size_t size, unsigned long& point);

/// Appends `prefix` and `value` as `digits` lower-case hexadecimal digits.
void AppendHex(std::string& out, const char* prefix, unsigned long value, int digits);

}  // namespace unitsconv

#endif
