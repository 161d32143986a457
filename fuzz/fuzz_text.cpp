// Drives the value formatter and parser of every symbol.
//
// Input: a symbol (a 16-bit index into the catalogue's symbols, or with the
// mode byte's low bit clear a raw 32-bit code), a number format byte (-1 to
// 6), a precision byte (a power of two up to 2^15 when the top bit is set,
// else -4 to 123), a value (as FuzzSupport reads it), then the rest of the
// input as a text to read back.
//
// Properties: the formatter's size answer matches what it writes, it never
// writes past the size it is given and writes nothing on a short buffer; a
// formatted value reads back to the value within the stated precision (bit
// for bit with the shortest format); the parser never reads past the text,
// a failure's offset lies inside it and a success is finite; the wide and
// UTF-8 parsers agree.
#include <tivolen/units/tivolen_units.h>

#include "FuzzSupport.h"

namespace {

using namespace fuzz;
using tu::UnitsText;

const char kCanary = '\x5A';

int Symbol(Input& in) {
    const uint8_t mode = in.U8();
    if ((mode & 1) == 0)
        return in.I32();
    const std::vector<int>& symbols = Known().symbols;
    return symbols[in.U16() % symbols.size()];
}

std::string Name(int code) {
    char buffer[128];
    return tvu_name(code, buffer, sizeof buffer, nullptr) == TVU_OK ? buffer : "";
}

bool Contains(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

// How far a formatted value may lie from the value: half a step of the last
// digit written, in the unit of the part it is written in, plus the rounding
// of the arithmetic that splits a value into its parts.
double Tolerance(const std::string& name, double value, int format, int precision) {
    const double magnitude = fabs(value);
    double partScale = magnitude;  // the size of the written number, in the value's unit
    double partUnit = 1.0;         // one of the written number's units, in the value's unit
    bool composite = true;
    if (Contains(name, "_Fraction"))
        return 0.5 / precision + magnitude * 1e-15;
    if (Contains(name, "FootPrime")) {
        partScale = 12.0;
    } else if (Contains(name, "MinutePrimeSecond") && name.rfind("Degree", 0) == 0) {
        partScale = 60.0 / 3600.0;
        partUnit = 1.0 / 3600.0;
    } else if (Contains(name, "MinutePrimeSecond")) {
        partScale = 60.0;
    } else {
        composite = false;
    }
    double step;
    switch (format) {
        case tu::eFixedPoint:
            step = 0.5 * pow(10.0, -precision) * partUnit;
            break;
        case tu::eExponential:
        case tu::eExponentialLower:
            step = 0.5 * pow(10.0, -precision) * partScale * 10.0;
            break;
        case tu::eGeneral:
        case tu::eGeneralLower:
            step = 0.5 * pow(10.0, 1 - (precision == 0 ? 1 : precision)) * partScale * 10.0;
            break;
        default:
            step = 0.0;
            break;
    }
    return step + magnitude * (composite ? 1e-15 : 4.5e-16) + (composite ? 1e-300 : 0.0);
}

void CheckFormat(int symbol, int format, int precision, double value) {
    char probe[2048];
    size_t needed = 7;
    const int result = tvu_format(value, symbol, format, precision, probe, sizeof probe, &needed);
    if (result != TVU_OK) {
        FUZZ_CHECK(needed == 0 || needed > sizeof probe);
        return;
    }
    FUZZ_CHECK(isfinite(value));
    const size_t length = strlen(probe);
    FUZZ_CHECK(needed == length + 1);
    FUZZ_CHECK(strstr(probe, "nan") == nullptr && strstr(probe, "inf") == nullptr);

    // Every size around the answer: refused and untouched below it, never a
    // byte past the size given.
    std::vector<char> buffer(needed + 16);
    for (size_t size : {size_t(0), size_t(1), needed / 2, needed - 1, needed, needed + 1}) {
        if (size > needed + 1)
            continue;
        memset(buffer.data(), kCanary, buffer.size());
        size_t again = 0;
        const int r = tvu_format(value, symbol, format, precision, buffer.data(), size, &again);
        FUZZ_CHECK(again == needed);
        FUZZ_CHECK((r == TVU_OK) == (size >= needed));
        for (size_t i = (r == TVU_OK ? needed : 0); i < buffer.size(); ++i)
            FUZZ_CHECK(buffer[i] == kCanary);
        if (r == TVU_OK)
            FUZZ_CHECK(memcmp(buffer.data(), probe, needed) == 0);
    }

    // Back again.
    double back = 0.0;
    size_t offset = 0;
    const std::string name = Name(symbol);
    const int read = tvu_parse_value(probe, symbol, &back, &offset);
    // A value near the top of the range, written with few digits, may round
    // past the largest double (1.8e+308); that text cannot be read back.
    if (read != TVU_OK && isinf(strtod(probe + offset, nullptr)))
        return;
    if (read != TVU_OK)
        fprintf(stderr, "%s wrote \"%s\", unreadable at %zu\n", name.c_str(), probe, offset);
    FUZZ_CHECK(read == TVU_OK);
    if (Contains(name, "_Surveyor")) {
        double a = fmod(value, 360.0);
        if (a < 0)
            a += 360.0;
        double d = fabs(back - a);
        d = fmin(d, 360.0 - d);
        FUZZ_CHECK(d <= Tolerance(name, 90.0, format, precision) + 1e-9);
    } else if (format == tu::eNumber && !UnitsText::IsComposite(symbol)) {
        FUZZ_CHECK(SameDouble(back, value) || (back == 0.0 && value == 0.0));
    } else {
        FUZZ_CHECK(fabs(back - value) <= Tolerance(name, value, format, precision));
    }
}

void CheckParse(int symbol, const std::string& text) {
    double value = 12345.0;
    size_t offset = 0;
    const int result = tvu_parse_value(text.c_str(), symbol, &value, &offset);
    const size_t length = strlen(text.c_str());  // the C reader stops at a NUL
    if (result == TVU_OK) {
        FUZZ_CHECK(isfinite(value));
    } else {
        FUZZ_CHECK(value == 12345.0);
        FUZZ_CHECK(offset <= length);
    }
    // The wide reader, on the same characters where the text is ASCII.
    bool ascii = true;
    std::wstring wide;
    for (size_t i = 0; i < length; ++i) {
        ascii = ascii && static_cast<unsigned char>(text[i]) < 0x80;
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(text[i])));
    }
    double wideValue = 12345.0;
    size_t wideOffset = 0;
    const tu::ErrorCode wideResult =
        UnitsText::ParseValue(wide.c_str(), symbol, wideValue, &wideOffset);
    FUZZ_CHECK(wideResult == tu::eOk || wideOffset <= wide.size());
    if (ascii) {
        FUZZ_CHECK((wideResult == tu::eOk) == (result == TVU_OK));
        if (result == TVU_OK)
            FUZZ_CHECK(SameDouble(wideValue, value));
        else
            FUZZ_CHECK(wideOffset == offset);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    const int symbol = Symbol(in);
    const int format = static_cast<int>(in.U8() % 8) - 1;
    const uint8_t p = in.U8();
    const int precision = (p & 0x80) != 0 ? 1 << (p & 15) : static_cast<int>(p) - 4;
    const double value = Value(in);
    std::string text;
    while (in.More())
        text.push_back(static_cast<char>(in.U8()));

    CheckFormat(symbol, format, precision, value);
    CheckParse(symbol, text);
    return 0;
}
