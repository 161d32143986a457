// The host layer: a value into SI, and a typed name resolved (exactly, and
// ignoring case), beside UDUNITS-2 doing the same; and a 100 MB name refused
// beside a short unknown one, which shows that its length costs nothing.
#include "Figures.h"

#include <string>
#include <vector>

#include <tivolen/units/tivolen_units.h>

#if defined(TIVOLEN_BENCH_HAVE_UDUNITS)
#include <udunits2.h>
#endif

namespace bench {

namespace {

// Holds the same value as the constant in bench/Codes.cpp, but each belongs to its own file's
// unnamed namespace, so a change to one leaves the other as it was.
const int kFoot = 0x2017;

// Filled on first use and then shared by ToSi and PeerToSi, so that both convert identical
// numbers: 0.25, 1.75, 3.25 and so on.
const std::vector<double>& Values() {
    static const std::vector<double> values = [] {
        std::vector<double> v;
        for (int i = 0; i < kBatch; ++i)
            v.push_back(0.25 + 1.5 * i);
        return v;
    }();
    return values;
}

// The library picks the target itself from the unit's code. For the first value, 0.25 ft, the SI
// result is 0.0762 m.
void ToSi(benchmark::State& state) {
    for (auto _ : state) {
        for (double v : Values()) {
            double si = 0.0;
            tvu_to_si(v, kFoot, &si);
            benchmark::DoNotOptimize(si);
        }
    }
}

// Name and options are template arguments, so each instance is a plain function that Add accepts.
// Only the code is given a place to be written; the remaining output pointers are null and the
// size is 0.
template <const char* kText, int kOptions>
void Resolve(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            int code = 0;
            tvu_resolve(kText, kOptions, &code, nullptr, 0, nullptr);
            benchmark::DoNotOptimize(code);
        }
    }
}

const char kPsi[] = "psi";
// Differs from kPsi in case alone, so the two Resolve figures show what ignoring case costs for
// the same word.
const char kPsiUpper[] = "PSI";
const char kUnknown[] = "furlongs";

void UnknownName(benchmark::State& state) {
    for (auto _ : state) {
        int code = 0;
        benchmark::DoNotOptimize(tvu_unit_code(kUnknown, &code));
    }
}

void HundredMegabyteName(benchmark::State& state) {
    // Built once and kept until the process ends, so that filling 100 MB never counts as lookup
    // time. The name has no terminator before its last character.
    static const std::string name(100u * 1000u * 1000u, 'm');
    for (auto _ : state) {
        int code = 0;
        benchmark::DoNotOptimize(tvu_unit_code(name.c_str(), &code));
    }
}

#if defined(TIVOLEN_BENCH_HAVE_UDUNITS)
// Loads the UDUNITS-2 database once for this file's peers, with its messages silenced beforehand.
// A failed load stays null on later calls, so every user checks it.
ut_system* System() {
    static ut_system* const system = [] {
        ut_set_error_message_handler(ut_ignore);
        return ut_read_xml(nullptr);
    }();
    return system;
}

// The metre is the SI unit of length, so a prepared converter from ft to m does the work of
// tvu_to_si on the same values. Preparing it is not timed.
void PeerToSi(benchmark::State& state) {
    ut_unit* foot = System() != nullptr ? ut_parse(System(), "ft", UT_ASCII) : nullptr;
    ut_unit* meter = System() != nullptr ? ut_parse(System(), "m", UT_ASCII) : nullptr;
    cv_converter* converter =
        foot != nullptr && meter != nullptr ? ut_get_converter(foot, meter) : nullptr;
    if (converter == nullptr) {
        state.SkipWithError("UDUNITS-2 has no converter from ft to m");
    } else {
        for (auto _ : state) {
            for (double v : Values())
                benchmark::DoNotOptimize(cv_convert_double(converter, v));
        }
    }
    // Reached after a skip as well as after a run, so whatever was created above is released on
    // either path.
    cv_free(converter);
    ut_free(foot);
    ut_free(meter);
}

void PeerParsePsi(benchmark::State& state) {
    if (System() == nullptr) {
        state.SkipWithError("the UDUNITS-2 database did not load");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            ut_unit* unit = ut_parse(System(), "psi", UT_ASCII);
            benchmark::DoNotOptimize(unit);
            ut_free(unit);
        }
    }
}
#endif

}  // namespace

void AddHost() {
    const double b = kBatch;
    Add("host/tvu_to_si ft", b, "value", ToSi);
    Add("host/tvu_resolve psi", b, "call", Resolve<kPsi, TVU_RESOLVE_EXACT>);
    Add("host/tvu_resolve PSI ignoring case", b, "call",
        Resolve<kPsiUpper, TVU_RESOLVE_IGNORE_CASE>);
    Add("host/tvu_unit_code unknown name", 1, "call", UnknownName);
    Add("host/tvu_unit_code 100 MB name", 1, "call", HundredMegabyteName);
    Compare("host/tvu_unit_code 100 MB name", "host/tvu_unit_code unknown name");
#if defined(TIVOLEN_BENCH_HAVE_UDUNITS)
    Add("udunits/cv_convert_double ft to m", b, "value", PeerToSi);
    Add("udunits/ut_parse psi", b, "parse", PeerParsePsi);
    // A goal of 1.0 means no slower than the peer, 0.5 in the next row means at most half its
    // time, and the last row has no goal.
    Compare("host/tvu_to_si ft", "udunits/cv_convert_double ft to m", 1.0);
    Compare("host/tvu_resolve psi", "udunits/ut_parse psi", 0.5);
    Compare("host/tvu_resolve PSI ignoring case", "udunits/ut_parse psi");
#endif
}

}  // namespace bench
