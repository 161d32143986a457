// Many threads on the one shared registry: each makes a million mixed calls
// (conversions, factors, name lookups, name copies into its own buffers,
// enumeration) and every answer must equal the answer the same call gave on
// one thread before the others started. Run under ThreadSanitizer in CI.
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <wchar.h>

#include <atomic>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

#include "CatalogueFacts.h"

namespace {

using namespace tivolen::platform::core::units;
typedef ksv::IDesignPropertyUnits::teGroup teGroup;
typedef ksv::IDesignPropertyUnits::teType teType;

const int kThreads = 16;
const int kCallsPerThread = 1000000;
// A power of two, 2^14, which the second test relies on: a thread that steps through the script by
// an odd stride meets each entry once before it repeats one.
const size_t kScriptLength = 16384;

// The script draws a kind as a remainder by kKinds, so kKinds has to stay last: a kind added after
// it would not be drawn. A new kind also needs its own case in RunCall, or its calls hash nothing
// and match trivially.
enum Kind {
    kConvert,
    kConvertStrict,
    kConvertArray,
    kObjectConvert,
    kFactor,
    kCConvert,
    kGroupByName,
    kUnitByName,
    kSymbolByName,
    kFormatByName,
    kCUnitByName,
    kNameLength,
    kNameCopy,
    kFormatNameCopy,
    kCNameCopy,
    kTypes,
    kSymbols,
    kIsSymbol,
    kGroupOfTag,
    kKinds
};

// One call with its arguments; every thread reads the script, none writes it.
struct Call {
    Kind kind;
    // What a and b mean depends on the kind: codes of the catalogue for most, while the two format
    // kinds read a as a NumberFormat. Fields that a kind does not use are simply ignored.
    int a;
    int b;
    double value;
    size_t size;
    std::wstring name;
    std::string utf8;
};

// FNV-1a over everything a call answered.
class Answer {
public:
    // Works on raw bytes, so order counts and equality is stricter than ==: a NaN matches the same
    // NaN, while 0.0 and -0.0 differ. Values with padding must not be added, since padding bytes
    // may differ between equal values.
    void Add(const void* data, size_t bytes) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < bytes; ++i) {
            m_hash ^= p[i];
            m_hash *= 1099511628211ull;
        }
    }
    // Hashes the object itself, not what it refers to. A pointer adds its address, and an array
    // passed by name adds all its elements, because T is then deduced as the array type.
    template <class T>
    void Add(const T& value) {
        Add(&value, sizeof value);
    }
    uint64_t Hash() const { return m_hash; }

private:
    uint64_t m_hash = 1469598103934665603ull;
};

// The buffers are the calling thread's own, sized by the call.
struct Scratch {
    // The vectors are kept from call to call to save allocations. RunCall refills the ones it uses
    // with assign before each library call, so nothing left by an earlier call reaches the hash.
    std::vector<wchar_t> wide;
    std::vector<char> narrow;
    std::vector<int> codes;
    std::vector<double> values;
    std::vector<double> results;
};

