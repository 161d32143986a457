// Drives the resolver of typed text and the word service with arbitrary
// bytes and every option: they never crash, the resolver answers only OK,
// FAILED or AMBIGUOUS, names real codes, hands its candidates over all or
// nothing, and an exact answer is a name spelt exactly as the text or a word
// of the word service that parses to that unit; resolution for an expected
// group, suggestions, the search and the notes keep their promises.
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

// The word service's calls on the same text.
void WordService(const std::string& text, int options, int answer, int resolved) {
    int codes[8];
    for (int& c : codes)
        c = kSentinel;
    const size_t suggested = tvu_suggest(text.c_str(), codes, 4);
    FUZZ_CHECK(suggested <= 8);
    for (size_t i = 0; i < suggested && i < 4; ++i)
        FUZZ_CHECK(IsCode(codes[i]));
    FUZZ_CHECK(codes[4] == kSentinel);
    for (int& c : codes)
        c = kSentinel;
    const size_t found = tvu_search(text.c_str(), codes, 2);
    for (size_t i = 0; i < found && i < 2; ++i)
        FUZZ_CHECK(tvu_is_unit(codes[i]));
    FUZZ_CHECK(codes[2] == kSentinel);
    // Expected as the group it has, an answer stays; expected as another, it is refused.
    int code = kSentinel;
    size_t count = 0;
    if (answer == TVU_OK && !tvu_is_group(resolved)) {
        int group = 0;
        const int unit = tvu_is_symbol(resolved) ? (resolved & 0xFFFFF) : resolved;
        FUZZ_CHECK(tvu_group_of_unit(unit, &group) == TVU_OK);
        FUZZ_CHECK(tvu_resolve_for(text.c_str(), options, group, &code, nullptr, 0, &count) ==
                   TVU_OK);
        FUZZ_CHECK(code == resolved);
        const int other = group == 0x2000 ? 0x5000 : 0x2000;
        code = kSentinel;
        FUZZ_CHECK(tvu_resolve_for(text.c_str(), options, other, &code, nullptr, 0, &count) ==
                   TVU_OTHER_GROUP);
        FUZZ_CHECK(code == group);
    }
    char notes[64];
    size_t needed = 0;
    const int noted = tvu_unit_notes(text.c_str(), notes, sizeof notes, &needed);
    // A text the language reads two ways answers TVU_AMBIGUOUS with its one
    // line, written when the buffer holds it.
    FUZZ_CHECK(noted == TVU_OK || noted == TVU_FAILED || noted == TVU_AMBIGUOUS);
    FUZZ_CHECK(noted == TVU_OK ? strlen(notes) + 1 == needed : true);
    FUZZ_CHECK(noted == TVU_AMBIGUOUS && needed <= sizeof notes ? strlen(notes) + 1 == needed
                                                                : true);
    FUZZ_CHECK(noted == TVU_AMBIGUOUS ? needed > 1 : true);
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
    WordService(text, options, answer, code);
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
            // Spelt exactly as the code's name, or as the alias of its unit,
            // or a word (display text, vocabulary word) that parses to it.
            char name[256] = "";
            char alias[256] = "";
            FUZZ_CHECK(tvu_name(code, name, sizeof name, nullptr) == TVU_OK);
            tvu_alias(code, alias, sizeof alias, nullptr);
            tvu_unit_expression parsed;
            double factor = 0.0, offset = 0.0;
            const bool word = tvu_parse_unit(text.c_str(), &parsed, nullptr) == TVU_OK &&
                              tvu_unit_factor(code, &factor, &offset) == TVU_OK &&
                              parsed.factor == factor;
            FUZZ_CHECK(text == name || (!tvu_is_symbol(code) && text == alias) || word);
        }
        return 0;
    }
    FUZZ_CHECK(code == kSentinel);
    // Fewer than two candidates only for a word decided as ambiguous, which
    // says why, or a text the language reads two ways (with the units its
    // readings name, if any), whose notes say so.
    size_t why = 0;
    size_t noted = 0;
    FUZZ_CHECK(
        count >= 2 ||
        (count == 1 && tvu_word_note(text.c_str(), nullptr, 0, &why) == TVU_FAILED && why > 1) ||
        tvu_unit_notes(text.c_str(), nullptr, 0, &noted) == TVU_AMBIGUOUS);
    if (count == 0)
        return 0;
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
