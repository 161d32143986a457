// The C interface of exact conversions: the same answers as ExactConverter,
// and no exception ever crossing into the caller.
#include <tivolen/units/tivolen_units.h>

#include <string.h>

#include <tivolen/units/ExactConverter.h>

namespace {

using tivolen::platform::core::units::ErrorCode;
using tivolen::platform::core::units::ExactConverter;

// A failed allocation (the only thing the exact fallback can throw) fails
// the call, with every result 0.0.
template <class Call>
int Guarded(double* results, size_t count, Call call) {
    // The result code is passed through unchanged, and the results are then whatever the call left
    // in them. The zeroing below covers only an exception, which may come after some elements were
    // already written.
    try {
        return static_cast<int>(call());
    } catch (...) {
        // An array call hands its pointer over unchecked, so it may be null here.
        if (results != nullptr) {
            for (size_t i = 0; i < count; ++i)
                results[i] = 0.0;
        }
        return TVU_FAILED;
    }
}

// Converts into a local and writes the caller's result once. Guarded clears the local on an
// exception; the line after it also gives 0.0 for a failure that came back as a code.
template <class Call>
int Scalar(double* result, Call call) {
    if (result == nullptr)
        return TVU_FAILED;
    double converted = 0.0;
    const int code = Guarded(&converted, 1, [&] { return call(converted); });
    *result = code == TVU_OK ? converted : 0.0;
    return code;
}

}  // namespace

extern "C" {

int tvu_convert_exact(double value, int from, int to, double* result) {
    // The C++ calls take the output before the target unit, so `r` and `to` change places here and
    // in the calls below.
    return Scalar(result, [&](double& r) { return ExactConverter::Convert(value, from, r, to); });
}

// The converter gets the pointers and the count as they came, and its code is the answer for the
// whole array.
int tvu_convert_exact_array(const double* values, int from, double* results, int to, size_t count) {
    return Guarded(results, count,
                   [&] { return ExactConverter::Convert(values, from, results, to, count); });
}

int tvu_convert_expression_exact(double value, const char* from, const char* to, double* result) {
    return Scalar(result,
                  [&](double& r) { return ExactConverter::ConvertExpression(value, from, r, to); });
}

int tvu_convert_difference_exact(double value, const char* from, const char* to, double* result) {
    return Scalar(result, [&](double& r) {
        return ExactConverter::ConvertExpressionDifference(value, from, r, to);
    });
}

int tvu_convert_expression_exact_array(const double* values, const char* from, double* results,
                                       const char* to, size_t count) {
    return Guarded(results, count, [&] {
        return ExactConverter::ConvertExpression(values, from, results, to, count);
    });
}

int tvu_convert_difference_exact_array(const double* values, const char* from, double* results,
                                       const char* to, size_t count) {
    return Guarded(results, count, [&] {
        return ExactConverter::ConvertExpressionDifference(values, from, results, to, count);
    });
}

// The value stays a text until the converter reads it, so it is not rounded to a double on the way
// in.
int tvu_convert_decimal_exact(const char* value, const char* from, const char* to, double* result) {
    return Scalar(result,
                  [&](double& r) { return ExactConverter::ConvertDecimal(value, from, r, to); });
}

int tvu_convert_decimal_difference_exact(const char* value, const char* from, const char* to,
                                         double* result) {
    return Scalar(result, [&](double& r) {
        return ExactConverter::ConvertDecimalDifference(value, from, r, to);
    });
}

// Asks for the length first and writes second. `needed` is set even when the call fails, so a null
// buffer returns TVU_FAILED but still gives the size to allocate.
int tvu_unit_exact(int unit, char* buffer, size_t size, size_t* needed) {
    size_t length = 0;
    try {
        length = ExactConverter::GetExactValue(unit, nullptr, 0);
    } catch (...) {
        length = 0;
    }
    if (needed != nullptr)
        *needed = length;
    // A length of 0 covers both no answer and an exception. The buffer must hold the whole text:
    // for a length of 12, a size of 11 is refused with nothing written.
    if (length == 0 || buffer == nullptr || size < length)
        return TVU_FAILED;
    // The second call does the work again and can fail in its own right, so it needs its own
    // guard.
    try {
        ExactConverter::GetExactValue(unit, buffer, size);
    } catch (...) {
        return TVU_FAILED;
    }
    return TVU_OK;
}

}  // extern "C"
