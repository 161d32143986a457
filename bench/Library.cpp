// The library as a host calls it, through the shared library.
#include <string.h>

#include <tivolen/units/Units.h>

#include "Figures.h"
#include "Inputs.h"

// Times conversions, name lookups and whole-array conversions through the units library's public
// calls, beside exported calls that do next to no work. The per-call benchmarks walk a prepared
// list of calls or names once per iteration, and the answers go to DoNotOptimize so that the
// compiler cannot drop them. AddLibrary registers the benchmarks with the number of items one pass
// handles, which turns the time of a pass into a time per item, and ties figures to their
// baselines by name. Lists, converters and result buffers are made before a timing loop starts, so
// their cost stays out of the figures.
int tivolen_bench_convert_shape(double value, int from, double& result, int to);

namespace bench {

namespace {

using namespace tivolen::platform::core::units;
namespace U = ksv::IDesignPropertyUnits;

// Copies the generic calls and rewrites both codes as symbol codes, leaving values and pairs
// alone, so the difference from ConvertGeneric comes from the kind of code.
const std::vector<Call>& SymbolCalls() {
    static const std::vector<Call> calls = [] {
        std::vector<Call> c = GenericCalls();
        // The reference matters: a copy of each element would leave the list with its type codes.
        for (Call& call : c) {
            call.from = MakeSymbolCode(call.from, 1);
            call.to = MakeSymbolCode(call.to, 1);
        }
        return c;
    }();
    return calls;
}

// Temperatures need an offset as well as a factor: 100 degrees Celsius is 100 * 1.8 + 32 = 212
// Fahrenheit. A plain x*a/b cannot express that, so these pairs are timed apart from the generic
// ones.
const std::vector<Call>& LinearCalls() {
    static const std::vector<Call> calls = MakeCalls(
        {{U::eDegreeCelsius, U::eDegreeFahrenheit}, {U::eDegreeFahrenheit, U::eDegreeCelsius}});
    return calls;
}

// Pairs that cross quantities: length to time, length to mass, volume to power. No factor relates
// them, so the figure is the price of a refusal.
const std::vector<Call>& FailingCalls() {
    static const std::vector<Call> calls =
        MakeCalls({{U::eMeter, U::eSecond}, {U::eFoot, U::eKilogram}, {U::eLiter, U::eWatt}});
    return calls;
}

// Each call's answer and result kept, never read, no call waiting for another.
template <class Convert>
void EachCall(benchmark::State& state, const std::vector<Call>& calls, Convert convert) {
    // One iteration is a pass over the whole list. The reporter divides its time by the
    // perIteration given to Add, so the list has to hold exactly that many calls for the figure to
    // be per call.
    for (auto _ : state) {
        for (const Call& c : calls) {
            double r;
            // The result sits between the two codes, as in the library's Convert. The codes are
            // both plain ints here, so swapping them would still compile.
            const int code = convert(c.value, c.from, r, c.to);
            benchmark::DoNotOptimize(code);
            benchmark::DoNotOptimize(r);
        }
    }
}

// The lambda turns the ErrorCode into an int, so that Convert and the shape function fit the same
// loop. EachCall is a template on the callable, which lets the compiler inline the lambda and
// leave only the library call.
void ConvertCalls(benchmark::State& state, const std::vector<Call>& calls) {
    EachCall(state, calls, [](double value, int from, double& r, int to) {
        return static_cast<int>(UnitsConverter::Convert(value, from, r, to));
    });
}

// The floor in Convert's shape (ShapeModule.cpp): four arguments, the result
// through memory and a code answered, over the mixed pairs' calls.
void ExportedShapeCall(benchmark::State& state) {
    // The function already has the parameter order and int answer EachCall expects, so its address
    // is passed without a wrapper.
    EachCall(state, MixedCalls(), &tivolen_bench_convert_shape);
}

// The least a call into the shared library costs: an exported function that
// takes a double and answers one (its absolute value).
void ExportedCall(benchmark::State& state) {
    // Only the value of each call is used. The list is still the one ConvertGeneric walks, so both
    // sides of that ratio carry the same loop cost.
    const std::vector<Call>& calls = GenericCalls();
    for (auto _ : state) {
        for (const Call& c : calls) {
            double r = MathUtilities::_fabs(c.value);
            benchmark::DoNotOptimize(r);
        }
    }
}

// The floor and the mixed pairs with each call waiting for the last.
void ExportedCallChained(benchmark::State& state) {
    // Waiting for the last answer makes this a latency figure. In ExportedCall the calls are
    // independent, and the processor may overlap them.
    EachCallAfterTheLast(state, MixedCalls(),
                         [](const Call&, double v) { return MathUtilities::_fabs(v); });
}
// Converts the running value v, not c.value; the list supplies only the codes. The error code is
// dropped, so this loop is meant for pairs that do convert.
void ConvertMixedChained(benchmark::State& state) {
    EachCallAfterTheLast(state, MixedCalls(), [](const Call& c, double v) {
        double r;
        UnitsConverter::Convert(v, c.from, r, c.to);
        return r;
    });
}

void ConvertGeneric(benchmark::State& state) {
    ConvertCalls(state, GenericCalls());
}
void ConvertMixed(benchmark::State& state) {
    ConvertCalls(state, MixedCalls());
}
void ConvertSymbols(benchmark::State& state) {
    ConvertCalls(state, SymbolCalls());
}
void ConvertLinear(benchmark::State& state) {
    ConvertCalls(state, LinearCalls());
}
void ConvertFailing(benchmark::State& state) {
    ConvertCalls(state, FailingCalls());
}

// Times the one-argument Convert on converters that exist already. Their construction, one per
// generic pair, happens before the loop.
void ConvertObject(benchmark::State& state) {
    std::vector<UnitsConverter> objects;
    for (const UnitPair& p : GenericPairs())
        objects.push_back(UnitsConverter(p.from, p.to));
    const std::vector<Call>& calls = GenericCalls();
    for (auto _ : state) {
        for (const Call& c : calls) {
            // The pair number is an index into GenericPairs, and objects was filled in that same
            // order, so a call of pair 0 uses objects[0]. Sorting or filtering either list alone
            // would convert with the wrong units.
            double r = objects[static_cast<size_t>(c.pair)].Convert(c.value);
            benchmark::DoNotOptimize(r);
        }
    }
}

// Asks for the factor alone; the value of the call plays no part.
void Factor(benchmark::State& state) {
    const std::vector<Call>& calls = GenericCalls();
    for (auto _ : state) {
        for (const Call& c : calls) {
            double f = UnitsConverter::Factor(c.from, c.to);
            benchmark::DoNotOptimize(f);
        }
    }
}

void FindConverter(benchmark::State& state) {
    const std::vector<Call>& calls = GenericCalls();
    // Fetched once before the loop, so that GetInstance is not part of the figure. Each call then
    // looks up its source unit only, which is one lookup where a conversion names two units.
    const UnitsConfig* config = UnitsConfig::GetInstance();
    for (auto _ : state) {
        for (const Call& c : calls) {
            const UnitConverter* converter = config->FindConverter(c.from);
            benchmark::DoNotOptimize(converter);
        }
    }
}

// kBatch names, cycling through the list.
std::vector<const wchar_t*> Batch(const std::vector<const wchar_t*>& names) {
    std::vector<const wchar_t*> batch;
    // The remainder wraps round, so the result has kBatch entries whatever the length of the list:
    // with the 14 names of kMisses, index 14 gives the first name again. AddLibrary divides by
    // kBatch and relies on this. An empty list would make the remainder a division by zero.
    for (int i = 0; i < kBatch; ++i)
        batch.push_back(names[static_cast<size_t>(i) % names.size()]);
    return batch;
}

// Lists both names of each generic pair, source first, so a unit used in several pairs appears
// several times. Batch then repeats the list, or cuts it, to kBatch names.
const std::vector<const wchar_t*>& TypeNames() {
    static const std::vector<const wchar_t*> names = [] {
        std::vector<const wchar_t*> n;
        for (const UnitPair& p : GenericPairs()) {
            n.push_back(p.fromName);
            n.push_back(p.toName);
        }
        return Batch(n);
    }();
    return names;
}

// Near misses: case, spacing, a symbol where a name belongs, a prefix.
const std::vector<const wchar_t*> kMisses = {L"foot",  L"Meters", L"Foot ", L"ft",  L"Feet",
                                             L"",      L"Kilo",   L"Inchx", L"m",   L"HOUR",
                                             L"Pound", L"Yardd",  L"Lite",  L"Bars"};

// One loop for the three kinds of lookup. Code is deduced from the function passed in, and names
// must hold kBatch entries for the figure to be per lookup.
template <class Code>
void Lookup(benchmark::State& state, const std::vector<const wchar_t*>& names,
            ErrorCode (*lookup)(const wchar_t*, Code&)) {
    for (auto _ : state) {
        for (const wchar_t* name : names) {
            // Made afresh and zeroed for each name, so a lookup that fails cannot show the answer
            // of the one before.
            Code code{};
            const ErrorCode answer = lookup(name, code);
            benchmark::DoNotOptimize(answer);
            benchmark::DoNotOptimize(code);
        }
    }
}

// The three wrappers have exactly the signature that Lookup's function pointer asks for, which is
// also what lets the compiler deduce Code.
ErrorCode TypeOf(const wchar_t* name, UnitsUtilities::teType& type) {
    return UnitsUtilities::GetUnitType(name, type);
}
ErrorCode SymbolOf(const wchar_t* name, UnitSymbol& symbol) {
    return UnitsUtilities::GetUnitSymbol(name, symbol);
}
ErrorCode GroupOf(const wchar_t* name, UnitsUtilities::teGroup& group) {
    return UnitsUtilities::GetUnitGroup(name, group);
}

void TypeHit(benchmark::State& state) {
    Lookup(state, TypeNames(), &TypeOf);
}
void TypeMiss(benchmark::State& state) {
    // Google Benchmark calls this function again for each trial length and repetition. The static
    // keeps the batch from being rebuilt each time.
    static const std::vector<const wchar_t*> names = Batch(kMisses);
    Lookup(state, names, &TypeOf);
}
void SymbolHit(benchmark::State& state) {
    // Symbols of one to four characters from several quantities, so the figure averages over short
    // and longer keys.
    static const std::vector<const wchar_t*> names =
        Batch({L"ft",  L"m",  L"in",  L"mi",  L"yd", L"h", L"s",   L"lb", L"kg", L"L",
               L"bar", L"Pa", L"atm", L"cal", L"J",  L"W", L"lbf", L"N",  L"ac", L"degC"});
    Lookup(state, names, &SymbolOf);
}
void SymbolMiss(benchmark::State& state) {
    static const std::vector<const wchar_t*> names = Batch(kMisses);
    Lookup(state, names, &SymbolOf);
}
void GroupHit(benchmark::State& state) {
    static const std::vector<const wchar_t*> names =
        Batch({L"Length", L"Area", L"Volume", L"Mass", L"Time", L"Energy", L"Power", L"Force",
               L"Pressure", L"Temperature", L"Velocity", L"Density"});
    Lookup(state, names, &GroupOf);
}
void GroupMiss(benchmark::State& state) {
    // Near misses for groups: wrong case, a plural, another word, the empty string, a trailing
    // space, and a unit name where a group belongs.
    static const std::vector<const wchar_t*> names =
        Batch({L"length", L"Lengths", L"Distance", L"", L"Time ", L"Meter", L"Masses"});
    Lookup(state, names, &GroupOf);
}

void GlobalName(benchmark::State& state) {
    std::vector<int> codes;
    // Mixes three kinds of code by pair number: pair 0 gives its source's symbol code, pair 1 its
    // target's type code, pair 2 its source's group code, and pair 3 starts again with a symbol.
    // The single figure is therefore an average over the three.
    for (const Call& c : GenericCalls())
        codes.push_back(c.pair % 3 == 0   ? MakeSymbolCode(c.from, 1)
                        : c.pair % 3 == 1 ? c.to
                                          : GroupCodeOf(c.from));
    // The 64 passed below is this array's length in wide characters, not in bytes, so the two must
    // change together.
    wchar_t buffer[64];
    for (auto _ : state) {
        for (int code : codes) {
            const ErrorCode answer = UnitsUtilities::GetGlobalName(code, buffer, 64);
            benchmark::DoNotOptimize(answer);
            benchmark::DoNotOptimize(buffer);
        }
    }
}

// A host that knows only the names: two lookups, then the conversion.
void HostByNames(benchmark::State& state) {
    const std::vector<UnitPair>& pairs = GenericPairs();
    const std::vector<Call>& calls = GenericCalls();
    for (auto _ : state) {
        for (const Call& c : calls) {
            const UnitPair& p = pairs[static_cast<size_t>(c.pair)];
            UnitsUtilities::teType from{}, to{};
            // The answers of both lookups are ignored. The names come from GenericPairs, the same
            // table that TypeHit draws on, so they are expected to be found.
            UnitsUtilities::GetUnitType(p.fromName, from);
            UnitsUtilities::GetUnitType(p.toName, to);
            double r;
            const ErrorCode code = UnitsConverter::Convert(c.value, from, r, to);
            benchmark::DoNotOptimize(code);
            benchmark::DoNotOptimize(r);
        }
    }
}

void ArrayConvert(benchmark::State& state) {
    // The range is the count that AddLibrary sets with Arg. The same number is the figure's
    // perIteration, which is what makes the result a time per value.
    const std::vector<double>& values = ArrayValues(static_cast<size_t>(state.range(0)));
    // Building the vector writes zeros to all of it, so its pages are in place before timing
    // starts and the loop does not pay for first-touch page faults.
    std::vector<double> results(values.size());
    for (auto _ : state) {
        const ErrorCode code = UnitsConverter::Convert(values.data(), U::eFoot, results.data(),
                                                       U::eInch, values.size());
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(results.data());
        // With the pointer exposed by the line above, this makes the compiler assume the results
        // are read, so the stores must really happen.
        benchmark::ClobberMemory();
    }
}

// Uses the object form with a pair that needs an offset, the converter being built outside the
// loop. The figure is divided by kArray, so ArrayValues() has to hold that many values.
void ArrayConvertLinear(benchmark::State& state) {
    const std::vector<double>& values = ArrayValues();
    std::vector<double> results(values.size());
    const UnitsConverter converter(U::eDegreeCelsius, U::eDegreeFahrenheit);
    for (auto _ : state) {
        const ErrorCode code = converter.Convert(values.data(), results.data(), values.size());
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(results.data());
        benchmark::ClobberMemory();
    }
}

// In place, to and fro, so the values stay where they started.
void ArrayConvertInPlace(benchmark::State& state) {
    // A copy, not a reference as in the other array benchmarks, because the conversion overwrites
    // its input and the shared values must stay as they are.
    std::vector<double> data = ArrayValues();
    // False while the data is in feet, true while it is in inches: 1 becomes 12, then 1 again.
    // Converting one way only would multiply by 12 each pass and overflow a double after about 286
    // passes from 1.
    bool there = false;
    for (auto _ : state) {
        const ErrorCode code = there ? UnitsConverter::Convert(data.data(), U::eInch, data.data(),
                                                               U::eFoot, data.size())
                                     : UnitsConverter::Convert(data.data(), U::eFoot, data.data(),
                                                               U::eInch, data.size());
        there = !there;
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(data.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

// Baselines are matched by their exact text, and only when the summary is printed. A Compare may
// therefore name a figure that is added later or in another file, but renaming a figure means
// renaming it in each Compare too. A baseline that was not measured shows as such in its row. The
// order of the Add calls is the order of the rows.
void AddLibrary() {
    // The divisor for benchmarks that walk a batch: a pass takes the time of kBatch calls.
    const double b = kBatch;
    const double n = double(kArray);
    const std::string inlined = "limit/inline x*a/b";
    const std::string byName = "udunits/ut_get_unit_by_name";
    const std::string exported = "exported call (_fabs)";
    Add(exported, b, "call", ExportedCall);
    Compare(exported, inlined);
    Add("Convert by codes", b, "call", ConvertGeneric);
    // The third argument is the largest ratio that meets the goal. If the exported call takes 2
    // ns, 1.2 allows Convert 2.4 ns.
    Compare("Convert by codes", exported, 1.2);
    Compare("Convert by codes", "udunits/cv_convert_double", 1.1);
    Compare("Convert by codes", inlined);
    const std::string shape = "exported call in Convert's shape";
    Add(shape, b, "call", ExportedShapeCall);
    Compare(shape, exported);
    Add("Convert over mixed pairs", b, "call", ConvertMixed);
    Compare("Convert over mixed pairs", exported, 1.2);
    Compare("Convert over mixed pairs", "udunits/cv_convert_double mixed pairs", 1.1);
    Compare("Convert over mixed pairs", shape);
    // The chained figures have a floor of their own, since a latency set against an overlapped
    // floor would count the waiting as work of Convert.
    const std::string chainedFloor = "exported call (_fabs), each after the last";
    Add(chainedFloor, b, "call", ExportedCallChained);
    Add("Convert over mixed pairs, each after the last", b, "call", ConvertMixedChained);
    Compare("Convert over mixed pairs, each after the last", chainedFloor);
    Compare("Convert over mixed pairs, each after the last",
            "udunits/cv_convert_double mixed pairs, each after the last");
    Add("Convert by symbol codes", b, "call", ConvertSymbols);
    Compare("Convert by symbol codes", inlined);
    Add("Convert linear to linear", b, "call", ConvertLinear);
    Compare("Convert linear to linear", inlined);
    Add("Convert failing pair", b, "call", ConvertFailing);
    Compare("Convert failing pair", inlined);
    Add("Convert(double) const", b, "call", ConvertObject);
    Compare("Convert(double) const", inlined);
    Add("Factor", b, "call", Factor);
    Compare("Factor", inlined);
    Add("FindConverter", b, "call", FindConverter);
    Compare("FindConverter", inlined);
    Add("GetUnitType by name", b, "call", TypeHit);
    Compare("GetUnitType by name", byName, 0.5);
    Add("GetUnitType miss", b, "call", TypeMiss);
    Compare("GetUnitType miss", byName);
    Add("GetUnitSymbol by name", b, "call", SymbolHit);
    Compare("GetUnitSymbol by name", byName);
    Add("GetUnitSymbol miss", b, "call", SymbolMiss);
    Compare("GetUnitSymbol miss", byName);
    Add("GetUnitGroup by name", b, "call", GroupHit);
    Compare("GetUnitGroup by name", byName);
    Add("GetUnitGroup miss", b, "call", GroupMiss);
    Compare("GetUnitGroup miss", byName);
    Add("GetGlobalName into buffer", b, "call", GlobalName);
    Compare("GetGlobalName into buffer", "limit/non-inlined x*a/b");
    // One item here is two lookups and a conversion, hence the different unit.
    Add("host by names", b, "conversion", HostByNames);
    Compare("host by names", "udunits/by names", 0.1);
    for (const ArraySize& size : kArraySizes) {
        const std::string label = size.label;
        const std::string name = "array Convert " + label;
        // The divisor and the Arg must both come from size.values; if they differed, the time per
        // value would be off by their quotient.
        Add(name, double(size.values), "value", ArrayConvert)
            ->Arg(static_cast<int64_t>(size.values));
        // Only two sizes carry goals: 1M against both baselines and 16M against UDUNITS-2 alone. A
        // goal of 0 prints the ratio without a verdict.
        const bool million = label == "1M", sixteen = label == "16M";
        Compare(name, "limit/memcpy " + label, million ? 1.15 : 0);
        Compare(name, "udunits/cv_convert_doubles " + label, million ? 0.7 : sixteen ? 0.6 : 0);
    }
    Add("array Convert 1M linear", n, "value", ArrayConvertLinear);
    Compare("array Convert 1M linear", "limit/memcpy 1M");
    Add("array Convert 1M in place", n, "value", ArrayConvertInPlace);
    Compare("array Convert 1M in place", "limit/memcpy 1M");
}

}  // namespace bench
