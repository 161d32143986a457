// Plain-text layout for the look-up commands: padded columns and lists.
#ifndef UNITSCONV_COLUMNS_H
#define UNITSCONV_COLUMNS_H

#include <stddef.h>

#include <string>
#include <vector>

namespace unitsconv {

/// The characters of UTF-8 text, which is what a column's width counts.
size_t CodePoints(const std::string& text);
/// The text padded with spaces on the right to `width` characters.
std::string Pad(const std::string& text, size_t width);
/// The text padded with spaces on the left to `width` characters.
std::string PadLeft(const std::string& text, size_t width);
/// "a, b, c".
std::string Joined(const std::vector<std::string>& items);

}  // namespace unitsconv

#endif
