// What a conversion cannot beat: the same arithmetic written inline, the same
// arithmetic behind a call, and copying the array.
#include <string.h>

#include "Figures.h"
#include "Inputs.h"

namespace bench {

namespace {

// The attribute bars inlining and other optimisation across the call. Without it the compiler
// could fold the body into the loop, and this figure would equal Inline's.
__attribute__((noipa)) double ScaleCall(double value, double a, double b) {
    return value * a / b;
}

void Inline(benchmark::State& state) {
    const std::vector<Call>& calls = GenericCalls();
    for (auto _ : state) {
        for (const Call& c : calls) {
            // Multiplies before dividing: with factors 0.3048 and 0.0254, a value of 3 gives 36.
            double r = c.value * c.sourceFactor / c.targetFactor;
            benchmark::DoNotOptimize(r);
        }
    }
}

// A function named plain Call would hide the Call type that its body uses.
void Call_(benchmark::State& state) {
    const std::vector<Call>& calls = GenericCalls();
    for (auto _ : state) {
        for (const Call& c : calls) {
            double r = ScaleCall(c.value, c.sourceFactor, c.targetFactor);
            benchmark::DoNotOptimize(r);
        }
    }
}

void Memcpy(benchmark::State& state) {
    const std::vector<double>& values = ArrayValues(static_cast<size_t>(state.range(0)));
    // Zeroed here, so the first copy does not pay for mapping pages.
    std::vector<double> results(values.size());
    for (auto _ : state) {
        memcpy(results.data(), values.data(), values.size() * sizeof(double));
        benchmark::DoNotOptimize(results.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

void AddLimits() {
    // Other files use these names as baselines, so the text has to stay the same on both sides.
    Add("limit/inline x*a/b", kBatch, "call", Inline);
    Add("limit/non-inlined x*a/b", kBatch, "call", Call_);
    Compare("limit/non-inlined x*a/b", "limit/inline x*a/b");
    for (const ArraySize& size : kArraySizes) {
        Add(std::string("limit/memcpy ") + size.label, double(size.values), "value", Memcpy)
            ->Arg(static_cast<int64_t>(size.values));
    }
}

}  // namespace bench
