/*
 * Converts doubles, arrays and decimal texts between two unit codes or two unit expressions, with
 * big-number arithmetic as the last resort. The public methods mostly set the difference flag and
 * hand over to the helpers, which read texts into operands and send a pair of plain units to the
 * code path. There PlanOf chooses between copying the value, the exact kernels, the regular
 * converters and an error. Other expressions try a fast kernel first and fall back to
 * ConvertExactly. Decimal texts first try a plan that an earlier call on the same thread may have
 * kept.
 */
#include <tivolen/units/ExactConverter.h>

#include <tivolen/units/UnitExpression.h>
#include <tivolen/units/UnitsConverter.h>

#include <string.h>

#include <string>
#include <vector>

#include "api/DirectTable.h"
#include "api/RegistryPath.h"
#include "exact/ExactDecimal.h"
#include "exact/ExactKernels.h"
#include "exact/ExactOperand.h"
#include "exact/ExactPath.h"
#include "registry/RegistryTables.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace {

using exact::ExactEntryOf;
using exact::ExactOperand;

// What a pair of codes does: pass the value through, convert it exactly, or
// fail (result 0.0), as UnitsConverter::Convert decides for the same pair.
enum class Plan { kPassThrough, kExact, kIncompatible, kContract };

// The order of the tests matters. A pair that passes through is accepted before its kinds or tags
// are looked at, and virtual entries are sorted out before the tags are compared. The plan depends
// on the codes and the flag, not on the value, so an array needs it only once.
Plan PlanOf(int from, int to, bool difference) {
    if (PassesThrough(from, to, true))
        return Plan::kPassThrough;
    const TableEntry& source = EntryOf(from);
    const TableEntry& target = EntryOf(to);
    // A difference involving a virtual entry has no answer here, while a plain conversion is left
    // to UnitsConverter.
    if (source.Kind() == kVirtual || target.Kind() == kVirtual)
        return difference ? Plan::kIncompatible : Plan::kContract;
    if (source.Tag() != target.Tag())
        return Plan::kIncompatible;
    // A factorHigh of 0.0 marks an entry without an exact factor; GetExactValue returns 0 for the
    // same entries.
    if (ExactEntryOf(from).factorHigh == 0.0 || ExactEntryOf(to).factorHigh == 0.0)
        return Plan::kContract;
    return Plan::kExact;
}

ErrorCode ConvertCodes(double value, int from, double& result, int to, bool difference) {
    switch (PlanOf(from, to, difference)) {
        case Plan::kPassThrough:
            result = value;
            return eOk;
        case Plan::kIncompatible:
            result = 0.0;
            return eIncompatibleUnits;
        case Plan::kContract:
            // The regular converter supplies both the value and the error code here.
            return difference ? UnitExpression::ConvertDifference(value, from, result, to)
                              : UnitsConverter::Convert(value, from, result, to);
        case Plan::kExact:
            break;
    }
    result = exact::ConvertUnits(value, from, to, !difference);
    return eOk;
}

// True only for a partial overlap. Equal pointers do not count, because an element is then read
// before its own slot is written. With b = a + 1, a count of 3 overlaps and a count of 1 does not.
bool Overlap(const double* a, const double* b, size_t count) {
    return a != b && a < b + count && b < a + count;
}

ErrorCode ConvertCodesArray(const double* values, int from, double* results, int to, size_t count,
                            bool difference) {
    // An empty array succeeds even with null pointers, because this test comes before the null
    // check.
    if (count == 0)
        return eOk;
    if (values == nullptr || results == nullptr) {
        // Results are still zeroed when only the input is missing, so the caller does not read
        // stale numbers.
        if (results != nullptr) {
            for (size_t i = 0; i < count; ++i)
                results[i] = 0.0;
        }
        return eFailed;
    }
    const Plan plan = PlanOf(from, to, difference);
    if (plan == Plan::kContract && !difference)
        return UnitsConverter::Convert(values, from, results, to, count, true);
    if (plan == Plan::kContract) {
        for (size_t i = 0; i < count; ++i)
            UnitExpression::ConvertDifference(values[i], from, results[i], to);
        return eOk;
    }
    if (plan == Plan::kIncompatible) {
        for (size_t i = 0; i < count; ++i)
            results[i] = 0.0;
        return eIncompatibleUnits;
    }
    // Declared outside the block because values may point into it until the function returns.
    std::vector<double> copy;
    // Writing results[i] could otherwise overwrite an input that a later step has yet to read.
    if (Overlap(values, results, count)) {
        copy.assign(values, values + count);
        values = copy.data();
    }
    if (plan == Plan::kPassThrough) {
        if (values != results)
            memmove(results, values, count * sizeof(double));
        return eOk;
    }
    exact::ConvertUnitsArray(values, from, results, to, count, !difference);
    return eOk;
}

