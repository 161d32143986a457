// Library-internal read access to a converter's numbers, for the catalogue
// builder and the direct conversion path.
#ifndef TIVOLEN_UNITS_CORE_CONVERTERACCESS_H
#define TIVOLEN_UNITS_CORE_CONVERTERACCESS_H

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
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
