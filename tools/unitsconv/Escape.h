// What the two escapers (quoted messages and JSON strings) share: reading one
// UTF-8 sequence strictly, and writing an escape in hexadecimal.
#ifndef UNITSCONV_ESCAPE_H
#define UNITSCONV_ESCAPE_H

#include <string>

#include "Utf8.h"

namespace unitsconv {

using tivolen::tools::DecodeUtf8;

/// Appends `prefix` and `value` as `digits` lower-case hexadecimal digits.
void AppendHex(std::string& out, const char* prefix, unsigned long value, int digits);

}  // namespace unitsconv

#endif
