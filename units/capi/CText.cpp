// The C interface of the text layer: UTF-8 throughout, the C++ answers.
#include <tivolen/units/tivolen_units.h>

#include <string.h>

#include <tivolen/units/UnitsText.h>

using tivolen::platform::core::units::NumberFormat;
using tivolen::platform::core::units::UnitsText;

extern "C" {

int tvu_symbol_text(int symbol, int ascii, char* buffer, size_t size, size_t* needed) {
    const char* text =
        ascii != 0 ? UnitsText::GetSymbolTextAscii(symbol) : UnitsText::GetSymbolTextUtf8(symbol);
    if (text == nullptr) {
        if (needed != nullptr)
            *needed = 0;
        return TVU_FAILED;
    }
    const size_t length = strlen(text);
    if (needed != nullptr)
        *needed = length + 1;
    if (buffer == nullptr || size <= length)
        return TVU_FAILED;
    memcpy(buffer, text, length + 1);
    return TVU_OK;
}

int tvu_format(double value, int symbol, int number_format, int precision, char* buffer,
               size_t size, size_t* needed) {
    return UnitsText::FormatUtf8(value, symbol, static_cast<NumberFormat>(number_format), precision,
                                 buffer, size, needed);
}

int tvu_parse_value(const char* text, int symbol, double* value, size_t* error_offset) {
    if (value == nullptr) {
        if (error_offset != nullptr)
            *error_offset = 0;
        return TVU_FAILED;
    }
    const size_t length = text != nullptr ? strlen(text) : 0;
    return UnitsText::ParseValueUtf8(text, length, symbol, *value, error_offset);
}

}  // extern "C"
