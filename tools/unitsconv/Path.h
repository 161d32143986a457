// Which of the library's two conversion paths the tool's results come from:
// the exact path (the double nearest the true value) unless --contract asks
// for the contract's bits, which the library's APIs give by default.
#ifndef UNITSCONV_PATH_H
#define UNITSCONV_PATH_H

#include <string>
#include <string_view>

#include <tivolen/units/UnitExpression.h>

namespace unitsconv {

struct ConversionPath {
    bool contract = false;
    bool difference = false;  // offsets left out
    tivolen::platform::core::units::UnitExpression from;
    tivolen::platform::core::units::UnitExpression to;
    /// Each side as the exact path reads it: the text of an expression, or
    /// the global name of a catalogue unit however it was named.
    std::string fromText;
    std::string toText;
};

/// The text the exact path reads for an operand.
std::string ExactText(const std::string& typed,
                      const tivolen::platform::core::units::UnitExpression& expression);

tivolen::platform::core::units::ErrorCode ConvertOnPath(const ConversionPath& path, double value,
                                                        double& result);

/// The same for a value typed as `text` and read as `value`: on the exact
/// path a plain decimal converts as the decimal it spells (-273.15 degC is
/// 0 K), anything else (5'-3 1/2") as the double it was read as.
tivolen::platform::core::units::ErrorCode ConvertOnPath(const ConversionPath& path,
                                                        std::string_view text, double value,
                                                        double& result);

}  // namespace unitsconv

#endif