// Makes the call and folds return codes and outputs into one hash, which is what the tests compare
// between threads. Outputs start from fixed odd values such as -1.0, -7 or 12345, so that an
// output the library leaves alone on failure still hashes the same on each thread instead of
// adding indeterminate bytes.
uint64_t RunCall(const Call& call, Scratch& scratch) {
    Answer answer;
    const UnitsConfig* config = UnitsConfig::GetInstance();
    switch (call.kind) {
        case kConvert:
        case kConvertStrict: {
            // Both kinds run the same call and differ in the last argument alone: true for
            // kConvert, false for kConvertStrict.
            double result = -1.0;
            const ErrorCode rc =
                UnitsConverter::Convert(call.value, call.a, result, call.b, call.kind == kConvert);
            answer.Add(rc);
            answer.Add(result);
            break;
        }
        case kConvertArray: {
            // The assign only sets the size; the loop then gives each element its own value, so
            // that results written to the wrong place show. A value of 12.0 and a size of 3 give
            // 12, 24 and 36. Size 0 is drawn too and passes empty arrays.
            scratch.values.assign(call.size, call.value);
            for (size_t i = 0; i < call.size; ++i)
                scratch.values[i] = call.value * static_cast<double>(i + 1);
            scratch.results.assign(call.size, -1.0);
            answer.Add(UnitsConverter::Convert(scratch.values.data(), call.a,
                                               scratch.results.data(), call.b, call.size));
            answer.Add(scratch.results.data(), call.size * sizeof(double));
            break;
        }
        case kObjectConvert: {
            // The converter belongs to this call alone, so changing it with SetUnit is no race.
            // GetUnit comes after SetUnit, so the hash covers the state which that change left
            // behind.
            UnitsConverter converter(call.a, call.b);
            answer.Add(converter.Convert(call.value));
            answer.Add(converter.Factor());
            answer.Add(converter.SetUnit(0, call.a));
            int from = 0;
            int to = 0;
            converter.GetUnit(&from, &to);
            answer.Add(from);
            answer.Add(to);
            break;
        }
        case kFactor:
            answer.Add(UnitsConverter::Factor(call.a, call.b));
            break;
        case kCConvert: {
            double result = -1.0;
            answer.Add(tvu_convert(call.value, call.a, call.b, &result));
            answer.Add(result);
            answer.Add(tvu_factor(call.a, call.b));
            break;
        }
        case kGroupByName: {
            teGroup out = static_cast<teGroup>(-7);
            answer.Add(UnitsUtilities::GetUnitGroup(call.name.c_str(), out));
            answer.Add(out);
            break;
        }
        case kUnitByName: {
            teType out = static_cast<teType>(-7);
            answer.Add(UnitsUtilities::GetUnitType(call.name.c_str(), out));
            answer.Add(out);
            answer.Add(config->GetGlobalNames().unit(call.name.c_str()));
            break;
        }
        case kSymbolByName: {
            UnitSymbol out = static_cast<UnitSymbol>(-7);
            answer.Add(UnitsUtilities::GetUnitSymbol(call.name.c_str(), out));
            answer.Add(out);
            break;
        }
        case kFormatByName: {
            NumberFormat out = static_cast<NumberFormat>(-7);
            answer.Add(UnitsUtilities::GetNumericFormat(call.name.c_str(), out));
            answer.Add(out);
            break;
        }
        case kCUnitByName: {
            // The code is not reset between the two lookups, so the second Add sees either what
            // the symbol lookup wrote or what the unit lookup left there.
            int code = -7;
            answer.Add(tvu_unit_code(call.utf8.c_str(), &code));
            answer.Add(code);
            answer.Add(tvu_symbol_code(call.utf8.c_str(), &code));
            answer.Add(code);
            break;
        }
        case kNameLength: {
            size_t length = 12345;
            answer.Add(UnitsUtilities::GetGlobalNameLength(call.a, length));
            answer.Add(length);
            const wchar_t* name = config->GetGlobalName(call.a);
            // The number 99999 stands for a null name, because wcslen must not be given null.
            answer.Add(name != nullptr ? wcslen(name) : 99999);
            break;
        }
        case kNameCopy: {
            // The buffer has one character more than the library is told of. With size 5 it holds
            // six '#', and the sixth lies outside the stated size. It is hashed with the rest, so
            // a stray write on one thread changes that thread's answer. Size 0 leaves only this
            // guard.
            scratch.wide.assign(call.size + 1, L'#');
            answer.Add(UnitsUtilities::GetGlobalName(call.a, scratch.wide.data(), call.size));
            answer.Add(scratch.wide.data(), scratch.wide.size() * sizeof(wchar_t));
            break;
        }
        case kFormatNameCopy: {
            scratch.wide.assign(call.size + 1, L'#');
            // The cast picks the overloads for number formats; a plain int would go to those for
            // catalogue codes, which kNameLength and kNameCopy use.
            const NumberFormat format = static_cast<NumberFormat>(call.a);
            size_t length = 12345;
            answer.Add(UnitsUtilities::GetGlobalNameLength(format, length));
            answer.Add(length);
            answer.Add(UnitsUtilities::GetGlobalName(format, scratch.wide.data(), call.size));
            answer.Add(scratch.wide.data(), scratch.wide.size() * sizeof(wchar_t));
            break;
        }
        case kCNameCopy: {
            // The same guard character as in the wide copies, here for the C interface, whose
            // buffer is in chars.
            scratch.narrow.assign(call.size + 1, '#');
            size_t needed = 12345;
            answer.Add(tvu_name(call.a, scratch.narrow.data(), call.size, &needed));
            answer.Add(needed);
            answer.Add(scratch.narrow.data(), scratch.narrow.size());
            break;
        }
        case kTypes: {
            // Called with null for the count, then with a buffer to fill. The extra element keeps
            // its -7 unless the second call writes more codes than the first one counted.
            const size_t n = UnitsUtilities::GetUnitTypes(call.a, nullptr);
            scratch.codes.assign(n + 1, -7);
            answer.Add(UnitsUtilities::GetUnitTypes(call.a, scratch.codes.data()));
            answer.Add(scratch.codes.data(), scratch.codes.size() * sizeof(int));
            break;
        }
        case kSymbols: {
            const size_t n = config->GetUnitSymbols(call.a, nullptr);
            scratch.codes.assign(n + 1, -7);
            answer.Add(config->GetUnitSymbols(call.a, scratch.codes.data()));
            answer.Add(scratch.codes.data(), scratch.codes.size() * sizeof(int));
            // GetUnitGroups takes no size, so the array must have room for every group, and it
            // must be filled completely because all of it is hashed. The count in CatalogueFacts.h
            // therefore has to match the library under test.
            int groups[TVU_FACTS_GROUPS];
            answer.Add(UnitsUtilities::GetUnitGroups(groups));
            answer.Add(groups);
            break;
        }
        case kIsSymbol: {
            answer.Add(UnitsUtilities::IsUnitSymbol(call.a));
            teType type = static_cast<teType>(-7);
            answer.Add(UnitsUtilities::GetUnitType(static_cast<UnitSymbol>(call.a), type));
            answer.Add(type);
            // The address is hashed, not the converter's contents, so all threads must be handed
            // the very same object. Two threads that each got a converter of their own would be
            // told apart here.
            const UnitConverter* converter = config->FindConverter(call.a);
            answer.Add(converter);
            break;
        }
        case kGroupOfTag: {
            const UnitConverter* converter = config->FindConverter(call.a);
            // Without a converter for a, the lookup runs on a made-up tag with b as its first
            // number, which exercises tags the catalogue may not hold.
            int tag[7] = {call.b, 0, 0, 0, 0, 0, 0};
            if (converter != nullptr)
                memcpy(tag, converter->GetDimTag(), sizeof tag);
            answer.Add(config->FindUnitGroup(tag));
            break;
        }
        // Only the count of the kinds, which the script cannot draw. The label keeps the switch
        // complete without a default, so a compiler can warn when a new kind has no case.
        case kKinds:
            break;
    }
    return answer.Hash();
}

