// Other systems' unit codes: a UCUM code read into its unit and a unit's
// UCUM code written, beside UDUNITS-2 reading a unit string; and a 1 MB code
// refused beside a short unknown one, which shows that its length costs
// nothing.
#include "Figures.h"

#include <string>

#include <tivolen/units/tivolen_units.h>

#if defined(TIVOLEN_BENCH_HAVE_UDUNITS)
#include <udunits2.h>
#endif

namespace bench {

namespace {

const int kFoot = 0x2017;

// Each iteration makes kBatch calls, and AddCodes registers the figure with the same number, so
// the time shown is per call. The two must change together.
void FromCode(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            int unit = 0;
            tvu_unit_from_code("[ft_i]", TVU_CODES_UCUM, &unit, nullptr);
            benchmark::DoNotOptimize(unit);
        }
    }
}

void CodeIn(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            char code[16];
            benchmark::DoNotOptimize(
                tvu_unit_code_in(kFoot, TVU_CODES_UCUM, code, sizeof code, nullptr));
            // The code text is written through a pointer, so reading its first character as a
            // result keeps the compiler from treating the buffer as unused.
            benchmark::DoNotOptimize(code[0]);
        }
    }
}

// One call per iteration, registered with 1 in AddCodes, the same as MegabyteCode, so the two
// times divide directly.
void UnknownCode(benchmark::State& state) {
    for (auto _ : state) {
        int unit = 0;
        benchmark::DoNotOptimize(tvu_unit_from_code("[ft_x]", TVU_CODES_UCUM, &unit, nullptr));
    }
}

void MegabyteCode(benchmark::State& state) {
    // The million characters are built once, outside the timed loop, although the benchmark
    // library may enter this function several times while it settles the iteration count. Only a
    // pointer is passed on, with no length.
    static const std::string code(1000u * 1000u, 'm');
    for (auto _ : state) {
        int unit = 0;
        benchmark::DoNotOptimize(tvu_unit_from_code(code.c_str(), TVU_CODES_UCUM, &unit, nullptr));
    }
}

#if defined(TIVOLEN_BENCH_HAVE_UDUNITS)
void PeerParseFoot(benchmark::State& state) {
    // Set before the database is read, so that messages from the load are silenced too.
    ut_set_error_message_handler(ut_ignore);
    static ut_system* const system = ut_read_xml(nullptr);
    if (system == nullptr) {
        state.SkipWithError("the UDUNITS-2 database did not load");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            ut_unit* unit = ut_parse(system, "ft", UT_ASCII);
            benchmark::DoNotOptimize(unit);
            // ut_parse returns a unit the caller owns, so the peer's figure includes releasing it.
            ut_free(unit);
        }
    }
}
#endif

}  // namespace

void AddCodes() {
    const double b = kBatch;
    Add("codes/tvu_unit_from_code UCUM [ft_i]", b, "call", FromCode);
    Add("codes/tvu_unit_code_in Foot UCUM", b, "call", CodeIn);
    Add("codes/tvu_unit_from_code unknown code", 1, "call", UnknownCode);
    Add("codes/tvu_unit_from_code 1 MB code", 1, "call", MegabyteCode);
    Compare("codes/tvu_unit_from_code 1 MB code", "codes/tvu_unit_from_code unknown code");
#if defined(TIVOLEN_BENCH_HAVE_UDUNITS)
    Add("udunits/ut_parse ft", b, "parse", PeerParseFoot);
    // A goal of 0.5 asks for at most half the peer's time: 50 ns against 100 ns just meets it.
    Compare("codes/tvu_unit_from_code UCUM [ft_i]", "udunits/ut_parse ft", 0.5);
#endif
}

}  // namespace bench
