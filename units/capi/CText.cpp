// The C interface of the text layer: UTF-8 throughout, the C++ answers.
#include <tivolen/units/tivolen_units.h>

#include <string.h>

#include <tivolen/units/UnitsText.h>

#include "capi/CStrings.h"

using tivolen::platform::core::units::NumberFormat;
using tivolen::platform::core::units::UnitsText;

extern "C" {

// A null symbol text still goes through CopyText, which answers TVU_FAILED with *needed at 0. For
// "deg C" it reports 6 bytes, the five characters and the NUL.
int tvu_symbol_text(int symbol, int ascii, char* buffer, size_t size, size_t* needed) {
    return tivolen::platform::core::units::capi::CopyText(
        ascii != 0 ? UnitsText::GetSymbolTextAscii(symbol) : UnitsText::GetSymbolTextUtf8(symbol),
        buffer, size, needed);
}

int tvu_format(double value, int symbol, int number_format, int precision, char* buffer,
               size_t size, size_t* needed) {
    return UnitsText::FormatUtf8(value, symbol, static_cast<NumberFormat>(number_format), precision,
                                 buffer, size, needed);
}

int tvu_parse_value(const char* text, int symbol, double* value, size_t* error_offset) {
    // ParseValueUtf8 takes the result by reference, so a null pointer must be turned away before
    // it is dereferenced below.
    if (value == nullptr) {
        if (error_offset != nullptr)
            *error_offset = 0;
        return TVU_FAILED;
    }
    // strlen on a null pointer is undefined, so a null text goes on with length 0.
    const size_t length = text != nullptr ? strlen(text) : 0;
    return UnitsText::ParseValueUtf8(text, length, symbol, *value, error_offset);
}

}  // extern "C"
