// The benchmark program: the library, the limits it is judged against and its
// peers in one run, closing with every figure's ratio to its baseline.
#include <stdio.h>

#include <algorithm>
#include <map>
#include <vector>

#include "Figures.h"

namespace bench {

namespace {

// Kept in the order of the Add and AddCounter calls, which is also the order of the summary's
// rows.
std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}

// Joins two figures by name. The goal is the largest ratio that passes; zero means that none is
// set.
struct Comparison {
    std::string figure;
    std::string baseline;
    double goal;
};

std::vector<Comparison>& Comparisons() {
    static std::vector<Comparison> comparisons;
    return comparisons;
}

std::vector<std::string>& Notes() {
    static std::vector<std::string> notes;
    return notes;
}

// Remembers whether the value is a median, so that a single repetition cannot replace one.
struct Measured {
    double value;
    bool fromMedian;
};

// The adjusted time is per iteration in the run's own unit. Dividing by the multiplier gives
// seconds: 2.5 us is 2.5 / 1e6 * 1e9 = 2500 ns.
double Nanoseconds(const benchmark::BenchmarkReporter::Run& run) {
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
}

// The console output as usual, then the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A skipped or failed benchmark leaves no entry, and the summary then says "not
            // measured".
            if (run.error_occurred)
                continue;
            // Of the aggregates only the median is taken. The mean or standard deviation would
            // otherwise overwrite the figure.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            // The name as registered, without the argument or manual-time suffixes the framework
            // appends, so it can equal the name given to Add.
            const std::string name = run.run_name.function_name;
            // The search goes on after a match, because one run may feed several figures: its own
            // time and those that AddCounter reads from its counters.
            for (const Figure& figure : Figures()) {
                if ((figure.source.empty() ? figure.name : figure.source) == name)
                    Record(figure, run, median);
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        PrintSummary();
    }

private:
    void Record(const Figure& figure, const Run& run, bool median) {
        std::map<std::string, Measured>::iterator it = m_measured.find(figure.name);
        // A median stays once recorded. With a single repetition there is no median, and the
        // sample itself is the figure.
        if (it != m_measured.end() && it->second.fromMedian && !median)
            return;
        // A pass of 640 ns over 64 calls is 10 ns per call. For a counter figure this is replaced
        // below by the raw counter, which is not divided.
        double value = Nanoseconds(run) / figure.perIteration;
        if (!figure.counter.empty()) {
            const benchmark::UserCounters::const_iterator c = run.counters.find(figure.counter);
            if (c == run.counters.end())
                return;
            value = c->second.value;
        }
        // Spread needs the repetitions alone, so the median is kept out of the samples.
        if (!median)
            m_samples[figure.name].push_back(value);
        m_measured[figure.name] = Measured{value, median};
    }

    // Answers null for a name that was never added, as happens when a baseline's benchmarks are
    // not built in. PrintRow checks for this.
    static const Figure* Find(const std::string& name) {
        for (const Figure& f : Figures()) {
            if (f.name == name)
                return &f;
        }
        return nullptr;
    }

    // A counter is shown as KB or as a whole number, a time in a unit that suits its size: 1500000
    // ns prints as "1.500 ms" and 25000 ns as "25.0 us". The figure's unit follows, as in "/call".
    static std::string Show(double value, const Figure& f) {
        char text[64];
        if (f.counter == "heap_bytes")
            snprintf(text, sizeof text, "%.1f KB", value / 1024.0);
        else if (!f.counter.empty())
            snprintf(text, sizeof text, "%.0f", value);
        else if (value >= 1e6)
            snprintf(text, sizeof text, "%.3f ms", value / 1e6);
        else if (value >= 1e4)
            snprintf(text, sizeof text, "%.1f us", value / 1e3);
        else
            snprintf(text, sizeof text, "%.3g ns", value);
        return std::string(text) + (f.unit.empty() ? "" : "/" + f.unit);
    }

    void PrintSummary() const {
        FILE* out = stdout;
        fprintf(out,
                "\nFigures of this run: the median of the repetitions, their spread, and "
                "ratio = figure / baseline, both measured above\n");
        fprintf(out, "%-32s %-16s %-34s %-32s %-16s %8s  %s\n", "figure", "median", "spread",
                "baseline", "median", "ratio", "goal");
        // A figure gets one row for each of its baselines, so "Convert by codes" takes three. One
        // without a comparison still gets a single row, through an empty baseline.
        for (const Figure& f : Figures()) {
            bool compared = false;
            for (const Comparison& c : Comparisons()) {
                if (c.figure == f.name) {
                    PrintRow(out, f, c);
                    compared = true;
                }
            }
            if (!compared)
                PrintRow(out, f, Comparison{f.name, "", 0});
        }
        for (const std::string& note : Notes())
            fprintf(out, "note: %s\n", note.c_str());
        fflush(out);
    }

