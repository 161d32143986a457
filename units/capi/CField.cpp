// The C interface of value fields and display profiles: UTF-8 throughout,
// the C++ answers, and no exception crossing into the caller.
#include <tivolen/units/tivolen_units.h>

#include <string.h>

#include <new>

#include <tivolen/units/DisplayProfile.h>
#include <tivolen/units/ValueField.h>

using tivolen::platform::core::units::DisplayProfile;
using tivolen::platform::core::units::NumberFormat;
using tivolen::platform::core::units::ProfileError;
using tivolen::platform::core::units::ValueField;

// The handle C callers hold. It owns its profile by value, so deleting the handle releases both.
struct tvu_profile {
    DisplayProfile profile;
};

namespace {

// The field layer's structs are the C structs, member for member.
static_assert(sizeof(ValueField::ReadError) == sizeof(tvu_read_error), "tvu_read_error");
static_assert(offsetof(ValueField::ReadError, length) == offsetof(tvu_read_error, length),
              "tvu_read_error");
// tvu_profile_from_json copies this struct as raw bytes, so a difference in size must stop the
// build instead of overrunning or cutting short the caller's struct.
static_assert(sizeof(ProfileError) == sizeof(tvu_profile_error), "tvu_profile_error");
static_assert(sizeof(ProfileError::key) == sizeof(tvu_profile_error::key), "tvu_profile_error");

// The longest text a field reads is 4096 bytes; past it nothing is counted.
const size_t kLongestFieldText = 4096;

// The error output is optional. Callers report after a success too, so a struct used again does
// not keep an old reason.
void Report(tvu_read_error* error, const ValueField::ReadError& e) {
    if (error != nullptr) {
        error->reason = e.reason;
        error->offset = e.offset;
        error->length = e.length;
    }
}

}  // namespace

extern "C" {

// Reads into locals and hands them over only for TVU_OK; a refused text leaves the caller's
// `value` and `si` as they were.
int tvu_read_value(const char* text, int field, int options, double* value, double* si,
                   tvu_read_error* error) {
    // The starting reason is also the one reported for a null argument, where the field layer is
    // never asked.
    ValueField::ReadError e = {TVU_READ_EMPTY, 0, 0};
    if (text == nullptr || value == nullptr || si == nullptr) {
        Report(error, e);
        return TVU_FAILED;
    }
    double v = 0.0;
    double s = 0.0;
    const int code =
        ValueField::ReadValue(text, strnlen(text, kLongestFieldText + 1), field, options, v, s, e);
    Report(error, e);
    if (code == TVU_OK) {
        *value = v;
        *si = s;
    }
    return code;
}

const char* tvu_read_reason(int reason) {
    return ValueField::DescribeReason(reason);
}

int tvu_format_value(double value, int symbol, int number_format, int precision, int options,
                     char* buffer, size_t size, size_t* needed) {
    return ValueField::FormatValue(value, symbol, static_cast<NumberFormat>(number_format),
                                   precision, options, buffer, size, needed);
}

int tvu_round(double value, double step, int mode, double* result) {
    double rounded = 0.0;
    // The null test comes first, so nothing is computed without a place for the result. Any
    // non-zero answer from Round becomes TVU_FAILED, and `*result` is not touched.
    if (result == nullptr || ValueField::Round(value, step, mode, rounded) != 0)
        return TVU_FAILED;
    *result = rounded;
    return TVU_OK;
}

size_t tvu_usual_units(int group, int system, int* codes, size_t capacity) {
    return ValueField::UsualUnits(group, system, codes, capacity);
}

// The caller owns the profile and releases it with tvu_profile_free. Null means either that there
// was no memory or that the preset was refused; the two are not told apart.
tvu_profile* tvu_profile_preset(const char* name) {
    tvu_profile* profile = new (std::nothrow) tvu_profile;
    // The handle has to exist before it can be filled, so a refusal must delete it again or it
    // would leak.
    if (profile != nullptr && !DisplayProfile::Preset(name, profile->profile)) {
        delete profile;
        return nullptr;
    }
    return profile;
}

// Returns a profile the caller must free, or null. `error` is written in both cases, so judge
// success by the pointer.
tvu_profile* tvu_profile_from_json(const char* json, tvu_profile_error* error) {
    // Remains the answer when the reader is not reached, as with a null `json`.
    ProfileError e = {TVU_PROFILE_NOT_JSON, 0, {0}};
    tvu_profile* profile = json != nullptr ? new (std::nothrow) tvu_profile : nullptr;
    // A document longer than any profile is refused without being read to its end.
    const size_t length = json != nullptr ? strnlen(json, (size_t(1) << 20) + 1) : 0;
    // A refused document may have filled part of the profile, so the whole handle is dropped and
    // null falls through to the common return.
    if (profile != nullptr && !DisplayProfile::FromJson(json, length, profile->profile, e)) {
        delete profile;
        profile = nullptr;
    }
    if (error != nullptr)
        memcpy(error, &e, sizeof(e));
    return profile;
}

int tvu_profile_to_json(const tvu_profile* profile, char* buffer, size_t size, size_t* needed) {
    // `needed` is cleared so that a caller who allocates by it does not use an old size.
    if (profile == nullptr) {
        if (needed != nullptr)
            *needed = 0;
        return TVU_FAILED;
    }
    return profile->profile.ToJson(buffer, size, needed);
}

int tvu_profile_format_si(const tvu_profile* profile, double si, int group, char* buffer,
                          size_t size, size_t* needed) {
    if (profile == nullptr) {
        if (needed != nullptr)
            *needed = 0;
        return TVU_FAILED;
    }
    return profile->profile.FormatSi(si, group, buffer, size, needed);
}

// As in tvu_read_value, `si` changes only on TVU_OK, while the error is reported on every path.
int tvu_profile_read_si(const tvu_profile* profile, const char* text, int group, double* si,
                        tvu_read_error* error) {
    ValueField::ReadError e = {TVU_READ_UNKNOWN_FIELD, 0, 0};
    if (profile == nullptr || text == nullptr || si == nullptr) {
        // A missing text counts as an empty one only when there is a profile to read it with. With
        // a null profile or a null `si` alone, the reason stays TVU_READ_UNKNOWN_FIELD.
        if (text == nullptr && profile != nullptr)
            e.reason = TVU_READ_EMPTY;
        Report(error, e);
        return TVU_FAILED;
    }
    double s = 0.0;
    const int code =
        profile->profile.ReadSi(text, strnlen(text, kLongestFieldText + 1), group, s, e);
    Report(error, e);
    if (code == TVU_OK)
        *si = s;
    return code;
}

int tvu_profile_symbol(const tvu_profile* profile, int group, int* symbol) {
    int found = 0;
    // The order matters: the profile is used only after both pointers have passed. The symbol goes
    // through a local, so a failed lookup leaves `*symbol` alone.
    if (profile == nullptr || symbol == nullptr || profile->profile.GetSymbol(group, found) != 0)
        return TVU_FAILED;
    *symbol = found;
    return TVU_OK;
}

// Takes profiles from both the preset and the JSON call; null does nothing.
void tvu_profile_free(tvu_profile* profile) {
    delete profile;
}

}  // extern "C"
