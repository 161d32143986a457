// Drives the value fields and display profiles with arbitrary text: the
// field reader over a set of fields and both decimal separators, and the
// profile JSON reader, checking what the interface promises rather than
// only that each call survives.
//
// Input: one byte choosing the field (or, when it is 0xFF, that the rest is
// a profile's JSON), one byte of options, then the text.
#include <math.h>
#include <string.h>

#include <string>

#include <tivolen/units/tivolen_units.h>

#include "FuzzSupport.h"

namespace {

// Fields of every form: plain, feet and inches, degrees, a bearing, minutes
// and seconds, an offset temperature, and codes without a unit.
const int kFields[] = {0x2001, 0x802016, 0x702016, 0x408002, 0x508002, 0x52C001, 0x2A003,
                       0x21012, 0x13001,  0x8001,   0,        0x2000,   0x7FFFFFFF};
const char* const kPresets[] = {"si", "metric-engineering", "us-architectural", "us-engineering",
                                "imperial"};

std::string Json(const tvu_profile* profile) {
    size_t needed = 0;
    tvu_profile_to_json(profile, nullptr, 0, &needed);
    FUZZ_CHECK(needed > 0);
    std::string text(needed, '\0');
    FUZZ_CHECK(tvu_profile_to_json(profile, &text[0], needed, &needed) == TVU_OK);
    text.resize(needed - 1);
    return text;
}

void Field(int field, int options, const std::string& text) {
    double value = 12345.0, si = 12345.0;
    tvu_read_error error = {-1, 0, 0};
    const int code = tvu_read_value(text.c_str(), field, options & 1, &value, &si, &error);
    if (code != TVU_OK) {
        FUZZ_CHECK(value == 12345.0 && si == 12345.0);  // untouched
        FUZZ_CHECK(error.reason > TVU_READ_OK && error.reason <= TVU_READ_NOT_LOADED);
        FUZZ_CHECK(error.offset <= text.size() && error.length <= text.size() - error.offset);
        FUZZ_CHECK(tvu_read_reason(error.reason) != nullptr);
        return;
    }
    FUZZ_CHECK(error.reason == TVU_READ_OK);
    FUZZ_CHECK(isfinite(value) && isfinite(si));
    // What the field's own form writes of the value reads back as that text.
    int symbol = field;
    if (!tvu_is_symbol(field))
        FUZZ_CHECK(tvu_preferred_symbol(field, &symbol) == TVU_OK);
    const int formatOptions = (options & 1) != 0 ? TVU_FORMAT_DECIMAL_COMMA : 0;
    char written[512];
    size_t needed = 0;
    if (tvu_format_value(value, symbol, 2, -1, formatOptions, written, sizeof written, &needed) !=
        TVU_OK)
        return;  // 2^53 and more has no composite form
    double again = 0.0, againSi = 0.0;
    FUZZ_CHECK(tvu_read_value(written, symbol, options & 1, &again, &againSi, &error) == TVU_OK);
    char rewritten[512];
    FUZZ_CHECK(tvu_format_value(again, symbol, 2, -1, formatOptions, rewritten, sizeof rewritten,
                                &needed) == TVU_OK);
    FUZZ_CHECK(strcmp(written, rewritten) == 0);
}

void Profile(const std::string& text, int options) {
    tvu_profile_error error;
    tvu_profile* profile = tvu_profile_from_json(text.c_str(), &error);
    if (profile == nullptr) {
        FUZZ_CHECK(error.reason > TVU_PROFILE_OK && error.reason <= TVU_PROFILE_CONFLICT);
        FUZZ_CHECK(memchr(error.key, '\0', sizeof error.key) != nullptr);
        profile = tvu_profile_preset(kPresets[options % 5]);
        FUZZ_CHECK(profile != nullptr);
    } else {
        // A profile read and written is the same text when read again.
        const std::string first = Json(profile);
        tvu_profile* again = tvu_profile_from_json(first.c_str(), &error);
        FUZZ_CHECK(again != nullptr);
        FUZZ_CHECK(Json(again) == first);
        tvu_profile_free(again);
    }
    // The text as a typed value of a few groups, and what the profile shows.
    for (int group : {0x2000, 0x21000, 0x2A000, 0x8000}) {
        double si = 0.0;
        tvu_read_error read;
        if (tvu_profile_read_si(profile, text.c_str(), group, &si, &read) != TVU_OK)
            continue;
        char shown[512];
        size_t needed = 0;
        if (tvu_profile_format_si(profile, si, group, shown, sizeof shown, &needed) == TVU_OK)
            FUZZ_CHECK(tvu_profile_read_si(profile, shown, group, &si, &read) == TVU_OK);
    }
    tvu_profile_free(profile);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const uint8_t which = data[0];
    const int options = data[1];
    std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    text = text.substr(0, text.find('\0'));
    if (which == 0xFF)
        Profile(text, options);
    else
        Field(kFields[which % (sizeof kFields / sizeof kFields[0])], options, text);
    return 0;
}