// The expressions' conversion, with UnitExpression::Convert's answers.
ErrorCode ConvertOperands(double value, const ExactOperand& from, double& result,
                          const ExactOperand& to, bool difference) {
    const UnitExpression& a = from.expression;
    const UnitExpression& b = to.expression;
    // Two plain units go by their codes, so a text naming a unit gets the same treatment as its
    // code.
    if (a.GetUnit() != 0 && b.GetUnit() != 0)
        return ConvertCodes(value, a.GetUnit(), result, b.GetUnit(), difference);
    if (!a.IsValid() || !b.IsValid()) {
        result = 0.0;
        // One operand that is not loaded is enough to report eNotInitialized, even if the other
        // one is invalid for a different reason.
        const bool early = a.GetProblem() == UnitExpression::eNotLoaded ||
                           b.GetProblem() == UnitExpression::eNotLoaded;
        return early ? eNotInitialized : eFailed;
    }
    // Checked after validity, so a broken expression reports its own problem instead of a
    // mismatch.
    if (!TagEqual(a.GetDimTag(), b.GetDimTag())) {
        result = 0.0;
        return eIncompatibleUnits;
    }
    if (!from.exact || !to.exact) {
        result = 0.0;
        return eFailed;
    }
    // Offsets matter only for a plain conversion with an offset on at least one side; otherwise
    // the cheaper product form below is enough.
    const bool offsets = !difference && (a.HasOffset() || b.HasOffset());
    // An operand that is not fast cannot use the kernels below, so its conversion goes straight to
    // the big-number sides.
    if (!from.fast || !to.fast) {
        result = exact::ConvertExactly(value, from.side, to.side, offsets);
        return eOk;
    }
    if (offsets) {
        // The kernel returns true only when it has decided the result; on false, control falls
        // through to the exact conversion at the end.
        if (exact::LinearDecided(value, from.entry, from.offsetHigh, from.offsetLow, to.entry,
                                 to.offsetHigh, to.offsetLow, result))
            return eOk;
    } else {
        if (exact::ProductDecided(value, exact::RatioOf(from.entry, to.entry), result))
            return eOk;
    }
    // Reached when the fast kernel could not decide; this recomputes the result from the exact
    // sides and ignores what the kernel may have left in result.
    result = exact::ConvertExactly(value, from.side, to.side, offsets);
    return eOk;
}

ErrorCode ConvertTexts(double value, const char* from, double& result, const char* to,
                       bool difference) {
    ExactOperand a, b;
    // Nothing is checked here: a text that cannot be read shows up as an invalid expression, which
    // ConvertOperands turns into the error code.
    exact::ReadOperand(from, a);
    exact::ReadOperand(to, b);
    return ConvertOperands(value, a, result, b, difference);
}

ErrorCode ConvertTextsArray(const double* values, const char* from, double* results, const char* to,
                            size_t count, bool difference) {
    // Both texts are read once for the whole array, since the operands do not depend on the
    // values.
    ExactOperand a, b;
    exact::ReadOperand(from, a);
    exact::ReadOperand(to, b);
    if (count == 0)
        return eOk;
    if (values == nullptr || results == nullptr) {
        if (results != nullptr) {
            for (size_t i = 0; i < count; ++i)
                results[i] = 0.0;
        }
        return eFailed;
    }
    const UnitExpression& ea = a.expression;
    const UnitExpression& eb = b.expression;
    if (ea.GetUnit() != 0 && eb.GetUnit() != 0)
        return ConvertCodesArray(values, ea.GetUnit(), results, eb.GetUnit(), count, difference);
    double first = 0.0;
    // Tries the first value to learn the code for the whole array. For operands that are not both
    // plain units, the code depends on the operands alone, so the loop below need not look at it
    // again. The trial writes to a local, which leaves results untouched until overlap has been
    // handled.
    const ErrorCode code = ConvertOperands(count > 0 ? values[0] : 0.0, a, first, b, difference);
    if (code != eOk) {
        for (size_t i = 0; i < count; ++i)
            results[i] = 0.0;
        return code;
    }
    std::vector<double> copy;
    if (Overlap(values, results, count)) {
        copy.assign(values, values + count);
        values = copy.data();
    }
    for (size_t i = 0; i < count; ++i)
        ConvertOperands(values[i], a, results[i], b, difference);
    return eOk;
}

