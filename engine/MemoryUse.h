#pragma once
#include <cstdint>

namespace engine {

// How much memory the process holds now: the pages it has resident (the browser: the size of its
// memory) and the bytes of the C library's heap handed out and not given back (0 under an
// allocator of its own, a sanitizer's).
struct MemoryUse {
    uint64_t residentBytes = 0;
    uint64_t heapInUseBytes = 0;

    static MemoryUse Now();
};

}  // namespace engine
