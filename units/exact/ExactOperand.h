// One side of an exact conversion given as a unit expression: the parsed
// expression (its dimension, whether it keeps an offset) and its exact value,
// evaluated from the parser's trace with each word's exact value and each
// number as the decimal it spells.
#ifndef TIVOLEN_UNITS_EXACT_EXACTOPERAND_H
#define TIVOLEN_UNITS_EXACT_EXACTOPERAND_H

#include <stddef.h>

#include <tivolen/units/UnitExpression.h>

#include "exact/ExactPath.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace exact {

struct ExactOperand {
    UnitExpression expression;
    /// False when the exact value would exceed ExactConverter::kMaxExactBits.
    bool exact = false;
    /// Whether `entry` serves the fast path (a factor well inside the range
    /// of a double); the fallback converts the others.
    bool fast = false;
    ExactEntry entry{};
    double offsetHigh = 0.0;
    double offsetLow = 0.0;
    ExactSide side;
};

/// Parses a UTF-8 text (null: refused) and evaluates it exactly.
void ReadOperand(const char* text, ExactOperand& out);

/// The operand of a catalogue unit (type or symbol code).
void UnitOperand(int code, ExactOperand& out);

}  // namespace exact
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
