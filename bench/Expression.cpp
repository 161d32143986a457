// Unit expressions: parsing a text such as "kN/m^2" beside UDUNITS-2's
// ut_parse of the same text, and converting between two parsed expressions
// beside the scalar Convert between the equal catalogue units.
#include "Figures.h"

#include <vector>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#if defined(TIVOLEN_BENCH_HAVE_UDUNITS)
#include <udunits2.h>
#endif

namespace bench {

namespace {

using tivolen::platform::core::units::UnitExpression;
using tivolen::platform::core::units::UnitsConverter;

// Five tokens (kN / m ^ 2), and a longer one with a group.
const char kFiveTokens[] = "kN/m^2";
// The same text as kFiveTokens for the wide-character parser. Change both together, since the two
// parsers are held against the same peer figure.
const wchar_t kFiveTokensWide[] = L"kN/m^2";
const char kGrouped[] = "W/(m2*K)";
// A CF canonical unit, in the UDUNITS dialect and (the same text) in the
// default one, and a UCUM code.
const char kCf[] = "kg m-2 s-1";
// In UCUM "10*" is the number ten and the digit after it an exponent, so this reads as 1000 per
// microlitre. It is parsed with the UCUM dialect only.
const char kUcum[] = "10*3/uL";

// Text and dialect are template arguments because Add takes a plain function pointer with no room
// for parameters. That is also why the texts are named arrays: a string literal cannot be a
// template argument.
template <const char* kText, int kDialect>
void ParseDialect(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            tvu_unit_expression e;
            tvu_parse_unit_dialect(kText, kDialect, &e, nullptr);
            benchmark::DoNotOptimize(e);
        }
    }
}

template <const char* kText>
void ParseC(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            tvu_unit_expression e;
            tvu_parse_unit(kText, &e, nullptr);
            benchmark::DoNotOptimize(e);
        }
    }
}

// The expression is built and destroyed inside the loop, so the figure covers the object's whole
// life, not the reading alone.
void ParseWide(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            const UnitExpression e = UnitExpression::Parse(kFiveTokensWide);
            benchmark::DoNotOptimize(e);
        }
    }
}

// kBatch values between two parsed expressions, and between the catalogue
// units they equal.
const std::vector<double>& Values() {
    // The values run from 0.25 in steps of 1.5 up to 382.75, at entry 255. All are multiples of a
    // quarter, which a double holds exactly.
    static const std::vector<double> values = [] {
        std::vector<double> v;
        for (int i = 0; i < kBatch; ++i)
            v.push_back(0.25 + 1.5 * i);
        return v;
    }();
    return values;
}

void ConvertExpressions(benchmark::State& state) {
    const UnitExpression from = UnitExpression::Parse(L"kN/m^2");
    const UnitExpression to = UnitExpression::Parse(L"lbf/in^2");
    for (auto _ : state) {
        for (double v : Values()) {
            double r = 0.0;
            UnitExpression::Convert(v, from, r, to);
            benchmark::DoNotOptimize(r);
        }
    }
}

// The same values and the same physical pair as ConvertExpressions, but given as catalogue codes.
// The difference between the two figures is therefore what converting through expressions costs.
void ConvertCodes(benchmark::State& state) {
    const int from = ksv::IDesignPropertyUnits::eKilonewtonPerSquareMeter;
    const int to = ksv::IDesignPropertyUnits::ePoundForcePerSquareInch;
    for (auto _ : state) {
        for (double v : Values()) {
            double r = 0.0;
            UnitsConverter::Convert(v, from, r, to);
            benchmark::DoNotOptimize(r);
        }
    }
}

#if defined(TIVOLEN_BENCH_HAVE_UDUNITS)
// One database serves all the peer benchmarks here. The message handler is set first, so a failed
// load prints nothing, and a null result is remembered, not tried again. Callers must check for
// null.
ut_system* PeerSystem() {
    static ut_system* const system = [] {
        ut_set_error_message_handler(ut_ignore);
        return ut_read_xml(nullptr);
    }();
    return system;
}

