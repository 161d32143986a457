// Small numeric helpers: rounding to a step, floating-point tests and thin
// wrappers over the standard mathematics functions.
#ifndef TIVOLEN_UNITS_MATHUTILITIES_H
#define TIVOLEN_UNITS_MATHUTILITIES_H

#include <tivolen/units/UnitTypes.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

class TIVOLEN_UNITS_API MathUtilities {
public:
    /// How the quotient value / step is rounded.
    enum RoundingType : int {
        eRoundNearest = 0,  ///< nearer whole number; halves go towards +infinity
        eRoundUp = 1,       ///< ceiling
        eRoundDown = 2      ///< floor
    };

    static double _fabs(double value);
    static double _sqrt(double value);
    static double _pow(double base, double exponent);
    static double _sin(double radians);
    static double _cos(double radians);
    static double _tan(double radians);
    /// True exactly for a NaN.
    static bool _isNaN(double value);
    /// True when the value is neither infinite nor a NaN.
    static bool _isFinite(double value);
    /// The value rounded to a whole multiple of `step` (the value itself for a
    /// zero step); the rounding applies to value / step.
    static double _round(double value, double step, RoundingType type);
    /// The value rounded to the nearest int (halves towards +infinity);
    /// -2147483648 for a NaN or a result outside the int range.
    static int _round(double value);
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
