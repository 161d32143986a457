// Loads and unloads the shared library a thousand times, converting once per
// load and asking once for a converter, which builds the registry's. Each
// unload must really take the library out of the process and free everything
// its load and its calls built.
//
// Three witnesses, depending on the build:
// - with TIVOLEN_TEST_COUNT_ALLOCATIONS this program replaces operator new
//   and delete, which the library's allocations resolve to, and counts the
//   live blocks and bytes: after each unload they are back where they were
//   before its load;
// - an AddressSanitizer build asks LeakSanitizer after the last cycle, when
//   anything the library still held would be unreachable, and again at exit;
// - the build without counting runs under valgrind, whose own allocator must
//   not meet ours (TIVOLEN_UNITS_LOAD_CYCLES shortens that run, since
//   valgrind translates the library's code anew on every load).
//
// This program is not linked with the library; it reaches it only through
// dlopen (LoadLibrary on Windows), so nothing else holds it loaded.
//
// On Windows the DLL carries its own operator new, which no program can
// replace; its blocks come from the C runtime's heap, though, so there the
// witness walks every heap of the process and counts the blocks in use.
#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <malloc.h>
#endif
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <new>

#include <gtest/gtest.h>
#include <tivolen/units/tivolen_units.h>

#include "CatalogueFacts.h"

#ifndef TIVOLEN_UNITS_LIBRARY
#error "TIVOLEN_UNITS_LIBRARY must name the shared library to load"
#endif

#if defined(__SANITIZE_ADDRESS__)
#define TIVOLEN_TEST_LSAN 1
#include <sanitizer/lsan_interface.h>
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(_WIN32)
#undef TIVOLEN_TEST_COUNT_ALLOCATIONS
#endif
#if defined(_WIN32)
#define TIVOLEN_TEST_HEAP_WALK 1
#endif

namespace {

std::atomic<long long> g_liveBlocks(0);
std::atomic<long long> g_liveBytes(0);

struct Live {
    long long blocks;
    long long bytes;
};

#ifdef TIVOLEN_TEST_HEAP_WALK
Live Now() {
    Live live = {0, 0};
    HANDLE heaps[256];
    const DWORD count = GetProcessHeaps(256, heaps);
    for (DWORD i = 0; i < count && i < 256; ++i) {
        HeapLock(heaps[i]);
        PROCESS_HEAP_ENTRY entry;
        entry.lpData = nullptr;
        while (HeapWalk(heaps[i], &entry)) {
            if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0) {
                ++live.blocks;
                live.bytes += static_cast<long long>(entry.cbData);
            }
        }
        HeapUnlock(heaps[i]);
    }
    return live;
}
#else
Live Now() {
    return Live{g_liveBlocks.load(), g_liveBytes.load()};
}
#endif

}  // namespace

#ifdef TIVOLEN_TEST_COUNT_ALLOCATIONS
// Counting replacements. The standard library's array, nothrow and sized
// forms all come down to these two.
void* operator new(size_t size) {
    void* p = malloc(size == 0 ? 1 : size);
    if (p == nullptr)
        throw std::bad_alloc();
    g_liveBlocks.fetch_add(1);
    g_liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)));
    return p;
}

void operator delete(void* p) noexcept {
    if (p == nullptr)
        return;
    g_liveBlocks.fetch_sub(1);
    g_liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
    free(p);
}

void operator delete(void* p, size_t) noexcept {
    operator delete(p);
}
#endif

