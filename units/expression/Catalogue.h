// What the expression layer reads of the catalogue's units: their numbers,
// the units equal to a given factor and tag, and their notes.
#ifndef TIVOLEN_UNITS_EXPRESSION_CATALOGUE_H
#define TIVOLEN_UNITS_EXPRESSION_CATALOGUE_H

#include <stddef.h>

#include <tivolen/units/UnitTypes.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace expression {

/// A unit's conversion: SI = value * factor (+ offset when linear).
struct UnitNumbers {
    double factor;
    double offset;  // 0.0 unless linear
    bool linear;
    DimTag tag;
};

/// The numbers of a type or symbol code; false for a code without a
/// converter the layer can read.
bool ReadUnit(int code, UnitNumbers& numbers);

/// The count of catalogue units with this tag, exactly this factor and
/// offset (compared bit for bit); writes their type codes, ascending, to
/// `units` when not null.
size_t FindEqualUnits(const int (&tag)[7], double factor, double offset, int* units);

/// The unit those units name: the first in code order when all are of one
/// group (kN/m^2 is Kilopascal as much as KilonewtonPerSquareMeter); 0 when
/// they are of several, since a reader may mean either (N*m is energy or
/// torque, m/km no angle), or when there are none.
int EqualUnitOfOneGroup(const int (&tag)[7], double factor, double offset);
/// The first of those in `group` (a group, type or symbol code), or 0.
int FirstEqualUnitInGroup(const int (&tag)[7], double factor, double offset, int group);

/// The note a unit type carries (Markdown, UTF-8), or null.
const char* NoteOf(int unit);

}  // namespace expression
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
