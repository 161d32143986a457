// Whole processes: the command-line tool converting one value and a million
// lines, beside a process that does nothing and beside GNU units.
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "Figures.h"
#include "Spawn.h"
#include "TempDir.h"

namespace bench {

namespace {

// A program given at build time, unless the environment names another.
std::string Program(const char* variable, const char* built) {
    // A variable that is set but empty counts as unset, so the path from the build is used.
    const char* chosen = getenv(variable);
    return chosen != nullptr && *chosen != '\0' ? chosen : built;
}

// The environment is read once, on the first call; a later change to the variable has no effect.
// The other path functions below work the same way.
const std::string& Unitsconv() {
    static const std::string path = Program("TIVOLEN_BENCH_UNITSCONV", TIVOLEN_BENCH_UNITSCONV);
    return path;
}
const std::string& GnuUnits() {
    static const std::string path = Program("TIVOLEN_BENCH_GNU_UNITS", TIVOLEN_BENCH_GNU_UNITS);
    return path;
}
const std::string& True() {
    static const std::string path = Program("TIVOLEN_BENCH_TRUE", TIVOLEN_BENCH_TRUE);
    return path;
}
const std::string& IdleCxx() {
    static const std::string path = Program("TIVOLEN_BENCH_IDLE_CXX", TIVOLEN_BENCH_IDLE_CXX);
    return path;
}
const std::string& IdleLibrary() {
    static const std::string path =
        Program("TIVOLEN_BENCH_IDLE_LIBRARY", TIVOLEN_BENCH_IDLE_LIBRARY);
    return path;
}
const std::string& IdleStatic() {
    static const std::string path = Program("TIVOLEN_BENCH_IDLE_STATIC", TIVOLEN_BENCH_IDLE_STATIC);
    return path;
}

// The checks run from cheap to costly: a path was given, the file can be executed, and a real run
// with these arguments exits with 0. The program is therefore started once at registration,
// untimed.
bool Works(const std::string& program, const std::vector<std::string>& args) {
    return !program.empty() && access(program.c_str(), X_OK) == 0 && Run(program, args) == 0;
}

// One iteration is one whole process, from its start to the end of the wait for it. The first run
// that does not exit with 0 ends the benchmark as an error, so failed runs do not pass for fast
// ones.
void Spawn(benchmark::State& state, const std::string& program,
           const std::vector<std::string>& args, const char* input = "/dev/null") {
    for (auto _ : state) {
        if (Run(program, args, input) != 0) {
            state.SkipWithError((program + " failed").c_str());
            break;
        }
    }
}

const std::vector<std::string> kTwelveFeet = {"12", "ft", "m"};
// GNU units takes the amount and its unit as one expression, hence "12 ft" in a single argument;
// -t asks for the bare result.
const std::vector<std::string> kGnuTwelveFeet = {"-t", "12 ft", "m"};
const size_t kLines = 1000000;

// A million numbers, one a line.
std::string Lines() {
    // The file is written on the first call and its path kept; an empty path means that the folder
    // or the file could not be made. The stream is destroyed when the lambda returns, so the file
    // is closed before a program reads it.
    static const std::string path = []() -> std::string {
        if (TempDir().empty())
            return "";
        const std::string file = TempDir() + "/million-lines.txt";
        std::ofstream out(file.c_str());
        // The values climb from 1 to 1024.75 in steps of 0.25 and start again after 4096 lines.
        // None needs more than six significant digits, the stream's default precision, so each is
        // written exactly.
        for (size_t i = 0; i < kLines; ++i)
            out << 1.0 + 0.25 * static_cast<double>(i % 4096) << '\n';
        return out ? file : "";
    }();
    return path;
}

void NothingProcess(benchmark::State& state) {
    Spawn(state, True(), {});
}
void IdleCxxProcess(benchmark::State& state) {
    Spawn(state, IdleCxx(), {});
}
void IdleLibraryProcess(benchmark::State& state) {
    Spawn(state, IdleLibrary(), {});
}
void IdleStaticProcess(benchmark::State& state) {
    Spawn(state, IdleStatic(), {});
}
void UnitsconvProcess(benchmark::State& state) {
    Spawn(state, Unitsconv(), kTwelveFeet);
}
void GnuUnitsProcess(benchmark::State& state) {
    Spawn(state, GnuUnits(), kGnuTwelveFeet);
}
void UnitsconvLines(benchmark::State& state) {
    // The first call to Lines() writes the million lines, so it has to happen here and not inside
    // the timed loop.
    if (Lines().empty()) {
        state.SkipWithError("could not write the input file");
        return;
    }
    Spawn(state, Unitsconv(), {"ft", "m"}, Lines().c_str());
}
void UnitsconvContractLines(benchmark::State& state) {
    if (Lines().empty()) {
        state.SkipWithError("could not write the input file");
        return;
    }
    Spawn(state, Unitsconv(), {"--contract", "ft", "m"}, Lines().c_str());
}

}  // namespace

// Every program is tried with Works() before its benchmark is registered. One that is absent or
// fails leaves a note in place of its figure, and the other programs are still timed.
void AddProcesses() {
    const char* nothing = "process/a process doing nothing";
    if (Works(True(), {}))
        Add(nothing, 1, "", NothingProcess)->Unit(benchmark::kMillisecond);
    else
        Note("no `true` program to time a process that does nothing");
    // The floor under a host's process, step by step: the C++ runtime's
    // load, then the library's; and under the tool's, which links both in.
    const char* idleCxx = "process/a C++ process doing nothing";
    const char* idleLibrary = "process/a process loading the library, doing nothing";
    const char* idleStatic = "process/a C++ process with its runtime linked in, doing nothing";
    // All or nothing: if one idle program fails, none of the three is registered.
    const bool floors = Works(IdleCxx(), {}) && Works(IdleLibrary(), {}) && Works(IdleStatic(), {});
    if (floors) {
        Add(idleCxx, 1, "", IdleCxxProcess)->Unit(benchmark::kMillisecond);
        Compare(idleCxx, nothing);
        Add(idleLibrary, 1, "", IdleLibraryProcess)->Unit(benchmark::kMillisecond);
        // Measured against the idle C++ process, not the empty one, so that the difference is the
        // cost of loading the library alone.
        Compare(idleLibrary, idleCxx);
        Add(idleStatic, 1, "", IdleStaticProcess)->Unit(benchmark::kMillisecond);
        Compare(idleStatic, nothing);
    } else {
        Note("the idle processes were not built: the floor under the tool is not timed");
    }
    const char* gnu = "process/units -t '12 ft' m";
    if (Works(GnuUnits(), kGnuTwelveFeet)) {
        Add(gnu, 1, "", GnuUnitsProcess)->Unit(benchmark::kMillisecond);
        Compare(gnu, nothing);
    } else {
        Note("GNU units (Debian's units) was not found: its process is not timed");
    }
    if (Works(Unitsconv(), kTwelveFeet)) {
        const char* tool = "process/unitsconv 12 ft m";
        Add(tool, 1, "", UnitsconvProcess)->Unit(benchmark::kMillisecond);
        Compare(tool, gnu, 0.3);
        Compare(tool, nothing);
        // The static idle process has a figure only if the floors were registered above.
        if (floors)
            Compare(tool, idleStatic);
        // One iteration converts the whole file, so the count is kLines and the figure is per
        // line, though the time includes starting the process.
        Add("process/unitsconv ft m, 1M lines", double(kLines), "line", UnitsconvLines)
            ->Unit(benchmark::kMillisecond);
        Add("process/unitsconv --contract ft m, 1M lines", double(kLines), "line",
            UnitsconvContractLines)
            ->Unit(benchmark::kMillisecond);
        Compare("process/unitsconv ft m, 1M lines", "process/unitsconv --contract ft m, 1M lines");
    } else {
        Note("unitsconv (" + Unitsconv() + ") is missing or failed: its processes are not timed");
    }
}

}  // namespace bench
