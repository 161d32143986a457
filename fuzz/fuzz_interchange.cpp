// Drives other systems' unit codes with arbitrary bytes: reading a code
// never crashes, answers only OK or FAILED, leaves its outputs untouched on
// FAILED, and a code it reads names a unit whose code in that system names
// it again; writing a unit's code honours every buffer size.
//
// Input: a system byte (0-7, so unknown systems come too), a buffer-size
// byte, a 32-bit unit code, then the text (bytes up to the end of the input).
#include <tivolen/units/tivolen_units.h>

#include "FuzzSupport.h"

namespace {

const int kSentinel = 0x7A7A7A7A;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const int system = in.U8() & 7;
    const size_t capacity = in.U8();
    const int someUnit = in.I32();
    // The C interface reads the text up to its first NUL.
    const size_t used = size < 6 ? size : 6;
    const char* bytes = reinterpret_cast<const char*>(data + used);
    const std::string text(bytes, strnlen(bytes, size - used));

    int unit = kSentinel;
    int exactness = kSentinel;
    const int answer = tvu_unit_from_code(text.c_str(), system, &unit, &exactness);
    FUZZ_CHECK(answer == TVU_OK || answer == TVU_FAILED);
    if (answer == TVU_FAILED) {
        FUZZ_CHECK(unit == kSentinel && exactness == kSentinel);
    } else {
        FUZZ_CHECK(tvu_is_unit(unit) == 1);
        FUZZ_CHECK(exactness >= TVU_CODE_EXACT && exactness <= TVU_CODE_LABEL_ONLY);
        char code[256];
        FUZZ_CHECK(tvu_unit_code_in(unit, system, code, sizeof code, nullptr) == TVU_OK);
        int back = kSentinel;
        FUZZ_CHECK(tvu_unit_from_code(code, system, &back, nullptr) == TVU_OK && back == unit);
    }

    // Any unit code, any buffer size: all or nothing, and *needed says so.
    std::vector<char> buffer(capacity + 1, 'x');
    size_t needed = 99;
    const int wrote = tvu_unit_code_in(someUnit, system, capacity == 0 ? nullptr : buffer.data(),
                                       capacity, &needed);
    FUZZ_CHECK(wrote == TVU_OK || wrote == TVU_FAILED);
    if (wrote == TVU_OK) {
        FUZZ_CHECK(needed >= 2 && needed <= capacity && buffer[needed - 1] == '\0' &&
                   strlen(buffer.data()) + 1 == needed);
    } else {
        FUZZ_CHECK(buffer[0] == 'x');
        FUZZ_CHECK(needed == 0 || needed > capacity);
    }
    int e = kSentinel;
    double factor = 7.0, offset = 7.0, difference = 7.0;
    const int referred =
        tvu_unit_code_reference(someUnit, system, &e, &factor, &offset, &difference);
    FUZZ_CHECK((referred == TVU_OK) == (needed > 0));
    if (referred == TVU_FAILED)
        FUZZ_CHECK(e == kSentinel && factor == 7.0 && offset == 7.0 && difference == 7.0);
    else
        FUZZ_CHECK(isfinite(factor) && isfinite(offset) && factor != 0.0);
    return 0;
}
