// The registry's owning wrapper around one converter.
#ifndef TIVOLEN_UNITS_CORE_CONVERTERHOLDER_H
#define TIVOLEN_UNITS_CORE_CONVERTERHOLDER_H

#include <tivolen/units/UnitConverter.h>

namespace tivolen {
namespace platform {
namespace core {
namespace units {

class ConverterHolder {
public:
    /// Takes ownership of `converter`, which may be null.
    explicit ConverterHolder(UnitConverter* converter) : m_converter(converter) {}
    ~ConverterHolder() {
        delete m_converter;
        m_converter = nullptr;
    }
    ConverterHolder(const ConverterHolder&) = delete;
    ConverterHolder& operator=(const ConverterHolder&) = delete;

    const UnitConverter* Converter() const { return m_converter; }

private:
    UnitConverter* m_converter;
};

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
