// What a first parse still builds (the built-in definitions, read when a
// word is no catalogue word, "%" here; the display texts a search hands out)
// beside the constant word indexes: many threads asking at once, in a fresh
// process, get the answers one thread gets.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <tivolen/units/tivolen_units.h>

namespace {

// Gathers what the C interface answers for a fixed list of texts and compares the answers across
// threads. Each of 16 threads passes every text to Ask and stores the Answer in its own row; after
// the joins the main thread asks again alone, and each stored Answer must equal that one in all
// six fields.
struct Answer {
    int resolved, code, forMass, suggested, found, noted;
    bool operator==(const Answer& o) const {
        return resolved == o.resolved && code == o.code && forMass == o.forMass &&
               suggested == o.suggested && found == o.found && noted == o.noted;
    }
};

// The degree sign's bytes stand in a separate literal because F is a hex digit and would otherwise
// extend the \xB0 escape.
const char* const kTexts[] = {"ton",
                              "t",
                              "lbm/ft3",
                              "FOOT",
                              "kJ",
                              "metre",
                              "fot",
                              "MM",
                              "degF",
                              "\xC2\xB0"
                              "F",
                              "gal",
                              "Mm2",
                              "Pound*kN",
                              "%"};

Answer Ask(const char* text) {
    // Zeroed so that a code the call leaves unwritten still compares equal.
    Answer a = {};
    size_t count = 0;
    a.resolved = tvu_resolve(text, TVU_RESOLVE_IGNORE_CASE | TVU_RESOLVE_EXPRESSIONS, &a.code,
                             nullptr, 0, &count);
    int code = 0;
    a.forMass = tvu_resolve_for(text, TVU_RESOLVE_EXPRESSIONS, 0x5000, &code, nullptr, 0, &count);
    // Only the returned number is compared, not the codes themselves.
    a.suggested = static_cast<int>(tvu_suggest(text, nullptr, 0));
    a.found = static_cast<int>(tvu_search(text, nullptr, 0));
    size_t needed = 0;
    tvu_unit_notes(text, nullptr, 0, &needed);
    a.noted = static_cast<int>(needed);
    return a;
}

TEST(WordThreads, FirstUseFromManyThreadsAnswersAsOneThread) {
    const size_t kThreads = 16;
    const size_t n = sizeof kTexts / sizeof kTexts[0];
    // Sized before any thread starts, so threads write distinct elements without a lock.
    std::vector<std::vector<Answer>> got(kThreads, std::vector<Answer>(n));
    std::vector<std::thread> threads;
    for (size_t t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, n, &got] {
            // Thread t starts at text t % 14, so different texts are asked first at once; thread
            // 15 starts at "t".
            for (size_t i = 0; i < n; ++i)
                got[t][(i + t) % n] = Ask(kTexts[(i + t) % n]);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Asked only after the joins; asking earlier would take the first use away from the threads.
    for (size_t i = 0; i < n; ++i) {
        const Answer alone = Ask(kTexts[i]);
        for (size_t t = 0; t < kThreads; ++t)
            EXPECT_TRUE(got[t][i] == alone) << kTexts[i] << " in thread " << t;
    }
}

}  // namespace
