// Many threads parsing at once, each parse the first of its process (ctest
// runs every test in a process of its own): the word index, the display
// texts and the exact-match index are built on first use, and every answer
// must equal what one thread gets afterwards. Run under ThreadSanitizer in CI.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "TestSupport.h"

namespace {

using namespace tivolen::platform::core::units;

// Sixteen threads share fourteen texts, so threads 14 and 15 start on the same texts as threads 0
// and 1: some first parses meet on one text while the others differ.
const int kThreads = 16;
// Must not be less than the number of texts, or a thread would not get round the whole list. 200
// rounds give 14 full passes and 4 more parses.
const int kRounds = 200;

// UTF-8 bytes, since the C interface takes char text. A \x escape swallows every hex digit after
// it, so a text with such a digit behind the escape needs its literal split there.
const char* const kTexts[] = {
    "kN/m^2",        "W/(m2\xC2\xB7K)", "N*m",           "degC",   "lb*ft",
    "kg/cm\xC2\xB2", "\xC2\xB5m",       "fot",           "m^65",   "kN/xyz",
    "ft*ft*ft",      "1e-3*m",          "(m/s)\xC2\xB2", "DegF/h",
};
const size_t kTextCount = sizeof kTexts / sizeof kTexts[0];

// Everything a parse answers, as text, so that answers compare whole.
std::string Answer(const char* text) {
    tvu_unit_expression c;
    size_t offset = 0;
    // The code and offset go into the answer before the check for success, so a text that fails to
    // parse is compared as well; the fields of c are read only after TVU_OK.
    const int code = tvu_parse_unit(text, &c, &offset);
    std::string answer = std::to_string(code) + " " + std::to_string(offset);
    if (code == TVU_OK) {
        // The doubles go in through support::Bits because std::to_string on a double prints just
        // six decimals, which would make small factors such as 1e-7 and 2e-7 look alike.
        answer += " " + std::to_string(support::Bits(c.factor)) + " " +
                  std::to_string(support::Bits(c.offset)) + " " + std::to_string(c.unit);
        for (int exponent : c.dimension)
            answer += " " + std::to_string(exponent);
    }
    std::wstring wide;
    // The C++ class takes wide text, so the same bytes are decoded one character at a time, each
    // step moving on by the length that was read.
    for (const char* p = text; *p != '\0';) {
        unsigned long point = 0;
        const size_t length =
            support::DecodeUtf8(reinterpret_cast<const unsigned char*>(p), strlen(p), point);
        // A length of zero would leave p in place and loop for ever, so decoding ends there and
        // the wide text keeps what came before.
        if (length == 0)
            break;
        wide += static_cast<wchar_t>(point);
        p += length;
    }
    const UnitExpression e = UnitExpression::Parse(wide.c_str());
    answer += " " + std::to_string(e.GetProblem()) + " " + std::to_string(e.GetMatches(nullptr));
    // The list has no count here; the first null pointer ends it.
    for (size_t i = 0; e.GetSuggestion(i) != nullptr; ++i)
        answer += " " + support::Utf8(e.GetSuggestion(i));
    answer +=
        " " + std::to_string(UnitExpression::FindNotedAtoms(wide.c_str(), wide.size(), nullptr, 0));
    return answer;
}

TEST(ManyThreads, FirstParsesOfAProcessAgreeWithOneThread) {
    // Sized in full before any thread starts. Each thread appends only to its own inner vector and
    // the outer one never grows meanwhile, so no lock is needed.
    std::vector<std::vector<std::string> > answers(kThreads);
    std::atomic<int> ready(0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it while the threads run.
        threads.emplace_back([&answers, &ready, t] {
            // Each thread counts itself in, then spins until all 16 have done so. Without this the
            // first thread could finish building the tables before the last one had started, and
            // nothing would overlap.
            ready.fetch_add(1);
            while (ready.load() < kThreads) {
            }
            for (int round = 0; round < kRounds; ++round) {
                const char* text = kTexts[static_cast<size_t>(round + t) % kTextCount];
                answers[static_cast<size_t>(t)].push_back(Answer(text));
            }
        });
    }
    // Joining makes the threads' writes visible here, so the answers can be read without a lock.
    for (std::thread& thread : threads)
        thread.join();
    // Must stay after the joins: a call to Answer on this thread any earlier could build the
    // tables before the others race for them. The index formula has to match the one in the
    // threads; thread 3 in round 12 parsed text 15 % 14 = 1.
    for (int t = 0; t < kThreads; ++t) {
        for (int round = 0; round < kRounds; ++round) {
            const char* text = kTexts[static_cast<size_t>(round + t) % kTextCount];
            EXPECT_EQ(Answer(text), answers[static_cast<size_t>(t)][static_cast<size_t>(round)])
                << text;
        }
    }
}

}  // namespace

namespace {

// The dialects' tables (UCUM's atoms, UDUNITS' words and their definitions,
// read through the default dialect) are built on first use too.
const std::pair<const char*, int> kDialectTexts[] = {
    {"10*3/uL", TVU_DIALECT_UCUM},       {"mm[Hg]", TVU_DIALECT_UCUM},
    {"[degF]", TVU_DIALECT_UCUM},        {"[pH]", TVU_DIALECT_UCUM},
    {"kg m-2 s-1", TVU_DIALECT_UDUNITS}, {"degree_Celsius", TVU_DIALECT_UDUNITS},
    {"kilometers", TVU_DIALECT_UDUNITS}, {"gal", TVU_DIALECT_UDUNITS},
    {"W/m*K", TVU_DIALECT_DEFAULT},      {"kg m-2 s-1", TVU_DIALECT_DEFAULT},
};
const size_t kDialectCount = sizeof kDialectTexts / sizeof kDialectTexts[0];

std::string DialectAnswer(size_t i) {
    tvu_unit_expression c;
    size_t offset = 0;
    // Only the C call is compared here, with the dialect taken from the same table row as the
    // text.
    const int code =
        tvu_parse_unit_dialect(kDialectTexts[i].first, kDialectTexts[i].second, &c, &offset);
    std::string answer = std::to_string(code) + " " + std::to_string(offset);
    if (code == TVU_OK) {
        answer += " " + std::to_string(support::Bits(c.factor)) + " " +
                  std::to_string(support::Bits(c.offset)) + " " + std::to_string(c.unit);
        for (int exponent : c.dimension)
            answer += " " + std::to_string(exponent);
    }
    return answer;
}

TEST(ManyThreads, FirstDialectParsesOfAProcessAgreeWithOneThread) {
    std::vector<std::vector<std::string> > answers(kThreads);
    std::atomic<int> ready(0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Same start gate as in the test above. With ten rows and 200 rounds each thread goes
        // through the table 20 times, starting at row t % 10.
        threads.emplace_back([&answers, &ready, t] {
            ready.fetch_add(1);
            while (ready.load() < kThreads) {
            }
            for (int round = 0; round < kRounds; ++round)
                answers[static_cast<size_t>(t)].push_back(
                    DialectAnswer(static_cast<size_t>(round + t) % kDialectCount));
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t) {
        for (int round = 0; round < kRounds; ++round) {
            // Rows are matched by index and not by text, since "kg m-2 s-1" stands in the table
            // twice, under two dialects.
            const size_t i = static_cast<size_t>(round + t) % kDialectCount;
            EXPECT_EQ(DialectAnswer(i), answers[static_cast<size_t>(t)][static_cast<size_t>(round)])
                << kDialectTexts[i].first;
        }
    }
}

}  // namespace
