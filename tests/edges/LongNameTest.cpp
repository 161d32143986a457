// Names of any length through every name lookup of both interfaces: a text
// longer than the longest global name is refused without an allocation and
// without reading it to its end.
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wchar.h>

#include <atomic>
#include <chrono>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tivolen/units/Units.h>
#include <tivolen/units/tivolen_units.h>

// Every allocation of the process goes through this, the library's included:
// the executable's definition takes the place of the standard one, whose
// array, nothrow and sized forms all come down to it.
namespace {
std::atomic<long> g_allocations(0);
}
// GCC takes the replacements, once inlined, for mismatched pairs.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    void* p = malloc(size == 0 ? 1 : size);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}
void operator delete(void* p) noexcept {
    free(p);
}
void operator delete(void* p, size_t) noexcept {
    operator delete(p);
}

namespace {

using namespace tivolen::platform::core::units;
typedef ksv::IDesignPropertyUnits::teGroup teGroup;
typedef ksv::IDesignPropertyUnits::teType teType;

const size_t kHundredMegabytes = 100u * 1000u * 1000u;

const UnitsGlobalNames& Names() {
    return UnitsConfig::GetInstance()->GetGlobalNames();
}

// Each lookup answers whether it found the name.
struct NarrowLookup {
    const char* what;
    bool (*found)(const char* name);
};
const NarrowLookup kNarrowLookups[] = {
    {"tvu_group_code",
     [](const char* n) {
         int c = 0;
         return tvu_group_code(n, &c) == TVU_OK;
     }},
    {"tvu_unit_code",
     [](const char* n) {
         int c = 0;
         return tvu_unit_code(n, &c) == TVU_OK;
     }},
    {"tvu_symbol_code",
     [](const char* n) {
         int c = 0;
         return tvu_symbol_code(n, &c) == TVU_OK;
     }},
};

struct WideLookup {
    const char* what;
    bool (*found)(const wchar_t* name);
};
const WideLookup kWideLookups[] = {
    {"UnitsUtilities::GetUnitGroup",
     [](const wchar_t* n) {
         teGroup g;
         return UnitsUtilities::GetUnitGroup(n, g) == eOk;
     }},
    {"UnitsUtilities::GetUnitType",
     [](const wchar_t* n) {
         teType t;
         return UnitsUtilities::GetUnitType(n, t) == eOk;
     }},
    {"UnitsUtilities::GetUnitSymbol",
     [](const wchar_t* n) {
         UnitSymbol s;
         return UnitsUtilities::GetUnitSymbol(n, s) == eOk;
     }},
    {"UnitsUtilities::GetNumericFormat",
     [](const wchar_t* n) {
         NumberFormat f;
         return UnitsUtilities::GetNumericFormat(n, f) == eOk;
     }},
    {"UnitsGlobalNames::group", [](const wchar_t* n) { return Names().group(n) != 0; }},
    {"UnitsGlobalNames::unit", [](const wchar_t* n) { return Names().unit(n) != 0; }},
    {"UnitsGlobalNames::symbol", [](const wchar_t* n) { return Names().symbol(n) != 0; }},
    {"UnitsGlobalNames::GetNumericFormat",
     [](const wchar_t* n) { return Names().GetNumericFormat(n) != eNoNumberFormat; }},
};

// A real name at the start of a long text: only the whole text counts.
std::string LongNarrow(const char* start, size_t bytes) {
    std::string text(start);
    text.resize(bytes, 'a');
    return text;
}
std::wstring LongWide(const wchar_t* start, size_t bytes) {
    std::wstring text(start);
    text.resize(bytes / sizeof(wchar_t), L'a');
    return text;
}

TEST(LongName, HundredMegabytesRefusedWithoutAllocating) {
    const std::string narrow = LongNarrow("Foot", kHundredMegabytes);
    for (const NarrowLookup& lookup : kNarrowLookups) {
        const long before = g_allocations.load();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(lookup.found(narrow.c_str())) << lookup.what;
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(g_allocations.load(), before) << lookup.what << " allocated";
        // Reported, not asserted: the benchmark is where speed is judged.
        printf("%s refused 100 MB in %lld ns\n", lookup.what,
               static_cast<long long>(std::chrono::nanoseconds(took).count()));
    }
    const std::wstring wide = LongWide(L"Foot", kHundredMegabytes);
    for (const WideLookup& lookup : kWideLookups) {
        const long before = g_allocations.load();
        EXPECT_FALSE(lookup.found(wide.c_str())) << lookup.what;
        EXPECT_EQ(g_allocations.load(), before) << lookup.what << " allocated";
    }
}

// Text that runs into an unreadable page without a terminator: a lookup that
// read past the longest name's length would fault here.
class UnterminatedText : public ::testing::Test {
protected:
    void SetUp() override {
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        m_size = 4 * page;
        void* map = mmap(nullptr, m_size + page, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(map, MAP_FAILED);
        m_map = static_cast<char*>(map);
        ASSERT_EQ(mprotect(m_map + m_size, page, PROT_NONE), 0);
        m_page = page;
    }
    void TearDown() override {
        if (m_map != nullptr)
            munmap(m_map, m_size + m_page);
    }
    // `bytes` of text ending at the unreadable page.
    template <class Char>
    const Char* Fill(Char c, size_t bytes) {
        Char* text = reinterpret_cast<Char*>(m_map + m_size - bytes);
        for (size_t i = 0; i < bytes / sizeof(Char); ++i)
            text[i] = c;
        return text;
    }

    char* m_map = nullptr;
    size_t m_size = 0;
    size_t m_page = 0;
};

TEST_F(UnterminatedText, IsNotReadToItsEnd) {
    const char* narrow = Fill('m', m_size);
    for (const NarrowLookup& lookup : kNarrowLookups)
        EXPECT_FALSE(lookup.found(narrow)) << lookup.what;
    const wchar_t* wide = Fill(L'm', m_size);
    for (const WideLookup& lookup : kWideLookups)
        EXPECT_FALSE(lookup.found(wide)) << lookup.what;
}

// The bound is not too tight: the longest name that codes reach is still
// found through both interfaces, and one character more is refused.
TEST(LongName, LongestNameStillFound) {
    std::string longest;
    int longestCode = 0;
    std::vector<int> codes(tvu_groups(nullptr, 0));
    tvu_groups(codes.data(), codes.size());
    for (int group : std::vector<int>(codes)) {
        std::vector<int> units(tvu_units(group, nullptr, 0));
        tvu_units(group, units.data(), units.size());
        for (int unit : units) {
            codes.push_back(unit);
            std::vector<int> symbols(tvu_symbols(unit, nullptr, 0));
            tvu_symbols(unit, symbols.data(), symbols.size());
            codes.insert(codes.end(), symbols.begin(), symbols.end());
        }
    }
    for (int code : codes) {
        char name[256];
        size_t needed = 0;
        ASSERT_EQ(tvu_name(code, name, sizeof name, &needed), TVU_OK) << code;
        if (needed - 1 > longest.size()) {
            longest = name;
            longestCode = code;
        }
    }
    ASSERT_GT(longest.size(), 20u);
    int found = 0;
    const int lookup = tvu_is_symbol(longestCode)  ? tvu_symbol_code(longest.c_str(), &found)
                       : tvu_is_group(longestCode) ? tvu_group_code(longest.c_str(), &found)
                                                   : tvu_unit_code(longest.c_str(), &found);
    EXPECT_EQ(lookup, TVU_OK) << longest;
    EXPECT_EQ(found, longestCode) << longest;
    const std::wstring wide(longest.begin(), longest.end());
    EXPECT_EQ(tvu_is_symbol(longestCode)  ? static_cast<int>(Names().symbol(wide.c_str()))
              : tvu_is_group(longestCode) ? static_cast<int>(Names().group(wide.c_str()))
                                          : static_cast<int>(Names().unit(wide.c_str())),
              longestCode)
        << longest;

    const std::string longer = longest + " ";
    for (const NarrowLookup& narrow : kNarrowLookups)
        EXPECT_FALSE(narrow.found(longer.c_str())) << narrow.what;
    const std::wstring wideLonger = wide + L" ";
    for (const WideLookup& wideLookup : kWideLookups)
        EXPECT_FALSE(wideLookup.found(wideLonger.c_str())) << wideLookup.what;
}

}  // namespace
