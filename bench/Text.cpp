// Symbols as text: writing and reading values as symbols write them, beside
// what the C library's printf and strtod take for the number alone, and the
// display text of a unit beside UDUNITS-2's ut_format of the same unit.
#include "Figures.h"

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include <tivolen/units/tivolen_units.h>

#if defined(TIVOLEN_BENCH_HAVE_UDUNITS)
#include <udunits2.h>
#endif

namespace bench {

namespace {

// The benchmarks call this ahead of their timed loops, so turning a name into a code is not part
// of their figures.
int Symbol(const char* name) {
    int code = 0;
    tvu_symbol_code(name, &code);
    return code;
}

// kBatch values spread over a few feet, with fractions of an inch.
const std::vector<double>& Values() {
    // Built once, so writing and reading work on the same numbers. For example, i = 0 gives 1, i =
    // 1 gives 0.37 + 0.5 = 0.87, and i = 7 gives 2.59 + 1 = 3.59.
    static const std::vector<double> values = [] {
        std::vector<double> v;
        for (int i = 0; i < kBatch; ++i)
            v.push_back(0.37 * i + 1.0 / (1 + i % 7));
        return v;
    }();
    return values;
}

void FormatPlain(benchmark::State& state) {
    const int symbol = Symbol("kgPercm2");
    char buffer[64];
    for (auto _ : state) {
        for (double v : Values()) {
            tvu_format(v, symbol, 2, 2, buffer, sizeof buffer, nullptr);
            benchmark::DoNotOptimize(buffer);
        }
    }
}

void PrintfPlain(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state) {
        for (double v : Values()) {
            // The two escaped bytes are the superscript two in UTF-8. The unit is passed through
            // %s, so printf copies it at run time as it would any string.
            snprintf(buffer, sizeof buffer, "%.2f %s", v, "kg/cm\xC2\xB2");
            benchmark::DoNotOptimize(buffer);
        }
    }
}

void FormatFeetInches(benchmark::State& state) {
    const int symbol = Symbol("Inch_FootPrimeDashInchDoublePrime_Fraction");
    char buffer[64];
    for (auto _ : state) {
        for (double v : Values()) {
            tvu_format(v, symbol, 5, 16, buffer, sizeof buffer, nullptr);
            benchmark::DoNotOptimize(buffer);
        }
    }
}

// The same text through printf, with the rounding done inline: what a host
// writes for itself today (whole sixteenths, no reduction of the fraction).
void PrintfFeetInches(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state) {
        for (double v : Values()) {
            // Adding 0.5 before the cut rounds to the nearest sixteenth, which holds for values of
            // zero or more, as Values() gives. A foot is 192 sixteenths: 63.5 inches become 1016,
            // which is 5 feet, then 56 / 16 = 3 inches, then 8/16.
            const long sixteenths = static_cast<long>(v * 16 + 0.5);
            snprintf(buffer, sizeof buffer, "%ld\xE2\x80\xB2-%ld %ld/16\xE2\x80\xB3",
                     sixteenths / 192, sixteenths % 192 / 16, sixteenths % 16);
            benchmark::DoNotOptimize(buffer);
        }
    }
}

// Makes the input of the parsing benchmarks by formatting Values() with the library, so they read
// text as the library writes it. It runs before the timed loops, so looking the symbol up again
// for each value costs the figures nothing.
std::vector<std::string> Written(const char* symbol, int format, int precision) {
    std::vector<std::string> texts;
    char buffer[64];
    for (double v : Values()) {
        tvu_format(v, Symbol(symbol), format, precision, buffer, sizeof buffer, nullptr);
        texts.push_back(buffer);
    }
    return texts;
}

void ParsePlain(benchmark::State& state) {
    const int symbol = Symbol("kgPercm2");
    const std::vector<std::string> texts = Written("kgPercm2", 2, 2);
    for (auto _ : state) {
        for (const std::string& text : texts) {
            double value = 0.0;
            tvu_parse_value(text.c_str(), symbol, &value, nullptr);
            benchmark::DoNotOptimize(value);
        }
    }
}

// Reads the very texts of ParsePlain, but strtod stops at the first character that cannot belong
// to the number. The unit stays unread, which makes this the cost of the number alone.
void Strtod(benchmark::State& state) {
    const std::vector<std::string> texts = Written("kgPercm2", 2, 2);
    for (auto _ : state) {
        for (const std::string& text : texts) {
            double value = strtod(text.c_str(), nullptr);
            benchmark::DoNotOptimize(value);
        }
    }
}

