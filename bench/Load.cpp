// The cost of loading the library, on its own and beside an empty shared
// object, and of the registry's converters, which the first call that needs
// one builds. The whole load is that of a private copy of the
// library, since the copy this program links is loaded already and a second
// dlopen of it would only count a reference.
#include <dlfcn.h>

#include <stdio.h>

#include <chrono>
#include <fstream>

#include <tivolen/units/Units.h>

#include "Figures.h"
#include "Heap.h"
#include "Spawn.h"
#include "TempDir.h"

namespace bench {

namespace {

using namespace tivolen::platform::core::units;

// Makes the copy on the first call and answers the same path from then on. An empty string means
// that it could not be made, and Load turns that into a skipped benchmark.
std::string CopyOfLibrary() {
    static const std::string copy = []() -> std::string {
        Dl_info info;
        // dladdr names the file that an address was loaded from. This works because the instance
        // lies inside the library's own image; for a heap address dladdr would find nothing and
        // answer 0.
        if (dladdr(UnitsConfig::GetInstance(), &info) == 0 || info.dli_fname == nullptr ||
            TempDir().empty())
            return "";
        const std::string path = TempDir() + "/libtivolen-units-copy.so";
        std::ifstream in(info.dli_fname, std::ios::binary);
        std::ofstream out(path.c_str(), std::ios::binary);
        // Both streams close as the lambda returns, so the data is flushed before a caller can
        // open the path.
        out << in.rdbuf();
        return in && out ? path : "";
    }();
    return copy;
}

typedef std::chrono::steady_clock Clock;

double Seconds(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double>(end - start).count();
}

// Only the dlopen counts as the time of an iteration. The heap readings and the dlclose fall
// outside the two clock readings, which is why its users are registered with UseManualTime.
void Load(benchmark::State& state, const std::string& path) {
    if (path.empty()) {
        state.SkipWithError("no shared object to load");
        return;
    }
    double held = 0.0, unload = 0.0;
    for (auto _ : state) {
        const double before = HeapInUse();
        const Clock::time_point start = Clock::now();
        // RTLD_NOW resolves the symbols during the load, so that binding is part of the figure and
        // not put off to first calls. RTLD_LOCAL keeps this object's symbols from serving other
        // objects.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        const Clock::time_point loaded = Clock::now();
        if (handle == nullptr) {
            state.SkipWithError(dlerror());
            return;
        }
        // Read while the object is still loaded. Each iteration overwrites it, so the counter
        // reports the last one.
        held = HeapInUse() - before;
        const Clock::time_point closing = Clock::now();
        // Needed before the next iteration: with the object still open, another dlopen would only
        // count a reference.
        dlclose(handle);
        unload = Seconds(closing, Clock::now());
        state.SetIterationTime(Seconds(start, loaded));
    }
    state.counters["heap_bytes"] = held;
    state.counters["unload_us"] = unload * 1e6;
}

// The bench-only module with a private build of the library (RegistryModule.cpp).
struct RegistryModule {
    // The objects are opaque here: what a maker returns goes back only to the deleter of the same
    // module.
    void* (*newRegistry)() = nullptr;
    void (*deleteRegistry)(void*) = nullptr;
    void* (*newNames)() = nullptr;
    void (*deleteNames)(void*) = nullptr;
    bool ok = false;

