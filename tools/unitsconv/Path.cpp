/*
 * Routes a conversion to UnitExpression when the contract's result is asked for, and to
 * ExactConverter otherwise. A value known only as a double enters through the overload without
 * text. A typed value enters through the other one, which tries its decimal text first and falls
 * back on the double.
 */
#include "Path.h"

#include <tivolen/units/ExactConverter.h>

#include "Catalogue.h"

namespace unitsconv {

using tivolen::platform::core::units::ErrorCode;
using tivolen::platform::core::units::ExactConverter;
using tivolen::platform::core::units::UnitExpression;

std::string ExactText(const std::string& typed, const UnitExpression& expression) {
    // An operand whose unit is 0 has no catalogue name to give, so its typed text is passed on.
    return expression.GetUnit() != 0 ? Catalogue::NameOf(expression.GetUnit()) : typed;
}

ErrorCode ConvertOnPath(const ConversionPath& path, double value, double& result) {
    if (path.contract) {
        if (path.difference)
            return UnitExpression::ConvertDifference(value, path.from, result, path.to);
        return UnitExpression::Convert(value, path.from, result, path.to);
    }
    const int from = path.from.GetUnit();
    const int to = path.to.GetUnit();
    if (from != 0 && to != 0) {
        return path.difference ? ExactConverter::ConvertDifference(value, from, result, to)
                               : ExactConverter::Convert(value, from, result, to);
    }
    // One side without a unit number is enough to send both through their texts, so fromText and
    // toText must be filled for catalogue units too.
    if (path.difference)
        return ExactConverter::ConvertExpressionDifference(value, path.fromText.c_str(), result,
                                                           path.toText.c_str());
    return ExactConverter::ConvertExpression(value, path.fromText.c_str(), result,
                                             path.toText.c_str());
}

ErrorCode ConvertOnPath(const ConversionPath& path, std::string_view text, double value,
                        double& result) {
    if (!path.contract) {
        std::string decimal(text);
        // "+2.5" is passed on as "2.5".
        if (!decimal.empty() && decimal[0] == '+')
            decimal.erase(0, 1);
        double exact = 0.0;
        const ErrorCode code =
            path.difference
                ? ExactConverter::ConvertDecimalDifference(decimal.c_str(), path.fromText.c_str(),
                                                           exact, path.toText.c_str())
                : ExactConverter::ConvertDecimal(decimal.c_str(), path.fromText.c_str(), exact,
                                                 path.toText.c_str());
        // Only success ends here. After any other code the double is converted instead, and the
        // caller sees that call's code.
        if (code == tivolen::platform::core::units::eOk) {
            result = exact;
            return code;
        }
    }
    return ConvertOnPath(path, value, result);
}

}  // namespace unitsconv