// A decimal text as an exact input; false for anything else.
bool ReadDecimal(const char* text, exact::ExactInput& x) {
    if (text == nullptr)
        return false;
    const char* p = text;
    x = exact::ExactInput();
    if (*p == '+' || *p == '-')
        x.negative = *p++ == '-';
    std::string digits;
    bool point = false;
    // Collects the digits without the point and counts those after it: "1.25" gives "125" with
    // tens at -2. A second point ends the loop and is refused below as trailing text.
    for (; (*p >= '0' && *p <= '9') || (*p == '.' && !point); ++p) {
        if (*p == '.') {
            point = true;
            continue;
        }
        digits += *p;
        if (point)
            --x.tens;
    }
    // The limit counts leading zeros too and bounds the size of the mantissa; a lone sign or point
    // has no digits and is refused.
    if (digits.empty() || digits.size() > 800)
        return false;
    if (*p == 'e' || *p == 'E') {
        ++p;
        bool negative = false;
        if (*p == '+' || *p == '-')
            negative = *p++ == '-';
        // An exponent letter needs at least one digit after it, so "1e" and "1e+" are refused.
        if (!(*p >= '0' && *p <= '9'))
            return false;
        long exponent = 0;
        for (; *p >= '0' && *p <= '9'; ++p) {
            exponent = exponent * 10 + (*p - '0');
            // Tested after each digit, so a long run of digits cannot overflow exponent.
            if (exponent > 800)
                return false;
        }
        // Joins the two scales: "1.25e3" has -2 from the point and +3 from the exponent, so it is
        // 125 * 10^1.
        x.tens += negative ? -exponent : exponent;
    }
    // The whole text must have been used up; a trailing space or unit name makes it fail.
    if (*p != 0 || x.tens > 1600 || x.tens < -1600)
        return false;
    const exact::Big ten(10);
    // Builds the integer digit by digit, for example 1, 12, 125, with no rounding at any length.
    for (char c : digits)
        x.mantissa = x.mantissa * ten + exact::Big(static_cast<uint64_t>(c - '0'));
    return true;
}

ErrorCode ConvertDecimalText(const char* value, const char* from, double& result, const char* to,
                             bool difference) {
    // The shortcut applies only when both texts and the flag match the kept plan and the decimal
    // is short enough; false just means taking the full way below.
    if (exact::DecimalByPlan(value, from, to, difference, result))
        return eOk;
    exact::ExactInput x;
    ExactOperand a, b;
    exact::ReadOperand(from, a);
    exact::ReadOperand(to, b);
    // The answer for the decimal's nearest double settles the pair's answer.
    if (!ReadDecimal(value, x)) {
        result = 0.0;
        return eFailed;
    }
    double nearest = 0.0;
    // Run mainly for its error code, which covers unreadable texts and mismatched dimensions; the
    // value is kept only for pairs without an exact plan.
    const ErrorCode code = ConvertOperands(exact::NearestOf(x), a, nearest, b, difference);
    if (code != eOk) {
        result = 0.0;
        return code;
    }
    const UnitExpression& ea = a.expression;
    const UnitExpression& eb = b.expression;
    const bool units = ea.GetUnit() != 0 && eb.GetUnit() != 0;
    if (units) {
        const Plan plan = PlanOf(ea.GetUnit(), eb.GetUnit(), difference);
        if (plan == Plan::kPassThrough) {
            // Rounds the decimal once and applies no factor.
            result = exact::NearestOf(x);
            return eOk;
        }
        // Without exact factors there is nothing better than the regular answer for the nearest
        // double. Incompatible pairs have already returned with their code.
        if (plan != Plan::kExact) {
            result = nearest;
            return eOk;
        }
    } else if (!a.exact || !b.exact) {
        result = 0.0;
        return eFailed;
    }
    // For two plain units a nonzero offsetHigh counts as well as HasOffset; a difference ignores
    // offsets altogether.
    const bool offsets = !difference && (ea.HasOffset() || eb.HasOffset() ||
                                         (units && (a.offsetHigh != 0.0 || b.offsetHigh != 0.0)));
    // Every other decimal between these two texts comes here too: keep their
    // map for the next.
    exact::IntegerMap map;
    // MapOfSides refuses sides that involve pi or whose integers grow too large. The plan kept
    // before then stays in place, and this pair takes the full way again next time.
    if (exact::MapOfSides(a.side, b.side, offsets, map))
        exact::KeepDecimalPlan(from, to, difference, map);
    // Works from the decimal itself and not from nearest, so rounding happens only once: "0.1"
    // enters as exactly 1/10, which no double can hold.
    result = exact::ConvertExactly(x, a.side, b.side, offsets);
    return eOk;
}

}  // namespace

