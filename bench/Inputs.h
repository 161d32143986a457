// Inputs the benchmarks read, one table entry per call, so that no call can
// be folded away; the same units serve the library, the limits and the peer.
#ifndef TIVOLEN_UNITS_BENCH_INPUTS_H
#define TIVOLEN_UNITS_BENCH_INPUTS_H

#include <stddef.h>

#include <vector>

#include "Figures.h"

namespace bench {

/// A conversion between two units named both ways: by this library's codes
/// and global names, and by UDUNITS-2 names.
struct UnitPair {
    int from;
    int to;
    const wchar_t* fromName;
    const wchar_t* toName;
    const char* peerFrom;
    const char* peerTo;
};

/// Pairs of pure multiples of their SI units (foot to metre and the like).
const std::vector<UnitPair>& GenericPairs();

/// The generic pairs and pairs of temperatures, linear units (with a zero
/// point of their own) among them: what a host converts in the mix.
const std::vector<UnitPair>& MixedPairs();

/// One call: a value and the pair it converts, cycling through the pairs.
struct Call {
    double value;
    int from;
    int to;
    double sourceFactor;  ///< SI factor of `from`, for the inline limit
    double targetFactor;  ///< SI factor of `to`
    int pair;             ///< index into the pairs
};

/// kBatch calls over the given pairs of codes, the values varying per call.
std::vector<Call> MakeCalls(const std::vector<std::pair<int, int> >& pairs);
/// kBatch calls over GenericPairs().
const std::vector<Call>& GenericCalls();
/// kBatch calls over MixedPairs().
const std::vector<Call>& MixedCalls();

/// The calls one after another, each waiting for the one before: its value
/// is the call's value plus the last result times a zero the compiler cannot
/// see, so that the time is a call's latency (and that of the multiply and
/// add that carry it, the same for every figure) rather than its throughput.
template <class Convert>
void EachCallAfterTheLast(benchmark::State& state, const std::vector<Call>& calls,
                          Convert convert) {
    double zero = 0.0, last = 0.0;
    benchmark::DoNotOptimize(zero);
    for (auto _ : state) {
        for (const Call& c : calls)
            last = convert(c, c.value + zero * last);
    }
    benchmark::DoNotOptimize(last);
}

/// `count` values (kArray by default), all different, none of them special.
const std::vector<double>& ArrayValues(size_t count = kArray);

}  // namespace bench

#endif
