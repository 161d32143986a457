// The direct table is filled on first use. This program's only test makes
// that first use from many threads at once (the thread sanitizer build checks
// the hand-over); every thread must see the exact answers.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include <tivolen/units/Units.h>

namespace {

using namespace tivolen::platform::core::units;

TEST(FirstUse, ManyThreadsAtOnceSeeExactAnswers) {
    const int kThreads = 8;
    std::atomic<int> ready(0);
    std::atomic<bool> go(false);
    std::atomic<int> wrong(0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            ready.fetch_add(1);
            while (!go.load())
                std::this_thread::yield();
            double r = 0.0;
            // Different entry points first, so each of them can be the one
            // that finds the table empty.
            if (t % 3 == 0) {
                if (UnitsConverter::Factor(0x2016, 0x2017) != 0.08333333333333334)
                    wrong.fetch_add(1);
            } else if (t % 3 == 1) {
                const double in[3] = {12.0, 12.0, 12.0};
                double out[3] = {0.0, 0.0, 0.0};
                if (UnitsConverter::Convert(in, 0x2017, out, 0x2001, 3) != eOk ||
                    out[2] != 3.6576000000000004)
                    wrong.fetch_add(1);
            }
            if (UnitsConverter::Convert(100.0, 0x2A002, r, 0x2A003) != eOk ||
                r != 211.99999999999997)
                wrong.fetch_add(1);
            if (UnitsConverter::Convert(12.0, 0x2017, r, 0x2001) != eOk || r != 3.6576000000000004)
                wrong.fetch_add(1);
        });
    }
    while (ready.load() < kThreads)
        std::this_thread::yield();
    go.store(true);
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(0, wrong.load());
}

}  // namespace