template <const char* kText>
void PeerParse(benchmark::State& state) {
    ut_system* system = PeerSystem();
    // A trial parse before the loop: if the system is missing or the text is refused, the
    // benchmark is skipped instead of timing a failure as if it were a parse.
    ut_unit* probe = system != nullptr ? ut_parse(system, kText, UT_UTF8) : nullptr;
    if (probe == nullptr) {
        state.SkipWithError("UDUNITS-2 did not parse the text");
        return;
    }
    ut_free(probe);
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            ut_unit* unit = ut_parse(system, kText, UT_UTF8);
            benchmark::DoNotOptimize(unit);
            ut_free(unit);
        }
    }
}

void PeerConvert(benchmark::State& state) {
    ut_system* system = PeerSystem();
    ut_unit* from = system != nullptr ? ut_parse(system, "kN/m^2", UT_UTF8) : nullptr;
    ut_unit* to = system != nullptr ? ut_parse(system, "lbf/in^2", UT_UTF8) : nullptr;
    // Each step is taken only if the one before gave a result, so any failure arrives here as a
    // null converter and one check covers them all.
    cv_converter* converter =
        from != nullptr && to != nullptr ? ut_get_converter(from, to) : nullptr;
    if (converter == nullptr) {
        state.SkipWithError("UDUNITS-2 did not convert the pair");
    } else {
        for (auto _ : state) {
            for (double v : Values()) {
                double r = cv_convert_double(converter, v);
                benchmark::DoNotOptimize(r);
            }
        }
    }
    // Both branches come through here, so units that were parsed are released even when the pair
    // was skipped. The converter and units stay alive until the timed loop is over.
    cv_free(converter);
    ut_free(from);
    ut_free(to);
}
#endif

}  // namespace

void AddExpression() {
    const double b = kBatch;
    Add("expression/tvu_parse_unit kN/m^2", b, "parse", ParseC<kFiveTokens>);
    Add("expression/UnitExpression::Parse kN/m^2", b, "parse", ParseWide);
    Add("expression/tvu_parse_unit W/(m2*K)", b, "parse", ParseC<kGrouped>);
    Add("expression/dialect udunits kg m-2 s-1", b, "parse",
        ParseDialect<kCf, TVU_DIALECT_UDUNITS>);
    Add("expression/dialect default kg m-2 s-1", b, "parse",
        ParseDialect<kCf, TVU_DIALECT_DEFAULT>);
    Add("expression/dialect ucum 10*3/uL", b, "parse", ParseDialect<kUcum, TVU_DIALECT_UCUM>);
    Add("expression/Convert kN/m^2 to lbf/in^2", b, "value", ConvertExpressions);
    Add("expression/scalar Convert of the codes", b, "value", ConvertCodes);
    // The same cost as the scalar Convert, within the noise of one run.
    Compare("expression/Convert kN/m^2 to lbf/in^2", "expression/scalar Convert of the codes", 1.1);
#if defined(TIVOLEN_BENCH_HAVE_UDUNITS)
    Add("udunits/ut_parse kN/m^2", b, "parse", PeerParse<kFiveTokens>);
    Add("udunits/ut_parse W/(m2*K)", b, "parse", PeerParse<kGrouped>);
    Add("udunits/ut_parse kg m-2 s-1", b, "parse", PeerParse<kCf>);
    // Both dialects are held against the same peer figure, as all three parse the identical text
    // kCf.
    Compare("expression/dialect udunits kg m-2 s-1", "udunits/ut_parse kg m-2 s-1");
    Compare("expression/dialect default kg m-2 s-1", "udunits/ut_parse kg m-2 s-1");
    Add("udunits/cv_convert_double kN/m^2 to lbf/in^2", b, "value", PeerConvert);
    // The goal is a quarter of the peer's time: 100 ns against 400 ns just meets it.
    Compare("expression/tvu_parse_unit kN/m^2", "udunits/ut_parse kN/m^2", 0.25);
    Compare("expression/UnitExpression::Parse kN/m^2", "udunits/ut_parse kN/m^2", 0.25);
    Compare("expression/tvu_parse_unit W/(m2*K)", "udunits/ut_parse W/(m2*K)", 0.25);
    Compare("expression/Convert kN/m^2 to lbf/in^2",
            "udunits/cv_convert_double kN/m^2 to lbf/in^2");
#endif
}

}  // namespace bench
