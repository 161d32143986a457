// Plain-text layout for the look-up commands: padded columns and lists.
#ifndef UNITSCONV_COLUMNS_H
#define UNITSCONV_COLUMNS_H

#include <stddef.h>

#include <string>
#include <vector>

namespace unitsconv {

/// The text padded with spaces on the right to `width`.
std::string Pad(const std::string& text, size_t width);
/// The text padded with spaces on the left to `width`.
std::string PadLeft(const std::string& text, size_t width);
/// "a, b, c".
std::string Joined(const std::vector<std::string>& items);

}  // namespace unitsconv

#endif
