#include <tivolen/units/MathUtilities.h>

#include <math.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

double MathUtilities::_fabs(double value) {
    return fabs(value);
}
double MathUtilities::_sqrt(double value) {
    return sqrt(value);
}
double MathUtilities::_pow(double base, double exponent) {
    return pow(base, exponent);
}
double MathUtilities::_sin(double radians) {
    return sin(radians);
}
double MathUtilities::_cos(double radians) {
    return cos(radians);
}
double MathUtilities::_tan(double radians) {
    return tan(radians);
}
bool MathUtilities::_isNaN(double value) {
    return isnan(value);
}
bool MathUtilities::_isFinite(double value) {
    return isfinite(value);
}

double MathUtilities::_round(double value, double step, RoundingType type) {
    if (step == 0.0)
        return value;
    const double q = value / step;
    switch (type) {
        case eRoundNearest: {
            const double a = ceil(q);
            const double b = floor(q);
            return (q - b) >= (a - q) ? a * step : b * step;
        }
        case eRoundUp:
            return ceil(q) * step;
        case eRoundDown:
            return floor(q) * step;
    }
    // Not a rounding type: the unrounded quotient.
    return q;
}

int MathUtilities::_round(double value) {
    const double whole = _round(value, 1.0, eRoundNearest);
    // Converting a NaN or an out-of-range double to int is undefined; answer
    // the int minimum for those instead.
    if (!(whole >= -2147483648.0 && whole <= 2147483647.0))
        return -2147483647 - 1;
    return static_cast<int>(whole);
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
