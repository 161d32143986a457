/*
 * Converts an array of doubles between two units, settling everything about the pair once.
 * ConvertArray has MakePlan choose a mode, an error code and the numbers, then acts on the mode:
 * copy, fill with zeros, loop through the registry, or do the arithmetic in vector blocks. Partly
 * overlapping arrays take an ordered element loop instead of the blocks.
 */
#include "api/ArrayConversion.h"

#include <stdint.h>
#include <string.h>

#include "api/ArrayKernels.h"
#include "api/DirectTable.h"
#include "api/RegistryPath.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {

namespace {

enum ArrayMode { kCopy, kFail, kEachThroughRegistry, kArithmetic };

// `code` is what ConvertArray returns, whatever the mode; `numbers` is filled only for
// kArithmetic.
struct ArrayPlan {
    ArrayMode mode;
    ErrorCode code;
    bool sourceLinear;  // kArithmetic only
    bool targetLinear;
    ConversionNumbers numbers;
};

// The order of tests matters: pass-through pairs are copied before any table entry is read, and
// virtual units go to the registry before tags are compared.
ArrayPlan MakePlan(int from, int to, bool unitlessPassThrough) {
    ArrayPlan plan = {kCopy, eOk, false, false, {0.0, 0.0, 0.0, 0.0}};
    if (PassesThrough(from, to, unitlessPassThrough))
        return plan;
    const TableEntry& source = EntryOf(from);
    const TableEntry& target = EntryOf(to);
    if (source.Kind() == kVirtual || target.Kind() == kVirtual) {
        // Whether the pair converts does not depend on the value.
        double probe = 0.0;
        plan.code = ConvertThroughRegistry(1.0, from, probe, to);
        plan.mode = plan.code == eOk ? kEachThroughRegistry : kFail;
        return plan;
    }
    if (source.Tag() != target.Tag()) {
        plan.mode = kFail;
        plan.code = eIncompatibleUnits;
        return plan;
    }
    plan.mode = kArithmetic;
    plan.sourceLinear = source.Kind() == kLinear;
    plan.targetLinear = target.Kind() == kLinear;
    plan.numbers = NumbersOf(source, target);
    return plan;
}

// Serves kEachThroughRegistry and kArithmetic only. The registry's error code can be dropped
// because MakePlan has already probed the pair.
double ConvertOne(double value, const ArrayPlan& plan, int from, int to) {
    if (plan.mode == kEachThroughRegistry) {
        double result = 0.0;
        ConvertThroughRegistry(value, from, result, to);
        return result;
    }
    return ConvertStep(value, plan.sourceLinear, plan.targetLinear, plan.numbers);
}

// Arrays that overlap other than exactly: element by element, in the order
// that reads every value before its slot is written over.
void ConvertInReadOrder(const double* values, double* results, size_t count, const ArrayPlan& plan,
                        int from, int to) {
    // With results one slot above values, going forwards would write results[0] over values[1]
    // before it is read, so the loop runs from the end. With results lower, forwards is the order
    // that reads first.
    if (reinterpret_cast<uintptr_t>(results) > reinterpret_cast<uintptr_t>(values)) {
        for (size_t i = count; i-- > 0;)
            results[i] = ConvertOne(values[i], plan, from, to);
    } else {
        for (size_t i = 0; i < count; ++i)
            results[i] = ConvertOne(values[i], plan, from, to);
    }
}

// The same start is not an overlap here, since ConvertBlocks accepts identical arrays. For 4
// doubles (32 bytes), starts 8 bytes apart overlap, while starts 32 bytes apart only touch.
bool Overlap(const double* values, const double* results, size_t count) {
    const uintptr_t a = reinterpret_cast<uintptr_t>(values);
    const uintptr_t b = reinterpret_cast<uintptr_t>(results);
    const uintptr_t bytes = count * sizeof(double);
    return a != b && a < b + bytes && b < a + bytes;
}

void Zero(double* results, size_t count) {
    for (size_t i = 0; i < count; ++i)
        results[i] = 0.0;
}

}  // namespace

// Null arrays are an error only when there is something to convert. On failure the results are
// zeroed, which also wipes the input of an in-place call.
ErrorCode ConvertArray(const double* values, int from, double* results, int to, size_t count,
                       bool unitlessPassThrough) {
    if (count > 0 && (values == nullptr || results == nullptr)) {
        if (results != nullptr)
            Zero(results, count);
        return eFailed;
    }
    const ArrayPlan plan = MakePlan(from, to, unitlessPassThrough);
    // An empty array still reports whether the pair converts.
    if (count == 0)
        return plan.code;
    switch (plan.mode) {
        case kCopy:
            // memmove, because the arrays may partly overlap.
            if (values != results)
                memmove(results, values, count * sizeof(double));
            break;
        case kFail:
            Zero(results, count);
            break;
        case kEachThroughRegistry:
            ConvertInReadOrder(values, results, count, plan, from, to);
            break;
        case kArithmetic:
            // ConvertBlocks requires arrays that are identical or disjoint.
            if (Overlap(values, results, count))
                ConvertInReadOrder(values, results, count, plan, from, to);
            else
                ConvertBlocks(values, results, count, KindsOf(plan.sourceLinear, plan.targetLinear),
                              plan.numbers);
            break;
    }
    return plan.code;
}

}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
