/*
 * Writes a number in hexadecimal at a fixed width, highest digit first: 0x1f in four digits is
 * 001f.
 */
#include "Escape.h"

namespace unitsconv {

void AppendHex(std::string& out, const char* prefix, unsigned long value, int digits) {
    static const char kHex[] = "0123456789abcdef";
    out += prefix;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += kHex[(value >> shift) & 0xF];
}

}  // namespace unitsconv
