// The exact path beside the contract path, in the same run: the scalar
// conversion over the same mixed pairs, temperatures, and the array form.
#include <stdlib.h>

#include <tivolen/units/Units.h>

#include "Figures.h"
#include "Inputs.h"

namespace bench {

namespace {

using namespace tivolen::platform::core::units;
namespace U = ksv::IDesignPropertyUnits;

// Shared loop of the exact scalar figures. The table must hold kBatch entries, as those from
// MakeCalls do, because AddExact divides the time by that number. Both the error code and the
// result are kept alive, so neither half of the work can be dropped.
void ExactCalls(benchmark::State& state, const std::vector<Call>& calls) {
    for (auto _ : state) {
        for (const Call& c : calls) {
            double r;
            const ErrorCode code = ExactConverter::Convert(c.value, c.from, r, c.to);
            benchmark::DoNotOptimize(code);
            benchmark::DoNotOptimize(r);
        }
    }
}

void ExactGeneric(benchmark::State& state) {
    ExactCalls(state, GenericCalls());
}

void ExactLinear(benchmark::State& state) {
    // MakeCalls alternates the two pairs: entry 0 takes 1.0 Celsius to Fahrenheit, giving 33.8,
    // and entry 1 takes 1.37 Fahrenheit to Celsius. Both directions thus weigh the same in the
    // figure.
    static const std::vector<Call> calls = MakeCalls(
        {{U::eDegreeCelsius, U::eDegreeFahrenheit}, {U::eDegreeFahrenheit, U::eDegreeCelsius}});
    ExactCalls(state, calls);
}

// The length comes from the benchmark's argument, so this function must be registered with Arg, as
// AddExact does. The results are allocated before the loop, which keeps the allocation out of the
// time.
void ExactArray(benchmark::State& state) {
    const std::vector<double>& values = ArrayValues(static_cast<size_t>(state.range(0)));
    std::vector<double> results(values.size());
    for (auto _ : state) {
        const ErrorCode code = ExactConverter::Convert(values.data(), U::eFoot, results.data(),
                                                       U::eInch, values.size());
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(results.data());
        // Makes the compiler assume that the result array is read here; together with the pointer
        // handed over above, this keeps the array writes of every iteration.
        benchmark::ClobberMemory();
    }
}

// A pair whose ratio is not a double (foot to metre), where every value
// needs the double-double product.
void ExactArrayMetric(benchmark::State& state) {
    // The default length is kArray, the number AddExact divides by, so the figure comes out per
    // value without an argument.
    const std::vector<double>& values = ArrayValues();
    std::vector<double> results(values.size());
    for (auto _ : state) {
        const ErrorCode code = ExactConverter::Convert(values.data(), U::eFoot, results.data(),
                                                       U::eMeter, values.size());
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(results.data());
        benchmark::ClobberMemory();
    }
}

// A ratio whose products can be midpoints (mile to metre, 201168/125):
// every value takes the double-double loop and its rounding test.
void ExactArrayMile(benchmark::State& state) {
    const std::vector<double>& values = ArrayValues();
    std::vector<double> results(values.size());
    for (auto _ : state) {
        const ErrorCode code = ExactConverter::Convert(values.data(), U::eMile, results.data(),
                                                       U::eMeter, values.size());
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(results.data());
        benchmark::ClobberMemory();
    }
}

// Baseline for ExactArrayMile: the same values, units and length, with only the converter class
// changed. Keep the two bodies alike, or their ratio no longer compares the two paths alone.
void ContractArrayMile(benchmark::State& state) {
    const std::vector<double>& values = ArrayValues();
    std::vector<double> results(values.size());
    for (auto _ : state) {
        const ErrorCode code = UnitsConverter::Convert(values.data(), U::eMile, results.data(),
                                                       U::eMeter, values.size());
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(results.data());
        benchmark::ClobberMemory();
    }
}

// What the tool does a line: a typed decimal between two unit names, exactly
// as the decimal it spells, beside the contract's conversion of its double
// (strtod, then the expressions' conversion).
const char* const kDecimals[] = {"12", "3.5", "0.3048", "-40", "98.6", "1e3", "123.456", "7.25"};

// Text and both unit names go into every call, so the figure covers reading the number and looking
// up the names as well as the conversion. "12" gives 3.6576, the double nearest to 12 times
// 0.3048.
void ExactDecimal(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* text : kDecimals) {
            double r;
            const ErrorCode code = ExactConverter::ConvertDecimal(text, "Foot", r, "Meter");
            benchmark::DoNotOptimize(code);
            benchmark::DoNotOptimize(r);
        }
    }
}

void ContractDecimal(benchmark::State& state) {
    // The two expressions are parsed once, ahead of the loop; each timed call then consists of
    // strtod and a conversion. A text such as "0.3048" is already rounded to a double before it is
    // converted, unlike in ExactDecimal.
    const UnitExpression from = UnitExpression::Parse(L"Foot");
    const UnitExpression to = UnitExpression::Parse(L"Meter");
    for (auto _ : state) {
        for (const char* text : kDecimals) {
            double r;
            const ErrorCode code = UnitExpression::Convert(strtod(text, nullptr), from, r, to);
            benchmark::DoNotOptimize(code);
            benchmark::DoNotOptimize(r);
        }
    }
}

// Baseline for ExactArrayMetric, over the same array and the same pair of units.
void ContractArrayMetric(benchmark::State& state) {
    const std::vector<double>& values = ArrayValues();
    std::vector<double> results(values.size());
    for (auto _ : state) {
        const ErrorCode code = UnitsConverter::Convert(values.data(), U::eFoot, results.data(),
                                                       U::eMeter, values.size());
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(results.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

void AddExact() {
    const double b = kBatch;
    const double n = double(kArray);
    Add("exact Convert by codes", b, "call", ExactGeneric);
    Compare("exact Convert by codes", "Convert by codes", 2.0);
    Add("exact Convert linear to linear", b, "call", ExactLinear);
    Compare("exact Convert linear to linear", "Convert linear to linear", 2.0);
    // Arg supplies the length that ExactArray reads from its state; the other array functions here
    // take kArray by default and need none.
    Add("exact array Convert 1M", n, "value", ExactArray)->Arg(static_cast<int64_t>(kArray));
    // The exact path may take up to one and a half times as long: 1.5 ns a value against 1 ns
    // still meets the goal.
    Compare("exact array Convert 1M", "array Convert 1M", 1.5);
    Add("array Convert 1M ft to m", n, "value", ContractArrayMetric);
    Add("exact array Convert 1M ft to m", n, "value", ExactArrayMetric);
    Compare("exact array Convert 1M ft to m", "array Convert 1M ft to m", 1.5);
    Add("array Convert 1M mi to m", n, "value", ContractArrayMile);
    Add("exact array Convert 1M mi to m", n, "value", ExactArrayMile);
    Compare("exact array Convert 1M mi to m", "array Convert 1M mi to m", 1.5);
    // The element count, 8 at present, follows the table, so decimals can be added without
    // touching the divisor.
    const double d = double(sizeof kDecimals / sizeof kDecimals[0]);
    Add("strtod and Convert of the expressions ft m", d, "call", ContractDecimal);
    Add("exact ConvertDecimal ft m", d, "call", ExactDecimal);
    Compare("exact ConvertDecimal ft m", "strtod and Convert of the expressions ft m");
}

}  // namespace bench
