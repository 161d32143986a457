// The generated tables write their doubles as hexadecimal literals (%a):
// 0x1.3851eb851eb85p-2. A table that keeps only the numbers other than zero
// tells a zero by the literal's text, which a comparison of values cannot
// do for a negative zero.
#ifndef TIVOLEN_UNITS_CORE_HEXLITERAL_H
#define TIVOLEN_UNITS_CORE_HEXLITERAL_H

namespace tivolen {
namespace platform {
namespace core {
namespace units {

/// True for a literal of positive zero, 0x0p+0.
constexpr bool IsPositiveZeroLiteral(const char* text) {
    return text[0] == '0' && text[1] == 'x' && text[2] == '0' && text[3] == 'p';
}

/// True for a literal of either zero.
constexpr bool IsZeroLiteral(const char* text) {
    return IsPositiveZeroLiteral(text[0] == '-' ? text + 1 : text);
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
