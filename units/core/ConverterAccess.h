// Library-internal read access to a converter's numbers, for the catalogue
// builder and the direct conversion path.
#ifndef TIVOLEN_UNITS_CORE_CONVERTERACCESS_H
#define TIVOLEN_UNITS_CORE_CONVERTERACCESS_H

#include <typeinfo>

#include <tivolen/units/GenericConverter.h>
#include <tivolen/units/LinearConverter.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

struct ConverterAccess {
    static double Factor(const GenericConverter& c) { return c.m_factor; }
    static double Factor(const LinearConverter& c) { return c.m_factor; }
    static double Offset(const LinearConverter& c) { return c.m_offset; }
    /// SI = value * factor + offset for a converter of exactly one of the two
    /// classes (a derived class may convert differently); false otherwise.
    static bool Numbers(const UnitConverter& c, double& factor, double& offset) {
        if (typeid(c) == typeid(GenericConverter)) {
            factor = Factor(static_cast<const GenericConverter&>(c));
            offset = 0.0;
            return true;
        }
        if (typeid(c) == typeid(LinearConverter)) {
            factor = Factor(static_cast<const LinearConverter&>(c));
            offset = Offset(static_cast<const LinearConverter&>(c));
            return true;
        }
        return false;
    }
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