    void PrintRow(FILE* out, const Figure& f, const Comparison& c) const {
        const std::map<std::string, Measured>::const_iterator mine = m_measured.find(f.name);
        if (mine == m_measured.end()) {
            fprintf(out, "%-32s %-16s\n", f.name.c_str(), "not measured");
            return;
        }
        const std::string value = Show(mine->second.value, f);
        const std::string spread = Spread(f);
        if (c.baseline.empty()) {
            fprintf(out, "%-32s %-16s %-34s\n", f.name.c_str(), value.c_str(), spread.c_str());
            return;
        }
        const Figure* base = Find(c.baseline);
        const std::map<std::string, Measured>::const_iterator theirs = m_measured.find(c.baseline);
        // The baseline may be unknown or merely left out by a filter. Either way the figure's own
        // value is still printed, with "n/a" as the ratio.
        if (base == nullptr || theirs == m_measured.end()) {
            fprintf(out, "%-32s %-16s %-34s %-32s %-16s %8s\n", f.name.c_str(), value.c_str(),
                    spread.c_str(), c.baseline.c_str(), "not measured", "n/a");
            return;
        }
        // Below 1 means cheaper than the baseline. A ratio of 1.15 against a goal of 1.2 prints
        // "<= 1.20 met".
        const double ratio = mine->second.value / theirs->second.value;
        char goal[48] = "";
        if (c.goal > 0)
            snprintf(goal, sizeof goal, "<= %.2f %s", c.goal, ratio <= c.goal ? "met" : "MISSED");
        fprintf(out, "%-32s %-16s %-34s %-32s %-16s %8.3f  %s\n", f.name.c_str(), value.c_str(),
                spread.c_str(), c.baseline.c_str(), Show(theirs->second.value, *base).c_str(),
                ratio, goal);
    }

    // The lowest and highest of the repetitions, as "[low, high]".
    std::string Spread(const Figure& f) const {
        const std::map<std::string, std::vector<double> >::const_iterator it =
            m_samples.find(f.name);
        // A single sample has no spread, so the column stays blank.
        if (it == m_samples.end() || it->second.size() < 2)
            return "";
        const std::vector<double>& v = it->second;
        const double low = *std::min_element(v.begin(), v.end());
        const double high = *std::max_element(v.begin(), v.end());
        return "[" + Show(low, f) + ", " + Show(high, f) + "]";
    }

    // Keyed by the figure's name, so two figures with the same name would overwrite each other.
    std::map<std::string, Measured> m_measured;
    std::map<std::string, std::vector<double> > m_samples;  // one per repetition
};

}  // namespace

// Records the figure and registers the benchmark under the same name, which is how ReportRuns
// matches them. The returned pointer lets callers chain Arg, UseManualTime or Iterations.
benchmark::internal::Benchmark* Add(const std::string& name, double perIteration,
                                    const std::string& unit, void (*run)(benchmark::State&)) {
    Figures().push_back(Figure{name, perIteration, unit, "", ""});
    return benchmark::RegisterBenchmark(name.c_str(), run);
}

// The source must be the name of a benchmark given to Add, and the counter one that it sets;
// otherwise the figure is never measured.
void AddCounter(const std::string& name, const std::string& source, const std::string& counter) {
    Figures().push_back(Figure{name, 1, "", counter, source});
}

void Compare(const std::string& figure, const std::string& baseline, double goal) {
    Comparisons().push_back(Comparison{figure, baseline, goal});
}

void Note(const std::string& text) {
    Notes().push_back(text);
}

}  // namespace bench

int main(int argc, char** argv) {
    // Unless told otherwise: five repetitions, interleaved, so that each
    // figure is a median with its spread and slow phases of a shared machine
    // fall on every benchmark alike. Flags given later override these.
    std::vector<char*> args(argv, argv + argc);
    // Arrays and not literals, because argv holds pointers to writable characters. They live until
    // main ends, as the pointers to them must.
    char repetitions[] = "--benchmark_repetitions=5";
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    // Both flags go in right after the program name and so ahead of the user's own, which lets the
    // user's win.
    args.insert(args.begin() + 1, interleave);
    args.insert(args.begin() + 1, repetitions);
    argc = static_cast<int>(args.size());
    // Taken after the last insertion, since growing the vector could move its storage.
    argv = args.data();
    // The Add functions must all run before RunSpecifiedBenchmarks, and their order sets the order
    // of the summary.
    bench::AddLimits();
    bench::AddLibrary();
    bench::AddPeer();
    bench::AddLoad();
    bench::AddProcesses();
    bench::AddText();
    bench::AddExpression();
    bench::AddHost();
    bench::AddCodes();
    bench::AddExact();
    bench::AddDefinitions();
    // Removes the flags it knows from argv, so what remains is unrecognised and ends the program
    // with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