// The codes and names the script draws on: every real one, and near misses.
struct Pool {
    std::vector<int> codes;
    std::vector<std::wstring> names;
};

// Walks from groups to unit types to symbols, asking each list for its count with null before
// filling a vector of that size. The order of the pool matters: the script picks by index, so a
// change here changes the script.
Pool MakePool() {
    Pool pool;
    std::vector<int> groups(UnitsUtilities::GetUnitGroups(nullptr));
    UnitsUtilities::GetUnitGroups(groups.data());
    for (int group : groups) {
        pool.codes.push_back(group);
        std::vector<int> types(UnitsUtilities::GetUnitTypes(group, nullptr));
        UnitsUtilities::GetUnitTypes(group, types.data());
        for (int type : types) {
            pool.codes.push_back(type);
            std::vector<int> symbols(UnitsUtilities::GetUnitSymbols(type, nullptr));
            UnitsUtilities::GetUnitSymbols(type, symbols.data());
            pool.codes.insert(pool.codes.end(), symbols.begin(), symbols.end());
        }
    }
    // Marks where the catalogue's own codes end. The names below are read for these alone, since
    // the odd codes added next may have no name and a null must not become a wstring.
    const size_t real = pool.codes.size();
    for (int odd : {0, -1, 0x5, TVU_FACTS_LENGTH_PAST_LAST_UNIT, TVU_FACTS_PAST_LAST_GROUP,
                    (TVU_FACTS_PAST_LAST_GROUP + 1), 0x10002017, 0x402017, 0x1001})
        pool.codes.push_back(odd);
    for (size_t i = 0; i < real; ++i) {
        const wchar_t* name = UnitsConfig::GetInstance()->GetGlobalName(pool.codes[i]);
        pool.names.push_back(name);
        // A near miss: the name with its last character dropped.
        pool.names.push_back(std::wstring(name).substr(0, wcslen(name) - 1));
    }
    for (const wchar_t* odd : {L"", L"Quart", L"general", L"General", L"GENERAL", L"length"})
        pool.names.push_back(odd);
    return pool;
}

