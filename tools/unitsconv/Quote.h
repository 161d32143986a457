// User text in messages: quoted so that it cannot steer a terminal, and the
// ASCII-only case folding names are matched with.
#ifndef UNITSCONV_QUOTE_H
#define UNITSCONV_QUOTE_H

#include <string>
#include <string_view>

namespace unitsconv {

/// The text in single quotes, with control bytes, quotes, backslashes and
/// malformed UTF-8 escaped, cut short when it is long.
std::string Quote(std::string_view text);

/// True for a code point above ASCII that shows as nothing, as a blank or as
/// a change of direction (controls, spaces, separators, format characters):
/// Quote names it as \u{...} rather than print it.
bool IsUnseen(unsigned long point);

/// Case folding for ASCII only: unit names are ASCII, and a locale must never
/// change what matches.
char LowerAscii(char c);
std::string LowerAscii(std::string_view text);

}  // namespace unitsconv

#endif
