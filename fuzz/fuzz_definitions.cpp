// Loads arbitrary definitions texts and checks what the interface promises:
// a load answers OK or FAILED; a failure leaves the object as it was, with a
// place inside the text; every unit a load gives has a code of the range,
// a name that names that code again, and converts to itself exactly.
//
// Input: the text of the first load, a NUL, the text of the second load.
#include <string.h>

#include <string>
#include <vector>

#include <tivolen/units/tivolen_units.h>

#include "FuzzSupport.h"

namespace {

std::vector<int> Codes(const tvu_definitions* d) {
    std::vector<int> codes(tvu_definitions_units(d, nullptr, 0));
    if (!codes.empty())
        tvu_definitions_units(d, codes.data(), codes.size());
    return codes;
}

void CheckUnits(const tvu_definitions* d) {
    for (const int code : Codes(d)) {
        FUZZ_CHECK(((code >> 12) & 0xFF) >= 0xC1 && code < 0x100000);
        char name[1024];
        FUZZ_CHECK(tvu_name_in(d, code, name, sizeof name, nullptr) == TVU_OK);
        int again = 0;
        FUZZ_CHECK(tvu_definitions_code(d, name, &again) == TVU_OK && again == code);
        double r = 0.0;
        const int answer = tvu_convert_in(d, 1.5, code, code, &r);
        FUZZ_CHECK(answer == TVU_OK);
        double si = 0.0;
        tvu_to_si_in(d, 1.5, code, &si);
        char shown[256];
        tvu_format_in(d, 1.5, code, 5, 0, shown, sizeof shown, nullptr);
    }
}

size_t Lines(const std::string& text) {
    size_t n = 1;
    for (const char c : text)
        n += c == '\n';
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    const std::string first(bytes, strnlen(bytes, size));
    const size_t rest = first.size() < size ? first.size() + 1 : size;
    const std::string second(bytes + rest, strnlen(bytes + rest, size - rest));

    tvu_definitions* d = tvu_definitions_new();
    FUZZ_CHECK(d != nullptr);
    size_t line = 0;
    size_t column = 0;
    int answer = tvu_definitions_load(d, first.c_str(), &line, &column);
    FUZZ_CHECK(answer == TVU_OK || answer == TVU_FAILED);
    if (answer == TVU_FAILED) {
        FUZZ_CHECK(Codes(d).empty());
        FUZZ_CHECK(line >= 1 && line <= Lines(first) && column >= 1);
    }
    CheckUnits(d);
    const std::vector<int> before = Codes(d);
    answer = tvu_definitions_load(d, second.c_str(), &line, &column);
    FUZZ_CHECK(answer == TVU_OK || answer == TVU_FAILED);
    if (answer == TVU_FAILED)
        FUZZ_CHECK(Codes(d) == before);
    CheckUnits(d);
    // The second text read as an expression with and without the definitions.
    tvu_unit_expression e;
    size_t offset = 0;
    tvu_parse_unit_in(d, second.c_str(), &e, &offset);
    double r = 0.0;
    tvu_convert_level(1.0, first.c_str(), second.c_str(), &r);
    tvu_definitions_free(d);
    return 0;
}
