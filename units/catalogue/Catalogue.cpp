#include "catalogue/Catalogue.h"

#include <limits>
#include <typeinfo>

#include "core/ConverterAccess.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace catalogue {

namespace {

struct GroupSpan {
    const UnitRow* rows;
    const UnitRow* end;
};

// Group number g is entry g - 1.
const GroupSpan kGroups[kGroupCount] = {
#define GROUP(number, name, units, ...) {k##name, k##name + units},
#include "catalogue/Groups.def"
};

// The list of groups and the public enumeration agree: each group's code is
// its number in the group field, and the numbers run 1, 2, 3, ... in order.
constexpr int kGroupNumbers[kGroupCount] = {
#define GROUP(number, ...) number,
#include "catalogue/Groups.def"
};
constexpr bool NumbersRunInOrder() {
    for (int g = 1; g <= kGroupCount; ++g) {
        if (kGroupNumbers[g - 1] != g)
            return false;
    }
    return true;
}
static_assert(NumbersRunInOrder(), "Groups.def must list groups 1, 2, 3, ... in order");
#define GROUP(number, name, ...)                                                   \
    static_assert(::ksv::IDesignPropertyUnits::e##name == (number << kGroupShift), \
                  "Groups.def and teGroup disagree on the code of " #name);
#include "catalogue/Groups.def"

}  // namespace

GroupRows RowsOfGroup(int group) {
    if (group < 1 || group > kGroupCount)
        return GroupRows{nullptr, 0};
    const GroupSpan& span = kGroups[group - 1];
    return GroupRows{span.rows, static_cast<size_t>(span.end - span.rows)};
}

const UnitRow* FindRow(int typeCode) {
    if ((typeCode & ~kTypeMask) != 0)
        return nullptr;
    const GroupRows group = RowsOfGroup(GroupNumberOf(typeCode));
    const int unit = UnitNumberOf(typeCode);
    if (unit < 1 || static_cast<size_t>(unit) > group.count)
        return nullptr;
    return &group.rows[unit - 1];
}

GenericConverter Resolver::Eval(Ref ref) {
    const UnitConverter* unit = Get(ref.code);
    if (unit == nullptr) {
        return GenericConverter(std::numeric_limits<double>::quiet_NaN());
    }
    // A linear unit takes part with its factor and tag only; its offset drops out.
    if (typeid(*unit) == typeid(LinearConverter)) {
        const LinearConverter& linear = static_cast<const LinearConverter&>(*unit);
        return GenericConverter(ConverterAccess::Factor(linear), linear.GetDimTag());
    }
    return static_cast<const GenericConverter&>(*unit);
}

UnitConverter* Resolver::Make(LinearForm form) {
    typedef Quantity<0, 0, 0, 0, 1, 0, 0> Temperature;
    return new LinearConverter(Temperature(form.factor), Temperature(form.offset));
}

UnitConverter* Resolver::Make(CopyForm form) {
    const UnitConverter* unit = Get(form.code);
    if (unit == nullptr || typeid(*unit) != typeid(GenericConverter)) {
        Problem(form.code, "a copy names a unit that is not a generic converter");
        return new GenericConverter(std::numeric_limits<double>::quiet_NaN());
    }
    return new GenericConverter(static_cast<const GenericConverter&>(*unit));
}

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