    RegistryModule() {
        // The handle is left open on success, because closing it could unmap the code these
        // pointers lead to.
        void* handle = dlopen(TIVOLEN_BENCH_REGISTRY_MODULE, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
            return;
        newRegistry = reinterpret_cast<void* (*)()>(dlsym(handle, "tivolen_bench_registry_new"));
        deleteRegistry =
            reinterpret_cast<void (*)(void*)>(dlsym(handle, "tivolen_bench_registry_delete"));
        newNames = reinterpret_cast<void* (*)()>(dlsym(handle, "tivolen_bench_names_new"));
        deleteNames =
            reinterpret_cast<void (*)(void*)>(dlsym(handle, "tivolen_bench_names_delete"));
        // True only when all four symbols were found, so one check covers each of the pointers.
        ok = newRegistry && deleteRegistry && newNames && deleteNames;
    }
};

// The module is loaded when a benchmark first asks for it, and that one attempt serves the whole
// run.
const RegistryModule& Module() {
    static const RegistryModule module;
    return module;
}

// The callers read the pointers before this check, which is harmless as they are null when loading
// failed. The check must still come before make is called.
void Construct(benchmark::State& state, void* (*make)(), void (*destroy)(void*)) {
    if (!Module().ok) {
        state.SkipWithError("the bench-only registry module did not load");
        return;
    }
    double held = 0.0;
    for (auto _ : state) {
        const double before = HeapInUse();
        const Clock::time_point start = Clock::now();
        void* built = make();
        const Clock::time_point end = Clock::now();
        // Taken before destroy, while the object still holds its memory. Destroying it afterwards
        // lets the next iteration build from the same start, and keeps that cost out of the time.
        held = HeapInUse() - before;
        destroy(built);
        state.SetIterationTime(Seconds(start, end));
    }
    state.counters["heap_bytes"] = held;
}

void ConstructRegistry(benchmark::State& state) {
    Construct(state, Module().newRegistry, Module().deleteRegistry);
}

void ConstructNames(benchmark::State& state) {
    Construct(state, Module().newNames, Module().deleteNames);
}

// The library's own file, which a fresh process has not loaded yet.
std::string LibraryPath() {
    Dl_info info;
    if (dladdr(UnitsConfig::GetInstance(), &info) == 0 || info.dli_fname == nullptr)
        return "";
    return info.dli_fname;
}

// One fresh process per iteration, timing its one load from the inside, and
// the page faults that load took.
void FreshProcess(benchmark::State& state, const std::string& what) {
    if (what.empty()) {
        state.SkipWithError("nothing to load");
        return;
    }
    double faults = 0.0, runs = 0.0;
    for (auto _ : state) {
        std::string output;
        double microseconds = 0.0;
        long pageFaults = 0;
        // The probe prints microseconds and faults: "812.250 143" gives 812.25 and 143. A failed
        // run or fewer than two numbers ends the benchmark with an error.
        if (Run(TIVOLEN_BENCH_LOAD_PROBE, {what}, "/dev/null", &output) != 0 ||
            sscanf(output.c_str(), "%lf %ld", &microseconds, &pageFaults) != 2) {
            state.SkipWithError(("the load probe failed on " + what).c_str());
            return;
        }
        // SetIterationTime takes seconds, so 812.25 microseconds become 0.00081225.
        state.SetIterationTime(microseconds * 1e-6);
        faults += static_cast<double>(pageFaults);
        runs += 1.0;
    }
    // The mean over the iterations, unlike heap_bytes, which keeps the last reading. The test
    // avoids dividing by zero when no iteration ran.
    state.counters["page_faults"] = runs > 0 ? faults / runs : 0.0;
}

void FreshLoadLibrary(benchmark::State& state) {
    FreshProcess(state, LibraryPath());
}

void FreshLoadEmpty(benchmark::State& state) {
    FreshProcess(state, TIVOLEN_BENCH_EMPTY_MODULE);
}

void FreshReadXml(benchmark::State& state) {
    FreshProcess(state, "--udunits");
}

void LoadLibrary(benchmark::State& state) {
    Load(state, CopyOfLibrary());
}

void LoadEmpty(benchmark::State& state) {
    Load(state, TIVOLEN_BENCH_EMPTY_MODULE);
}

}  // namespace

void AddLoad() {
    const char* registry = "load/registry converters, first use";
    // The divisor is 1 and the unit empty because an iteration is one whole construction, not a
    // batch.
    Add(registry, 1, "", ConstructRegistry)->UseManualTime();
    Compare(registry, "udunits/ut_read_xml(NULL)", 0.05);
    // Adds no benchmark: the figure is read from the heap_bytes counter of the run named by
    // registry, so that name must match the one given to Add.
    AddCounter("load/registry converters heap held", registry, "heap_bytes");
    Compare("load/registry converters heap held", "udunits/database heap", 0.5);
    const char* names = "load/name indexes alone";
    Add(names, 1, "", ConstructNames)->UseManualTime();
    Compare(names, registry);
    AddCounter("load/name indexes heap held", names, "heap_bytes");
    Compare("load/name indexes heap held", "load/registry converters heap held");

    const char* library = "load/whole library (dlopen)";
    const char* empty = "load/empty object (dlopen)";
    Add(library, 1, "", LoadLibrary)->UseManualTime();
    Compare(library, "udunits/ut_read_xml(NULL)");
    Compare(library, empty);
    Add(empty, 1, "", LoadEmpty)->UseManualTime();
    AddCounter("load/whole library heap held", library, "heap_bytes");
    Compare("load/whole library heap held", "udunits/database heap", 0.2);
    AddCounter("load/empty object heap held", empty, "heap_bytes");

    // What a host feels: the first load in a fresh process, page faults and all.
    const char* fresh = "load/fresh process dlopen";
    const char* freshEmpty = "load/fresh process dlopen, empty";
    // The count is fixed because each iteration starts a process. Left to itself, the framework
    // would repeat until the small manual times added up to its minimum.
    Add(fresh, 1, "", FreshLoadLibrary)->UseManualTime()->Iterations(200);
    Add(freshEmpty, 1, "", FreshLoadEmpty)->UseManualTime()->Iterations(200);
    AddCounter("load/fresh process page faults", fresh, "page_faults");
    AddCounter("load/fresh process page faults, empty", freshEmpty, "page_faults");
    Compare(fresh, freshEmpty);
#if defined(TIVOLEN_BENCH_HAVE_UDUNITS)
    const char* freshXml = "udunits/fresh process ut_read_xml";
    Add(freshXml, 1, "", FreshReadXml)->UseManualTime()->Iterations(50);
    AddCounter("udunits/fresh process page faults", freshXml, "page_faults");
    Compare(fresh, freshXml, 0.06);
#else
    // Nothing registers this function without UDUNITS-2. Naming it here avoids a warning about an
    // unused function.
    static_cast<void>(&FreshReadXml);
#endif
}

}  // namespace bench
