// A unit argument of the tool: a catalogue unit named by a global name,
// alias, symbol or code (as the look-ups read them), or else a unit
// expression ("kN/m^2", "W/(m2·K)") read by the library's parser.
#ifndef UNITSCONV_OPERAND_H
#define UNITSCONV_OPERAND_H

#include <string>

#include <tivolen/units/UnitExpression.h>

#include "Catalogue.h"
#include "Json.h"

namespace unitsconv {

struct UnitOperand {
    /// As given on the command line.
    std::string text;
    /// Found when one name or code of the catalogue names the unit; not found
    /// for an expression.
    Resolution named;
    /// What conversions use: the unit's own expression, or the parsed text.
    tivolen::platform::core::units::UnitExpression expression;
};

/// True for a catalogue unit named by one name or code.
inline bool IsNamed(const UnitOperand& operand) {
    return operand.named.found;
}

/// "Foot" for a catalogue unit, "'kN/m^2'" for an expression.
std::string OperandName(const UnitOperand& operand);

/// The dimension tag of the operand.
Tag TagOf(const UnitOperand& operand);

/// A catalogue unit as WriteCode writes it; an expression as
/// {"expression":..,"factor":..,"offset":..,"dimension":..,"exponents":[..],"si_unit":..,
/// "unit":..}, where "unit" is the first equal catalogue unit or 0.
void WriteOperand(Json& json, const UnitOperand& operand);

/// The text, a caret line under the bytes [offset, offset + length) of it, and
/// nothing when the text holds anything a terminal would not show as it is.
std::string CaretLines(const std::string& text, size_t offset, size_t length);

}  // namespace unitsconv

#endif
