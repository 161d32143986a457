// The figures of one run: every benchmark is registered with what it is
// compared against, and the run closes with a table of ratios between them.
#ifndef TIVOLEN_UNITS_BENCH_FIGURES_H
#define TIVOLEN_UNITS_BENCH_FIGURES_H

#include <string>

#include <benchmark/benchmark.h>

namespace bench {

/// Calls of a fast operation made in one benchmark iteration, read from a
/// table, so the loop's own cost is spread over many calls.
const int kBatch = 256;
/// Values in the array benchmarks that compare kinds of conversion.
const size_t kArray = 1000000;

/// The array lengths every array figure is measured at: in the first-level
/// cache, in the second, in the last-level cache, and well past it.
struct ArraySize {
    size_t values;
    const char* label;
};
const ArraySize kArraySizes[] = {{1000, "1K"}, {32000, "32K"}, {1000000, "1M"}, {16000000, "16M"}};

struct Figure {
    std::string name;     ///< the benchmark's name
    double perIteration;  ///< operations per iteration: the figure is time / this
    std::string unit;     ///< what one operation is
    std::string counter;  ///< a counter to report instead of the time, or empty
    std::string source;   ///< the benchmark that yields the counter, if not `name`
};

/// Registers a benchmark and the figure it yields: its time over
/// `perIteration` operations, each a `unit`.
benchmark::internal::Benchmark* Add(const std::string& name, double perIteration,
                                    const std::string& unit, void (*run)(benchmark::State&));
/// A figure read from a counter of a benchmark registered with Add.
void AddCounter(const std::string& name, const std::string& source, const std::string& counter);
/// A row of the closing table: figure / baseline, and the ratio to stay at
/// or under (0 for none).
void Compare(const std::string& figure, const std::string& baseline, double goal = 0);
/// A note printed with the summary (a peer or a program that is missing).
void Note(const std::string& text);

void AddLibrary();
void AddLimits();
void AddPeer();
void AddLoad();
void AddProcesses();
void AddText();
void AddExpression();
void AddHost();
void AddCodes();
void AddExact();
void AddDefinitions();

}  // namespace bench

#endif
