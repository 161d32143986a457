// Units a host defines: a definitions text loaded, a defined word parsed and
// converted beside a catalogue word, and UDUNITS-2 reading a unit a host
// mapped a name to (ut_map_name_to_unit) beside it; a level converted.
#include "Figures.h"

#include <tivolen/units/tivolen_units.h>

#if defined(TIVOLEN_BENCH_HAVE_UDUNITS)
#include <udunits2.h>
#endif

namespace bench {

namespace {

const char kText[] =
    "bbl_d (bbld, BOPD) = 42 gal_US_fluid/d\n"
    "stroke (stk) = 0.5 L\n"
    "tank = 120 stroke\n"
    "spm = stroke/min\n"
    "degRe = 1.25 K @ 218.52\n";

// One set shared by the benchmarks that only look words up. It is built by the first call, later
// calls get the same pointer, and it is kept until the process ends, so no caller may free it.
tvu_definitions* Loaded() {
    static tvu_definitions* const defs = [] {
        tvu_definitions* d = tvu_definitions_new();
        tvu_definitions_load(d, kText, nullptr, nullptr);
        return d;
    }();
    return defs;
}

// Works on a set of its own, so that repeated loading does not touch the one Loaded shares. The
// set is made once, before the loop: every load after the first goes into a set that was already
// given this text. Creating and freeing it stay outside the time.
void Load(benchmark::State& state) {
    tvu_definitions* d = tvu_definitions_new();
    for (auto _ : state)
        benchmark::DoNotOptimize(tvu_definitions_load(d, kText, nullptr, nullptr));
    tvu_definitions_free(d);
}

void ParseDefined(benchmark::State& state) {
    // Fetched before the loop, so that the first call's loading of the text is not timed as
    // parsing.
    tvu_definitions* d = Loaded();
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            tvu_unit_expression e;
            benchmark::DoNotOptimize(tvu_parse_unit_in(d, "tank", &e, nullptr));
            benchmark::DoNotOptimize(e.factor);
        }
    }
}

void ParseCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            tvu_unit_expression e;
            benchmark::DoNotOptimize(tvu_parse_unit("Liter", &e, nullptr));
            benchmark::DoNotOptimize(e.factor);
        }
    }
}

// Both units are passed as text on every call, so reading them is part of the figure. With tank at
// 60 L, 2 tank/h is 120 L in 3600 s, about 0.0333 L/s.
void ConvertDefined(benchmark::State& state) {
    tvu_definitions* d = Loaded();
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            double r = 0.0;
            benchmark::DoNotOptimize(tvu_convert_expression_in(d, 2.0, "tank/h", "L/s", &r));
            benchmark::DoNotOptimize(r);
        }
    }
}

void ConvertCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            double r = 0.0;
            benchmark::DoNotOptimize(tvu_convert_expression(2.0, "m3/h", "L/s", &r));
            benchmark::DoNotOptimize(r);
        }
    }
}

// The names are turned into codes once, before the loop, which leaves only the conversion in the
// time: 2 tank gives 120 L. The code of tank comes from this set, so the same set goes with it
// into each conversion.
void ConvertByCode(benchmark::State& state) {
    tvu_definitions* d = Loaded();
    int tank = 0;
    int liter = 0;
    tvu_definitions_code(d, "tank", &tank);
    tvu_unit_code("Liter", &liter);
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            double r = 0.0;
            benchmark::DoNotOptimize(tvu_convert_in(d, 2.0, tank, liter, &r));
            benchmark::DoNotOptimize(r);
        }
    }
}

void Level(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            double r = 0.0;
            // A level is logarithmic: 30 dBm is 10 to the power 30/10 milliwatts, that is 1000 mW
            // or 1 W.
            benchmark::DoNotOptimize(tvu_convert_level(30.0, "dBm", "W", &r));
            benchmark::DoNotOptimize(r);
        }
    }
}

#if defined(TIVOLEN_BENCH_HAVE_UDUNITS)
void PeerParseMapped(benchmark::State& state) {
    ut_set_error_message_handler(ut_ignore);
    // The mapping changes the system it is made in, so this benchmark reads one for itself and
    // does so once. The factor 60 repeats what kText yields for tank, 120 times 0.5 L; a change to
    // either line there needs a change here. A database that did not load leaves the pointer null,
    // which the check below turns into a skip.
    static ut_system* const system = [] {
        ut_system* s = ut_read_xml(nullptr);
        if (s != nullptr) {
            ut_unit* liter = ut_parse(s, "L", UT_ASCII);
            ut_unit* tank = ut_scale(60.0, liter);
            ut_map_name_to_unit("tank", UT_ASCII, tank);
            ut_free(tank);
            ut_free(liter);
        }
        return s;
    }();
    if (system == nullptr) {
        state.SkipWithError("the UDUNITS-2 database did not load");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            ut_unit* unit = ut_parse(system, "tank", UT_ASCII);
            benchmark::DoNotOptimize(unit);
            ut_free(unit);
        }
    }
}
#endif

}  // namespace

void AddDefinitions() {
    const double b = kBatch;
    // Registered as one operation, so the figure is the time of the whole text, not of one line.
    Add("definitions/tvu_definitions_load 5 lines", 1, "load", Load);
    Add("definitions/tvu_parse_unit_in tank", b, "parse", ParseDefined);
    Add("definitions/tvu_parse_unit Liter", b, "parse", ParseCatalogue);
    Compare("definitions/tvu_parse_unit_in tank", "definitions/tvu_parse_unit Liter");
    Add("definitions/tvu_convert_expression_in tank/h L/s", b, "call", ConvertDefined);
    Add("definitions/tvu_convert_expression m3/h L/s", b, "call", ConvertCatalogue);
    Compare("definitions/tvu_convert_expression_in tank/h L/s",
            "definitions/tvu_convert_expression m3/h L/s");
    Add("definitions/tvu_convert_in tank Liter", b, "call", ConvertByCode);
    Add("definitions/tvu_convert_level 30 dBm W", b, "call", Level);
#if defined(TIVOLEN_BENCH_HAVE_UDUNITS)
    Add("udunits/ut_parse tank (mapped)", b, "parse", PeerParseMapped);
    Compare("definitions/tvu_parse_unit_in tank", "udunits/ut_parse tank (mapped)");
#endif
}

}  // namespace bench