void ParseFeetInches(benchmark::State& state) {
    const int symbol = Symbol("Inch_FootPrimeDashInchDoublePrime_Fraction");
    const std::vector<std::string> texts =
        Written("Inch_FootPrimeDashInchDoublePrime_Fraction", 5, 16);
    for (auto _ : state) {
        for (const std::string& text : texts) {
            double value = 0.0;
            tvu_parse_value(text.c_str(), symbol, &value, nullptr);
            benchmark::DoNotOptimize(value);
        }
    }
}

// Units both libraries know, each by a symbol of this library and a name of
// the peer's.
struct Named {
    const char* symbol;
    const char* peer;
};
// SymbolText and PeerFormat both walk this table in order and wrap round at its end, so call i
// formats the same unit in each: with six entries, call 7 is m2 in both. A new entry needs a name
// that ut_parse accepts, or PeerFormat is skipped as a whole.
const Named kUnits[] = {
    {"kgPercm2", "kg/cm2"}, {"m2", "m2"},   {"WPerm2K", "W/(m2.K)"},
    {"mum", "micrometer"},  {"kPa", "kPa"}, {"degF", "degF"},
};

void SymbolText(benchmark::State& state) {
    std::vector<int> codes;
    for (const Named& unit : kUnits)
        codes.push_back(Symbol(unit.symbol));
    char buffer[64];
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            tvu_symbol_text(codes[static_cast<size_t>(i) % codes.size()], 0, buffer, sizeof buffer,
                            nullptr);
            benchmark::DoNotOptimize(buffer);
        }
    }
}

#if defined(TIVOLEN_BENCH_HAVE_UDUNITS)
// Reads a database of its own and frees it at the end; the one in Peer.cpp is private to that
// file.
void PeerFormat(benchmark::State& state) {
    ut_set_error_message_handler(ut_ignore);
    ut_system* system = ut_read_xml(nullptr);
    std::vector<ut_unit*> units;
    for (const Named& unit : kUnits) {
        // A database that did not load gives a null unit at the first entry, so the one test below
        // covers both failures.
        ut_unit* parsed = system != nullptr ? ut_parse(system, unit.peer, UT_UTF8) : nullptr;
        if (parsed == nullptr) {
            state.SkipWithError("the UDUNITS-2 database or one of its units did not load");
            return;
        }
        units.push_back(parsed);
    }
    char buffer[64];
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            ut_format(units[static_cast<size_t>(i) % units.size()], buffer, sizeof buffer, UT_UTF8);
            benchmark::DoNotOptimize(buffer);
        }
    }
    // The units belong to the system, so they are freed before it.
    for (ut_unit* unit : units)
        ut_free(unit);
    ut_free_system(system);
}
#endif

}  // namespace

// Registers each figure first and then the comparisons, which refer to the figures by their exact
// names; a renamed figure has to be renamed in both places.
void AddText() {
    const double b = kBatch;
    Add("text/tvu_format 1.50 kg/cm²", b, "value", FormatPlain);
    Add("text/snprintf %.2f kg/cm²", b, "value", PrintfPlain);
    Add("text/tvu_format 5′-3 1/2″", b, "value", FormatFeetInches);
    Add("text/snprintf feet-inches", b, "value", PrintfFeetInches);
    Add("text/tvu_parse_value 1.50 kg/cm²", b, "value", ParsePlain);
    Add("text/strtod 1.50", b, "value", Strtod);
    Add("text/tvu_parse_value 5′-3 1/2″", b, "value", ParseFeetInches);
    Add("text/tvu_symbol_text", b, "call", SymbolText);
    Compare("text/tvu_format 1.50 kg/cm²", "text/snprintf %.2f kg/cm²");
    Compare("text/tvu_format 5′-3 1/2″", "text/snprintf feet-inches");
    Compare("text/tvu_parse_value 1.50 kg/cm²", "text/strtod 1.50");
    // The strtod figure serves both parsers. Here it comes from the plain kg/cm² texts, not from
    // the feet-and-inches ones, so it is a floor for reading one number and not the same job.
    Compare("text/tvu_parse_value 5′-3 1/2″", "text/strtod 1.50");
#if defined(TIVOLEN_BENCH_HAVE_UDUNITS)
    Add("udunits/ut_format", b, "call", PeerFormat);
    // Kept inside the condition because the peer's figure exists only in builds that have
    // UDUNITS-2.
    Compare("text/tvu_symbol_text", "udunits/ut_format");
#endif
}

}  // namespace bench
