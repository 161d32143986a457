// The array conversion of the C interface: one call for a whole block of
// values, so a caller from another language (numpy through ctypes) pays the
// crossing once rather than once per value.
#include <tivolen/units/tivolen_units.h>

#include <tivolen/units/UnitsConverter.h>

extern "C" {

int tvu_convert_array(const double* values, int from, double* results, int to, size_t count) {
    return tivolen::platform::core::units::UnitsConverter::Convert(values, from, results, to,
                                                                   count);
}

}  // extern "C"