namespace {

// Loading, looking up and unloading, and whether the library is still there.
#if defined(_WIN32)
typedef HMODULE Library;
Library Load() {
    return LoadLibraryA(TIVOLEN_UNITS_LIBRARY);
}
void* Find(Library library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(library, name));
}
bool Unload(Library library) {
    return FreeLibrary(library) != 0;
}
bool StillLoaded() {
    return GetModuleHandleA(TIVOLEN_UNITS_LIBRARY) != nullptr;
}
unsigned long LastError() {
    return GetLastError();
}
#else
typedef void* Library;
Library Load() {
    return dlopen(TIVOLEN_UNITS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
}
void* Find(Library library, const char* name) {
    return dlsym(library, name);
}
bool Unload(Library library) {
    return dlclose(library) == 0;
}
// A library marked not-to-delete (by a unique global symbol, say) would
// still be found here.
bool StillLoaded() {
    void* still = dlopen(TIVOLEN_UNITS_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    if (still != nullptr)
        dlclose(still);
    return still != nullptr;
}
const char* LastError() {
    const char* error = dlerror();
    return error != nullptr ? error : "";
}
#endif

int Cycles() {
    const char* text = getenv("TIVOLEN_UNITS_LOAD_CYCLES");
    const int n = text != nullptr ? atoi(text) : 0;
    return n > 0 ? n : 1000;
}

typedef int (*Dimension)(int, int*);

// Asks for a unit's dimension, which the registry's converters answer: the
// first such call builds them.
int FootDimension(Library handle, int (&exponents)[7]) {
    const auto dimension = reinterpret_cast<Dimension>(Find(handle, "tvu_dimension"));
    return dimension != nullptr ? dimension(0x2017, exponents) : TVU_FAILED;
}

// One load, one conversion, a name, an enumeration and a dimension, one unload.
void Cycle(int n) {
    const Library handle = Load();
    ASSERT_NE(handle, nullptr) << "cycle " << n << ": " << LastError();
    const auto convert = reinterpret_cast<decltype(&tvu_convert)>(Find(handle, "tvu_convert"));
    const auto name = reinterpret_cast<decltype(&tvu_name)>(Find(handle, "tvu_name"));
    const auto units = reinterpret_cast<decltype(&tvu_units)>(Find(handle, "tvu_units"));
    ASSERT_TRUE(convert != nullptr && name != nullptr && units != nullptr);
    int exponents[7] = {0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(FootDimension(handle, exponents), TVU_OK) << "cycle " << n;
    EXPECT_EQ(exponents[0], 1) << "cycle " << n;

    double meters = 0.0;
    EXPECT_EQ(convert(12.0, 0x2017, 0x2001, &meters), TVU_OK);
    EXPECT_EQ(meters, 3.6576000000000004) << "cycle " << n;
    char text[16];
    EXPECT_EQ(name(0x202017, text, sizeof text, nullptr), TVU_OK);
    EXPECT_STREQ(text, "ft");
    EXPECT_EQ(units(0x2000, nullptr, 0), static_cast<size_t>(TVU_FACTS_LENGTH_UNITS));

    ASSERT_TRUE(Unload(handle)) << LastError();
    // Gone, not merely released.
    ASSERT_FALSE(StillLoaded()) << "cycle " << n << ": the library stayed loaded after the unload";
}

TEST(LoadUnload, EveryUnloadFreesWhatItsLoadBuilt) {
    const int cycles = Cycles();
    long long retained = 0;
    for (int n = 0; n < cycles; ++n) {
        const Live before = Now();
        Cycle(n);
        if (HasFatalFailure())
            return;
        const Live after = Now();
        // Only the counting build and the heap walk see the library's
        // allocations. The first load on Windows leaves the loader's own
        // bookkeeping behind, once.
#ifdef TIVOLEN_TEST_HEAP_WALK
        if (n == 0)
            continue;
#endif
        if (after.bytes != before.bytes && retained == 0) {
            retained = after.bytes - before.bytes;
            ADD_FAILURE() << "cycle " << n << ": " << after.blocks - before.blocks << " blocks, "
                          << retained << " bytes left behind by the unload";
        }
    }
#ifdef TIVOLEN_TEST_LSAN
    const int leaks = __lsan_do_recoverable_leak_check();
    EXPECT_EQ(leaks, 0) << "LeakSanitizer found leaks";
    if (leaks == 0)
        printf("%d load/unload cycles, LeakSanitizer: 0 bytes lost\n", cycles);
#elif defined(TIVOLEN_TEST_COUNT_ALLOCATIONS) || defined(TIVOLEN_TEST_HEAP_WALK)
    printf("%d load/unload cycles, %lld bytes left behind\n", cycles, retained);
#else
    printf("%d load/unload cycles\n", cycles);
#endif
}

#if defined(TIVOLEN_TEST_COUNT_ALLOCATIONS) || defined(TIVOLEN_TEST_HEAP_WALK)
// The counting allocator (or the heap walk) does see the library's
// allocations, so that a leak could not pass unnoticed.
TEST(LoadUnload, TheLibraryAllocatesThroughTheCountedOperatorNew) {
    const Library handle = Load();
    ASSERT_NE(handle, nullptr) << LastError();
    int exponents[7];
    ASSERT_EQ(FootDimension(handle, exponents), TVU_OK);
    const Live built = Now();
    ASSERT_TRUE(Unload(handle));
    const Live unloaded = Now();
    // The registry's converters, at least a pointer's worth for every unit type.
    EXPECT_GE(built.blocks - unloaded.blocks, 1);
    EXPECT_GE(built.bytes - unloaded.bytes,
              static_cast<long long>(TVU_FACTS_UNITS * sizeof(void*)));
}
#endif

}  // namespace
