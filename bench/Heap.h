// The heap a piece of work leaves allocated.
#ifndef TIVOLEN_UNITS_BENCH_HEAP_H
#define TIVOLEN_UNITS_BENCH_HEAP_H

#include <malloc.h>

namespace bench {

/// Bytes allocated on the heap now: small chunks and mapped blocks.
inline double HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd);
}

}  // namespace bench

#endif
