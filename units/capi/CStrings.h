// The C interface's text handling, shared by its sources: names decoded from
// strict UTF-8, names and texts copied out with the size they need, and
// lists handed over all or nothing.
#ifndef TIVOLEN_UNITS_CAPI_CSTRINGS_H
#define TIVOLEN_UNITS_CAPI_CSTRINGS_H

#include <stddef.h>

#include <string>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace capi {

/// Strict UTF-8 into wide code units (surrogate pairs where wchar_t has 16
/// bits); false for malformed text (overlong forms, surrogates, values beyond
/// U+10FFFF), which can never decode into a name.
bool DecodeUtf8(const char* text, std::wstring& out);

/// DecodeUtf8 of a text that may be a name: false at once, without reading
/// it to its end or allocating, for a text longer than any name.
bool DecodeName(const char* text, std::wstring& out);

/// DecodeUtf8 of a unit text, which may be an expression: refused at once,
/// without being read to its end, past the longest expression (4 MiB).
bool DecodeUnitText(const char* text, std::wstring& out);

/// Copies a wide name as UTF-8 with its NUL, the C interface's way: *needed
/// (when not null) receives the bytes it needs, or 0 for a null name; a
/// null or short buffer answers TVU_FAILED and is left untouched.
int CopyName(const wchar_t* name, char* buffer, size_t size, size_t* needed);

/// The same for a UTF-8 text.
int CopyText(const char* text, char* buffer, size_t size, size_t* needed);

// All or nothing: a short array is refused rather than filled in part, so a
// caller never mistakes a prefix for the whole list.
template <class Enumerate>
size_t EnumerateInto(int* codes, size_t capacity, Enumerate enumerate) {
    const size_t count = enumerate(nullptr);
    if (codes != nullptr && count > 0 && capacity >= count)
        enumerate(codes);
    return count;
}

}  // namespace capi
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
