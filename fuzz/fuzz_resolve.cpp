// Drives the resolver of typed text with arbitrary bytes and every option:
// it never crashes, answers only OK, FAILED or AMBIGUOUS, names real codes,
// hands its candidates over all or nothing, and an exact answer is a name
// spelt exactly as the text.
//
// Input: an options byte, then the text (bytes up to the end of the input).
#include <tivolen/units/tivolen_units.h>

#include "FuzzSupport.h"

namespace {

const int kSentinel = 0x7A7A7A7A;

// A code the catalogue names: a group, a unit type or a symbol.
bool IsCode(int code) {
    size_t needed = 0;
    tvu_name(code, nullptr, 0, &needed);
    return needed > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const int options = data[0] & 7;
    // The C interface reads the text up to its first NUL.
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const std::string text(bytes, strnlen(bytes, size - 1));
    int code = kSentinel;
    int candidates[64];
    for (int& c : candidates)
        c = kSentinel;
    size_t count = 99;
    const int answer = tvu_resolve(text.c_str(), options, &code, candidates, 64, &count);
    FUZZ_CHECK(answer == TVU_OK || answer == TVU_FAILED || answer == TVU_AMBIGUOUS);
    if (answer == TVU_FAILED) {
        FUZZ_CHECK(code == kSentinel);
        FUZZ_CHECK(count == 0);
        return 0;
    }
    if (answer == TVU_OK) {
        FUZZ_CHECK(count == 1 && candidates[0] == code);
        FUZZ_CHECK(IsCode(code));
        FUZZ_CHECK(!tvu_is_group(code) || (options & TVU_RESOLVE_GROUPS) != 0);
        if (options == TVU_RESOLVE_EXACT) {
            // Spelt exactly as the code's name, or as the alias of its unit.
            char name[256] = "";
            char alias[256] = "";
            FUZZ_CHECK(tvu_name(code, name, sizeof name, nullptr) == TVU_OK);
            tvu_alias(code, alias, sizeof alias, nullptr);
            FUZZ_CHECK(text == name || (!tvu_is_symbol(code) && text == alias));
        }
        return 0;
    }
    FUZZ_CHECK(code == kSentinel);
    FUZZ_CHECK(count >= 2);
    for (size_t i = 0; i < count && i < 64; ++i)
        FUZZ_CHECK(IsCode(candidates[i]));
    // A list one short is not written at all.
    int fewer[64];
    for (int& c : fewer)
        c = kSentinel;
    size_t again = 0;
    FUZZ_CHECK(tvu_resolve(text.c_str(), options, &code, fewer, count - 1, &again) ==
               TVU_AMBIGUOUS);
    FUZZ_CHECK(again == count && fewer[0] == kSentinel);
    return 0;
}
