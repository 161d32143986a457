// The text layer's first use from many threads at once: the wide texts, the
// symbols' forms and the display-text words are built on first use, and
// every thread must see them whole.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

namespace {

using namespace tivolen::platform::core::units;

const int kThreads = 16;

// Everything the text layer builds lazily, touched once, as one text.
std::wstring Touch() {
    std::wstring out;
    for (const char* name :
         {"ft", "Inch_FootPrimeDashInchDoublePrime_Fraction", "kgPercm2", "degreeF_OneChar",
          "Degree_DegreeDegreeMinutePrimeSecondDoublePrime"}) {
        int symbol = 0;
        tvu_symbol_code(name, &symbol);
        const wchar_t* text = UnitsText::GetSymbolText(symbol);
        out += text != nullptr ? text : L"<none>";
        out += L'|';
        wchar_t written[64];
        if (UnitsText::Format(63.5, symbol, eFixedPoint, 16, written, 64, nullptr) == eOk)
            out += written;
        out += L'|';
        double value = 0.0;
        out += UnitsText::ParseValue(L"5'-3 1/2\"", symbol, value, nullptr) == eOk
                   ? std::to_wstring(value)
                   : L"refused";
        out += L'|';
    }
    for (const char* word : {"kg/cm\xC2\xB2", "\xE3\x8F\x8B", "\xC2\xB5m"}) {
        tvu_unit_expression parsed;
        out += tvu_parse_unit(word, &parsed, nullptr) == TVU_OK ? std::to_wstring(parsed.unit)
                                                                : L"refused";
        out += L'|';
    }
    return out;
}

// Each test runs in a process of its own, so the threads are the first callers.
TEST(ManyThreads, TextsFromManyThreadsAtOnce) {
    std::atomic<bool> go(false);
    std::vector<std::wstring> answers(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go.load())
                std::this_thread::yield();
            answers[static_cast<size_t>(t)] = Touch();
        });
    }
    go.store(true);
    for (std::thread& thread : threads)
        thread.join();
    const std::wstring expected = Touch();
    EXPECT_NE(expected.find(L"5\u2032-3 1/2\u2033"), std::wstring::npos);
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(answers[static_cast<size_t>(t)], expected) << "thread " << t;
}

}  // namespace
