// UDUNITS-2, the peer the library is measured against, on the same units and
// values; built only where its development package is installed.
#include "Figures.h"

#if defined(TIVOLEN_BENCH_HAVE_UDUNITS)

#include <chrono>
#include <vector>

#include <udunits2.h>

#include "Heap.h"
#include "Inputs.h"

namespace bench {

namespace {

// The peer's database, read once for the lookups and conversions.
struct Peer {
    // Null when the database could not be read; ok then stays false and the vectors stay empty.
    ut_system* system = nullptr;
    std::vector<ut_unit*> from, to;
    std::vector<cv_converter*> converters;
    // Indexed by the pair field of the calls in MixedCalls(), so it holds either every mixed pair
    // or nothing.
    std::vector<cv_converter*> mixed;  // over MixedPairs(), or empty
    bool ok = false;

    // Gathers everything the cached benchmarks need, so that none of it falls inside a timed loop.
    // The error handler is replaced first, because a failed read or lookup would otherwise print
    // to standard error.
    Peer() {
        ut_set_error_message_handler(ut_ignore);
        system = ut_read_xml(nullptr);
        if (system == nullptr)
            return;
        ok = true;
        // Each pair adds one entry to from, to and converters, null or not, so one index means the
        // same pair in all three. Call::pair is later used as that index.
        for (const UnitPair& p : GenericPairs()) {
            from.push_back(ut_get_unit_by_name(system, p.peerFrom));
            to.push_back(ut_get_unit_by_name(system, p.peerTo));
            cv_converter* c = nullptr;
            if (from.back() != nullptr && to.back() != nullptr)
                c = ut_get_converter(from.back(), to.back());
            converters.push_back(c);
            // One failed pair makes ok false for good, but the loop runs on and keeps the three
            // vectors the same length.
            ok = ok && c != nullptr;
        }
        for (const UnitPair& p : MixedPairs()) {
            ut_unit* a = ut_get_unit_by_name(system, p.peerFrom);
            ut_unit* b = ut_get_unit_by_name(system, p.peerTo);
            cv_converter* c = a != nullptr && b != nullptr ? ut_get_converter(a, b) : nullptr;
            // A missing unit or converter empties the whole list and leaves ok alone, so only the
            // mixed-pair benchmarks are skipped and the generic ones still run.
            if (c == nullptr) {
                mixed.clear();
                break;
            }
            mixed.push_back(c);
        }
    }
};

// The database is read on the first call, not at program start. Peer has no destructor, so its
// units and converters stay usable until the process ends.
const Peer& ThePeer() {
    static const Peer peer;
    return peer;
}

// Called before the timed loop by the benchmarks that use ThePeer(), so the first of them loads
// the database here, untimed. On false the state is already marked as skipped and the caller has
// to return at once.
bool Ready(benchmark::State& state) {
    if (ThePeer().ok)
        return true;
    state.SkipWithError("the UDUNITS-2 database or one of its units did not load");
    return false;
}

// Times the conversion alone: the converters were built by Peer, and each call only picks one by
// its pair index. No call waits for the result of the one before.
void ConvertCached(benchmark::State& state) {
    if (!Ready(state))
        return;
    const std::vector<Call>& calls = GenericCalls();
    const std::vector<cv_converter*>& converters = ThePeer().converters;
    for (auto _ : state) {
        for (const Call& c : calls) {
            double r = cv_convert_double(converters[static_cast<size_t>(c.pair)], c.value);
            benchmark::DoNotOptimize(r);
        }
    }
}

void ConvertCachedMixed(benchmark::State& state) {
    if (!Ready(state))
        return;
    const std::vector<cv_converter*>& converters = ThePeer().mixed;
    // This has to come before the loop: with an empty list, any pair index would read past the end
    // of the vector.
    if (converters.empty()) {
        state.SkipWithError("a temperature of the mixed pairs is missing from UDUNITS-2");
        return;
    }
    const std::vector<Call>& calls = MixedCalls();
    for (auto _ : state) {
        for (const Call& c : calls) {
            double r = cv_convert_double(converters[static_cast<size_t>(c.pair)], c.value);
            benchmark::DoNotOptimize(r);
        }
    }
}

void ConvertCachedMixedChained(benchmark::State& state) {
    if (!Ready(state))
        return;
    const std::vector<cv_converter*>& converters = ThePeer().mixed;
    if (converters.empty()) {
        state.SkipWithError("a temperature of the mixed pairs is missing from UDUNITS-2");
        return;
    }
    // The lambda converts the value v it is handed, not c.value, so the helper decides what each
    // call starts from.
    EachCallAfterTheLast(state, MixedCalls(), [&converters](const Call& c, double v) {
        return cv_convert_double(converters[static_cast<size_t>(c.pair)], v);
    });
}

// Times building and freeing a converter from two units that are already at hand. The name lookups
// were done by Peer and are not counted.
void GetConverter(benchmark::State& state) {
    if (!Ready(state))
        return;
    const Peer& peer = ThePeer();
    const std::vector<Call>& calls = GenericCalls();
    for (auto _ : state) {
        for (const Call& c : calls) {
            const size_t p = static_cast<size_t>(c.pair);
            cv_converter* converter = ut_get_converter(peer.from[p], peer.to[p]);
            benchmark::DoNotOptimize(converter);
            // The caller owns what ut_get_converter returns; without this the heap would grow with
            // every call of the run.
            cv_free(converter);
        }
    }
}

std::vector<const char*> PeerNames() {
    std::vector<const char*> names;
    for (int i = 0; i < kBatch; ++i) {
        // i / 2 picks the pair and the parity of i picks its side: 0 and 1 give the two names of
        // pair 0, 2 and 3 those of pair 1. The modulo starts again at pair 0 when the pairs run
        // out before the batch does.
        const UnitPair& p = GenericPairs()[static_cast<size_t>(i / 2) % GenericPairs().size()];
        names.push_back(i % 2 == 0 ? p.peerFrom : p.peerTo);
    }
    return names;
}

// Each name of the batch looked up, and the unit it gives freed again.
template <class Lookup>
void Names(benchmark::State& state, Lookup lookup) {
    if (!Ready(state))
        return;
    const ut_system* system = ThePeer().system;
    // Built before the loop, so that only lookup and free are timed. The pointers are those held
    // by GenericPairs(), not copies.
    const std::vector<const char*> names = PeerNames();
    for (auto _ : state) {
        for (const char* name : names) {
            ut_unit* unit = lookup(system, name);
            benchmark::DoNotOptimize(unit);
            ut_free(unit);
        }
    }
}

void ByName(benchmark::State& state) {
    Names(state, [](const ut_system* system, const char* name) {
        return ut_get_unit_by_name(system, name);
    });
}

// Takes the same names as ByName, but through the parser for unit expressions instead of a plain
// lookup, so the two figures differ by the cost of parsing.
void Parse(benchmark::State& state) {
    Names(state, [](const ut_system* system, const char* name) {
        return ut_parse(system, name, UT_ASCII);
    });
}

// A host holding only names: both units by name, a converter, the value.
void ByNames(benchmark::State& state) {
    if (!Ready(state))
        return;
    const ut_system* system = ThePeer().system;
    const std::vector<Call>& calls = GenericCalls();
    for (auto _ : state) {
        for (const Call& c : calls) {
            // Ready() has already shown that both names of each generic pair resolve and convert,
            // so the results below are used without a null test.
            const UnitPair& p = GenericPairs()[static_cast<size_t>(c.pair)];
            ut_unit* from = ut_get_unit_by_name(system, p.peerFrom);
            ut_unit* to = ut_get_unit_by_name(system, p.peerTo);
            cv_converter* converter = ut_get_converter(from, to);
            double r = cv_convert_double(converter, c.value);
            benchmark::DoNotOptimize(r);
            cv_free(converter);
            ut_free(to);
            ut_free(from);
        }
    }
}

void ConvertArray(benchmark::State& state) {
    if (!Ready(state))
        return;
    ut_unit* foot = ut_get_unit_by_name(ThePeer().system, "foot");
    ut_unit* inch = ut_get_unit_by_name(ThePeer().system, "inch");
    cv_converter* converter = ut_get_converter(foot, inch);
    // The element count is the Arg given in AddPeer. The input, the result buffer and the
    // converter are all prepared before the loop, so no allocation is timed.
    const std::vector<double>& values = ArrayValues(static_cast<size_t>(state.range(0)));
    std::vector<double> results(values.size());
    for (auto _ : state) {
        cv_convert_doubles(converter, values.data(), values.size(), results.data());
        benchmark::DoNotOptimize(results.data());
        // Together with DoNotOptimize on the buffer's address, this makes the compiler treat the
        // written results as read, so the conversion cannot be dropped.
        benchmark::ClobberMemory();
    }
    cv_free(converter);
    ut_free(inch);
    ut_free(foot);
}

// Reading the default database: the peer's cost at start-up, and the heap it
// holds afterwards.
void ReadXml(benchmark::State& state) {
    // Set again here because this benchmark does not go through ThePeer() and may be the first or
    // only one to run.
    ut_set_error_message_handler(ut_ignore);
    double held = 0.0;
    for (auto _ : state) {
        // The heap is read before the clock starts and again after it stops, so measuring it adds
        // nothing to the reported time.
        const double before = HeapInUse();
        const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
        ut_system* system = ut_read_xml(nullptr);
        const std::chrono::steady_clock::time_point end = std::chrono::steady_clock::now();
        held = HeapInUse() - before;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (system == nullptr) {
            state.SkipWithError("ut_read_xml(NULL) failed");
            break;
        }
        // Freed outside the timed span, and before the next iteration takes its own starting heap
        // figure.
        ut_free_system(system);
    }
    // The value is that of the last iteration, not a sum or a mean.
    state.counters["heap_bytes"] = held;
}

}  // namespace

void AddPeer() {
    const double b = kBatch;
    Add("udunits/cv_convert_double", b, "call", ConvertCached);
    Add("udunits/cv_convert_double mixed pairs", b, "call", ConvertCachedMixed);
    Add("udunits/cv_convert_double mixed pairs, each after the last", b, "call",
        ConvertCachedMixedChained);
    Add("udunits/ut_get_converter", b, "call", GetConverter);
    Add("udunits/ut_get_unit_by_name", b, "call", ByName);
    Add("udunits/ut_parse", b, "call", Parse);
    Add("udunits/by names", b, "conversion", ByNames);
    // The size is passed twice: to Add as the count of values in one iteration, and as the Arg
    // that ConvertArray reads through state.range(0).
    for (const ArraySize& size : kArraySizes) {
        Add(std::string("udunits/cv_convert_doubles ") + size.label, double(size.values), "value",
            ConvertArray)
            ->Arg(static_cast<int64_t>(size.values));
    }
    // ReadXml reports its own times with SetIterationTime, which count only when manual time is
    // chosen here.
    Add("udunits/ut_read_xml(NULL)", 1, "", ReadXml)->UseManualTime();
    // Both strings are keys: the benchmark name registered just above and the counter name set in
    // ReadXml. Change them together.
    AddCounter("udunits/database heap", "udunits/ut_read_xml(NULL)", "heap_bytes");
}

}  // namespace bench

#else

namespace bench {

// Has the same signature as the version above, so the caller links and runs in either build.
void AddPeer() {
    Note(
        "UDUNITS-2 (libudunits2-dev) was not found when this program was built: "
        "the figures against it are missing");
}

}  // namespace bench

#endif