// Gives code outside this file's unnamed namespace a way to ConvertCodes for plain conversions.
ErrorCode exact::SlowConvert(double value, int from, double& result, int to) {
    return ConvertCodes(value, from, result, to, false);
}

ErrorCode ExactConverter::ConvertDecimal(const char* value, const char* from, double& result,
                                         const char* to) {
    return ConvertDecimalText(value, from, result, to, false);
}

ErrorCode ExactConverter::ConvertDecimalDifference(const char* value, const char* from,
                                                   double& result, const char* to) {
    return ConvertDecimalText(value, from, result, to, true);
}

// Single values start with QuickConvert, whereas the array form goes straight to
// ConvertCodesArray.
ErrorCode ExactConverter::Convert(double value, int from, double& result, int to) {
    return exact::QuickConvert(value, from, result, to);
}

ErrorCode ExactConverter::Convert(const double* values, int from, double* results, int to,
                                  size_t count) {
    return ConvertCodesArray(values, from, results, to, count, false);
}

ErrorCode ExactConverter::ConvertDifference(double value, int from, double& result, int to) {
    // Must come before ConvertCodes, because PlanOf looks up registry entries right away.
    if (!RegistryBuilt()) {
        result = 0.0;
        return eNotInitialized;
    }
    return ConvertCodes(value, from, result, to, true);
}

ErrorCode ExactConverter::ConvertDifference(const double* values, int from, double* results, int to,
                                            size_t count) {
    // Tested before the count and the null checks, so an empty array also reports eNotInitialized
    // while the registry is not built.
    if (!RegistryBuilt()) {
        if (results != nullptr) {
            for (size_t i = 0; i < count; ++i)
                results[i] = 0.0;
        }
        return eNotInitialized;
    }
    return ConvertCodesArray(values, from, results, to, count, true);
}

ErrorCode ExactConverter::ConvertExpression(double value, const char* from, double& result,
                                            const char* to) {
    return ConvertTexts(value, from, result, to, false);
}

ErrorCode ExactConverter::ConvertExpressionDifference(double value, const char* from,
                                                      double& result, const char* to) {
    return ConvertTexts(value, from, result, to, true);
}

ErrorCode ExactConverter::ConvertExpression(const double* values, const char* from, double* results,
                                            const char* to, size_t count) {
    return ConvertTextsArray(values, from, results, to, count, false);
}

ErrorCode ExactConverter::ConvertExpressionDifference(const double* values, const char* from,
                                                      double* results, const char* to,
                                                      size_t count) {
    return ConvertTextsArray(values, from, results, to, count, true);
}

// Returns the size needed, including the terminating zero, or 0 for a virtual entry or one without
// an exact factor. Nothing is written if the buffer is null or too small, so a caller can ask for
// the size with a null buffer and then call again.
size_t ExactConverter::GetExactValue(int unit, char* buffer, size_t size) {
    const int code = TypeCodeOf(unit);
    if (EntryOf(code).Kind() == kVirtual || ExactEntryOf(code).factorHigh == 0.0)
        return 0;
    const char* source = exact::ExactTextOf(code, exact::kSource);
    // Three lines, each ended by a newline, with "definition" standing in for an empty source.
    // With the texts "1" and "0" and no source this makes 36 characters, so needed is 37.
    std::string text = std::string("factor ") + exact::ExactTextOf(code, exact::kFactorText) +
                       "\noffset " + exact::ExactTextOf(code, exact::kOffsetText) + "\nsource " +
                       (*source != 0 ? source : "definition") + "\n";
    const size_t needed = text.size() + 1;
    if (buffer != nullptr && size >= needed)
        memcpy(buffer, text.c_str(), needed);
    return needed;
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
