// Many threads reading one definitions object at once, each answer equal to
// what one thread gets. Run under ThreadSanitizer in CI (the tsan preset).
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <tivolen/units/tivolen_units.h>

#include "TestSupport.h"

namespace {

// Sixteen threads per test turn library results into strings through Answer, and the main thread
// joins them before comparing each string with one it computes itself. The first test shares one
// object loaded from kText; the second passes null for the definitions. Each thread writes only
// its own row of a vector sized beforehand, so the results need no lock. Loading has to finish
// before the first thread starts, and freeing has to wait for the last comparison.
const char kText[] =
    "stroke (stk) = 0.5 L\n"
    "tank = 120 stroke\n"
    "degRe = 1.25 K @ 218.52\n";

const char* const kTexts[] = {"stroke", "tank/s", "degRe", "stk*m", "%", "Gy", "slug", "nope"};

// Failures belong to the answer too: both return codes go into the string, e is read only after
// TVU_OK, and r, buffer and level start from fixed values. Doubles pass through support::Bits
// because std::to_string on a double prints six decimals and would hide small differences.
std::string Answer(const tvu_definitions* defs, const char* text) {
    tvu_unit_expression e;
    size_t offset = 0;
    const int code = tvu_parse_unit_in(defs, text, &e, &offset);
    std::string answer = std::to_string(code);
    if (code == TVU_OK)
        answer += " " + std::to_string(support::Bits(e.factor)) + " " + std::to_string(e.unit);
    double r = 0.0;
    answer += " " + std::to_string(tvu_convert_expression_in(defs, 3.0, text, "L", &r)) + " " +
              std::to_string(support::Bits(r));
    char buffer[64] = "";
    if (code == TVU_OK && e.unit != 0)
        tvu_format_in(defs, 2.5, e.unit, 5, 0, buffer, sizeof buffer, nullptr);
    double level = 0.0;
    tvu_convert_level(17.0, "dBm", "mW", &level);
    return answer + " " + buffer + " " + std::to_string(support::Bits(level));
}

TEST(DefinitionsThreads, OneObjectManyThreads) {
    tvu_definitions* defs = tvu_definitions_new();
    ASSERT_EQ(tvu_definitions_load(defs, kText, nullptr, nullptr), TVU_OK);
    const size_t count = sizeof kTexts / sizeof kTexts[0];
    std::vector<std::vector<std::string>> answers(16, std::vector<std::string>(count));
    std::vector<std::thread> threads;
    for (size_t t = 0; t < answers.size(); ++t) {
        // t is captured by value because the loop changes it while earlier threads still run.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round) {
                for (size_t i = 0; i < count; ++i)
                    answers[t][(i + t) % count] = Answer(defs, kTexts[(i + t) % count]);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (size_t i = 0; i < count; ++i) {
        const std::string alone = Answer(defs, kTexts[i]);
        for (size_t t = 0; t < answers.size(); ++t)
            EXPECT_EQ(answers[t][i], alone) << kTexts[i];
    }
    tvu_definitions_free(defs);
}

}  // namespace

namespace {

// The built-in definitions are read on the first parse that needs them:
// many threads asking at once, in a process of their own, agree.
TEST(DefinitionsThreads, FirstBuiltInWordsOfAProcess) {
    const char* const texts[] = {"%", "Gy/s", "slug*ft/s2", "kat", "dBm"};
    std::vector<std::vector<std::string>> answers(16, std::vector<std::string>(5));
    // Nothing may call Answer before these threads start, or the main thread would do the first
    // parse and the race for it would go untested.
    std::vector<std::thread> threads;
    for (size_t t = 0; t < answers.size(); ++t) {
        threads.emplace_back([&, t] {
            for (size_t i = 0; i < 5; ++i)
                answers[t][(i + t) % 5] = Answer(nullptr, texts[(i + t) % 5]);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (size_t i = 0; i < 5; ++i) {
        for (size_t t = 0; t < answers.size(); ++t)
            EXPECT_EQ(answers[t][i], Answer(nullptr, texts[i])) << texts[i];
    }
}

}  // namespace
