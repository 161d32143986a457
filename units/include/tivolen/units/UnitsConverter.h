// Conversion of values between two unit codes, and the factor between them.
#ifndef TIVOLEN_UNITS_UNITSCONVERTER_H
#define TIVOLEN_UNITS_UNITSCONVERTER_H

#include <tivolen/units/UnitTypes.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

/// A unit code is a type code or a symbol code (which denotes its type).
/// The static members may be called from any number of threads; an object
/// changed with SetUnit or assignment is the caller's to guard.
class TIVOLEN_UNITS_API UnitsConverter {
public:
    /// An unset converter (both codes -1).
    UnitsConverter();
    /// SetUnit(from, to) on an unset converter; a failed validation leaves it unset.
    UnitsConverter(int from, int to);
    UnitsConverter(const UnitsConverter& other) = default;
    UnitsConverter& operator=(const UnitsConverter& other);

    /// Sets both codes after validating the pair; a 0 keeps the current code.
    /// On failure answers eIncompatibleUnits and leaves the converter unset.
    ErrorCode SetUnit(int from, int to);
    /// Writes the source and target codes; a null pointer is skipped.
    void GetUnit(int* from, int* to) const;

    /// Convert(value, from, result, to, true).
    static ErrorCode Convert(double value, int from, double& result, int to);
    /// Converts `value` from unit `from` into unit `to`. Equal types pass the
    /// value through, as does Unitless on either side when
    /// `unitlessPassThrough` is set. On failure (a code without a converter,
    /// different dimensions) answers eIncompatibleUnits with result 0.0. The
    /// numbers are constant data, so conversions answer even before the
    /// library has finished loading; a unit that only its registered
    /// converter can convert then answers eNotInitialized (result 0.0).
    static ErrorCode Convert(double value, int from, double& result, int to,
                             bool unitlessPassThrough);
    /// The value converted with this converter's codes; 0.0 on failure.
    double Convert(double value) const;
    /// The array Convert with this converter's codes and the unitless
    /// pass-through on; an unset converter copies the values.
    ErrorCode Convert(const double* values, double* results, size_t count) const;
    /// Converts values[i] from unit `from` into results[i] in unit `to` for
    /// every i below `count`, each bit for bit what the scalar Convert gives
    /// for that value. `results` may be `values` or overlap it: each result is
    /// the conversion of the value that stood at its index before the call.
    /// Answers what the scalar Convert answers for the pair, and on failure
    /// sets every result to 0.0. A null `values` or `results` with a nonzero
    /// count answers eFailed (setting the results to 0.0 when they are there).
    static ErrorCode Convert(const double* values, int from, double* results, int to, size_t count,
                             bool unitlessPassThrough = true);
    /// f such that value-in-from * f = value-in-to; 0.0 when there is no
    /// such factor (missing unit, different dimensions, different zero points).
    static double Factor(int from, int to);
    /// Factor(source, target); 0.0 for an unset converter.
    double Factor() const;

private:
    /// An SI value of dimension `tag` into unit `to`.
    static ErrorCode Convert(double value, const int (&tag)[7], double& result, int to);
    /// A value in unit `from` into the SI value, checking the dimension `tag`.
    static ErrorCode Convert(double value, int from, double& result, const int (&tag)[7]);

    int m_from;
    int m_to;
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
