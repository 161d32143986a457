// The abstract converter: a unit's dimension and the operations that turn a
// value in the unit into the coherent SI value and back.
#ifndef TIVOLEN_UNITS_UNITCONVERTER_H
#define TIVOLEN_UNITS_UNITCONVERTER_H

#include <tivolen/units/UnitTypes.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

class TIVOLEN_UNITS_API UnitConverter {
public:
    /// The seven exponents become the tag, in DimTag order.
    UnitConverter(int length, int mass, int time, int current, int temperature, int amount,
                  int luminous);
    /// Copies the tag.
    explicit UnitConverter(const int (&tag)[7]);
    UnitConverter(const UnitConverter& other);
    UnitConverter& operator=(const UnitConverter& other);
    virtual ~UnitConverter();

    /// Converts an SI value of dimension `tag` into this unit. A tag other than
    /// this converter's answers eIncompatibleUnits and leaves `result` alone.
    virtual ErrorCode ConvertTo(double value, const int (&tag)[7], double& result) const = 0;
    /// Converts a value in this unit into the unit of `target`. On a tag
    /// mismatch answers eIncompatibleUnits with the SI value left in `result`;
    /// a null target answers eIncompatibleUnits and writes nothing.
    virtual ErrorCode ConvertFrom(double value, double& result,
                                  const UnitConverter* target) const = 0;
    /// Converts a value in this unit into the SI value, after checking that
    /// `tag` is this converter's; a mismatch answers eIncompatibleUnits and
    /// leaves `result` alone.
    virtual ErrorCode ConvertFrom(double value, double& result, const int (&tag)[7]) const = 0;
    /// The factor f with value-in-other = value-in-this * f. Answers eFailed,
    /// leaving `factor` alone, when the two are of different kinds or tags, or
    /// (for linear converters) have different offsets.
    virtual ErrorCode GetFactor(const UnitConverter* other, double& factor) const = 0;
    /// A new copy of this converter, of its own class; the caller deletes it.
    virtual UnitConverter* Clone() const = 0;

    /// The dimension of this converter's unit.
    const int (&GetDimTag() const)[7];

protected:
    static bool CheckTag(const int (&a)[7], const int (&b)[7]);
    static void CopyTag(int (&to)[7], const int (&from)[7]);
    static void AddTag(int (&result)[7], const int (&a)[7], const int (&b)[7]);
    static void SubtractTag(int (&result)[7], const int (&a)[7], const int (&b)[7]);

private:
    DimTag m_tag;
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
