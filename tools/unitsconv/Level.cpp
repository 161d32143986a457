// unitsconv level VALUE FROM TO: a level to its linear quantity and back, or
// between levels of one quantity (UnitLevels.h).
#include <tivolen/units/Units.h>

#include "Json.h"
#include "Messages.h"
#include "Numbers.h"
#include "Quote.h"
#include "Tool.h"

namespace unitsconv {

using tivolen::platform::core::units::eOk;
using tivolen::platform::core::units::UnitLevels;

// Each step returns early on failure, so standard output gets nothing unless the value was read
// and the conversion succeeded. The level's name or unit is passed on as typed, and UnitLevels
// alone decides which pairs can be converted.
int Tool::Level(const Operands& operands) {
    double value = 0.0;
    const ValueError read = ParseValue(operands[0], value);
    if (read != ValueError::kNone) {
        Error(Quote(operands[0]) + ": " + ValueErrorText(read));
        return kFailed;
    }
    double result = 0.0;
    UnitLevels::Problem problem = UnitLevels::eNoProblem;
    // On failure, problem carries the reason that the message spells out.
    if (UnitLevels::Convert(value, operands[1].c_str(), operands[2].c_str(), result, problem) !=
        eOk) {
        Error("cannot convert " + Quote(operands[1]) + " to " + Quote(operands[2]) + ": " +
              UnitLevels::DescribeProblem(problem));
        return kFailed;
    }
    if (m_options.json) {
        PutJson([&](Json& json) {
            json.BeginObject();
            json.Key("value").Number(value);
            json.Key("from").String(operands[1]);
            json.Key("to").String(operands[2]);
            // Only the result follows the precision option; the value above is written in its
            // shortest exact form, so that the input can be read back unchanged.
            json.Key("result").Number(result, m_options.precision);
            json.EndObject();
        });
        return kSucceeded;
    }
    std::string text;
    // The text form is made by the shared result check, which can still refuse the number; then no
    // line is printed.
    if (!ResultOrError(result, text))
        return kFailed;
    m_out.Put(text);
    m_out.Put('\n');
    return kSucceeded;
}

}  // namespace unitsconv