std::vector<Call> MakeScript(const Pool& pool) {
    // The seed is fixed, and the standard defines this generator's sequence. With plain remainders
    // in place of library distributions, the same pool gives the same script on each run, so the
    // call number in a failure message can be looked up again.
    std::mt19937 random(20240611u);
    // Besides ordinary numbers these are the edges of double: both zeros, a value near overflow, a
    // subnormal (3.5e-310), infinity and NaN. Comparing hashes rather than doubles is what lets
    // NaN results match.
    const double values[] = {12.0,
                             -40.0,
                             0.0,
                             -0.0,
                             1e300,
                             3.5e-310,
                             273.15,
                             100.0,
                             -1.0,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    std::vector<Call> script;
    for (size_t i = 0; i < kScriptLength; ++i) {
        Call call;
        call.kind = static_cast<Kind>(random() % kKinds);
        call.a = pool.codes[random() % pool.codes.size()];
        // Half the pairs share a group, so that most conversions succeed.
        const int sameGroup = (call.a & 0xff000) | static_cast<int>(1 + random() % 4);
        // The mask keeps the group and drops unit and symbol: 0x2017 and 0x202017 both give
        // 0x2000, and so a partner from 0x2001 to 0x2004. A small group may lack that unit, as the
        // last one has only two, and the call then covers a failing conversion.
        call.b = random() % 2 == 0 ? sameGroup : pool.codes[random() % pool.codes.size()];
        call.value = values[random() % (sizeof values / sizeof values[0])];
        // From 0 to 39, so name buffers may be empty, too short or ample.
        call.size = random() % 40;
        call.name = pool.names[random() % pool.names.size()];
        for (wchar_t c : call.name)
            call.utf8.push_back(static_cast<char>(c));
        // These kinds need a format in a, not a catalogue code. The draw gives -1 to 6, and where
        // the format has a name, about half the calls take that name; the rest keep the one from
        // the pool.
        if (call.kind == kFormatNameCopy || call.kind == kFormatByName) {
            call.a = static_cast<int>(random() % 8) - 1;
            const wchar_t* format =
                UnitsConfig::GetInstance()->GetGlobalName(static_cast<NumberFormat>(call.a));
            if (format != nullptr && random() % 2 == 0)
                call.name = format;
        }
        script.push_back(call);
    }
    return script;
}

// One per thread, written by that thread alone and read after the join, so no lock is needed.
struct Result {
    long calls = 0;
    long mismatches = 0;
    size_t firstMismatch = 0;
};

// Each test runs in a process of its own, so here the threads are the first
// callers: whatever the library builds on first use, they race to build it.
TEST(ManyThreads, FirstCallsFromManyThreadsAtOnce) {
    // Holds back the threads that are already running, so that their first calls overlap instead
    // of following one another as the threads are created.
    std::atomic<bool> go(false);
    std::vector<uint64_t> answers(kThreads);
    std::vector<std::thread> threads;
    // Shared by reference and only read. The fields follow Call: kind, a, b, value, size, name,
    // utf8. The array entry, with value 100.0 and size 17, converts 100, 200 and so on up to 1700.
    const Call calls[] = {
        {kConvert, 0x2017, 0x2001, 12.0, 0, L"", ""},
        {kConvertArray, 0x2A002, 0x2A003, 100.0, 17, L"", ""},
        {kFactor, 0x2016, 0x2017, 0.0, 0, L"", ""},
        {kUnitByName, 0, 0, 0.0, 0, L"Quart", ""},
        {kCUnitByName, 0, 0, 0.0, 0, L"", "ft"},
        {kNameCopy, 0x3C002, 0, 0.0, 28, L"", ""},
        // The registry's converters, built by the first call that needs one.
        {kGroupOfTag, 0x2A003, 0, 0.0, 0, L"", ""},
        {kIsSymbol, 0x202017, 0, 0.0, 0, L"", ""},
    };
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go.load())
                std::this_thread::yield();
            Scratch scratch;
            Answer all;
            for (const Call& call : calls)
                all.Add(RunCall(call, scratch));
            answers[t] = all.Hash();
        });
    }
    go.store(true);
    for (std::thread& thread : threads)
        thread.join();
    // Computed only after the join. Done earlier, it would make this thread the library's first
    // caller, and there would be no first use left to race for.
    Scratch scratch;
    Answer expected;
    for (const Call& call : calls)
        expected.Add(RunCall(call, scratch));
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(answers[t], expected.Hash()) << "thread " << t;
}

