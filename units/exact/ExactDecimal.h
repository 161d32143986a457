// The exact conversion of a decimal typed as text, the common case fast: a
// decimal of at most 15 digits, M * 10^k, between two operands whose exact
// values are small rationals converts through their integer map, with 10^k
// folded into it, so that no big number is made. A plan per thread keeps the
// last pair of operand texts' map, since a tool converts line after line
// between the same two.
#ifndef TIVOLEN_UNITS_EXACT_EXACTDECIMAL_H
#define TIVOLEN_UNITS_EXACT_EXACTDECIMAL_H

#include "exact/ExactPath.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace exact {

/// The map of two exact sides (offsets counted when `offsets`), where
/// neither has pi and every part stays below 2^62.
bool MapOfSides(const ExactSide& from, const ExactSide& to, bool offsets, IntegerMap& map);

/// Keeps `map` as the plan of this pair of texts (for differences or not);
/// texts of 64 bytes or more are not kept.
void KeepDecimalPlan(const char* from, const char* to, bool difference, const IntegerMap& map);

/// The conversion of the decimal text `value` by the kept plan of `from`
/// and `to`, when there is one, the text is a short decimal and the fast
/// path decides its rounding. False leaves everything to the full path,
/// which answers the same.
bool DecimalByPlan(const char* value, const char* from, const char* to, bool difference,
                   double& result);

}  // namespace exact
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