TEST(ManyThreads, EveryAnswerMatchesTheSingleThreadedAnswer) {
    // Building the pool and the script already calls the library, so this test is about steady
    // use; the race for the first call belongs to the test above.
    const Pool pool = MakePool();
    const std::vector<Call> script = MakeScript(pool);

    std::vector<uint64_t> expected(script.size());
    {
        Scratch scratch;
        // The first pass records the reference and the second checks it. A difference there ends
        // the test before a thread starts, because comparing against an unstable reference would
        // prove nothing.
        for (size_t i = 0; i < script.size(); ++i)
            expected[i] = RunCall(script[i], scratch);
        // The same call twice on one thread answers the same: the reference
        // itself does not depend on what ran before.
        for (size_t i = 0; i < script.size(); ++i)
            ASSERT_EQ(RunCall(script[i], scratch), expected[i]) << "call " << i;
    }

    // Sized before the threads start and not resized later, so the reference each thread keeps to
    // its element stays valid.
    std::vector<Result> results(kThreads);
    std::atomic<int> ready(0);
    std::atomic<bool> go(false);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            Scratch scratch;
            Result& mine = results[t];
            // Each thread walks the script in its own order.
            const size_t stride = 2 * static_cast<size_t>(t) + 1;
            // The stride is odd and the script's length a power of two, so a thread visits all
            // 16384 calls before repeating one. A million calls make 61 full rounds and 576 more.
            // Thread 3 starts at 2931 and steps by 7, so the threads run different calls side by
            // side.
            size_t index = static_cast<size_t>(t) * 977 % script.size();
            ready.fetch_add(1);
            while (!go.load())
                std::this_thread::yield();
            for (int n = 0; n < kCallsPerThread; ++n) {
                // Mismatches are counted here and reported after the join, which gives at most one
                // failure per thread instead of up to a million. Only the first index is kept, to
                // name a call to start from.
                if (RunCall(script[index], scratch) != expected[index]) {
                    if (mine.mismatches++ == 0)
                        mine.firstMismatch = index;
                }
                ++mine.calls;
                index = (index + stride) % script.size();
            }
        });
    }
    // Waits until all threads have reached their loop. Otherwise the early ones could get through
    // much of their work before the last one exists, with less overlap.
    while (ready.load() < kThreads)
        std::this_thread::yield();
    go.store(true);
    for (std::thread& thread : threads)
        thread.join();

    long calls = 0;
    for (int t = 0; t < kThreads; ++t) {
        calls += results[t].calls;
        EXPECT_EQ(results[t].mismatches, 0)
            << "thread " << t << ", first at call " << results[t].firstMismatch << " (kind "
            << script[results[t].firstMismatch].kind << ")";
    }
    EXPECT_EQ(calls, static_cast<long>(kThreads) * kCallsPerThread);
    RecordProperty("threads", kThreads);
    RecordProperty("calls_per_thread", kCallsPerThread);
    printf("%d threads x %d calls, every answer as on one thread\n", kThreads, kCallsPerThread);
}

}  // namespace
