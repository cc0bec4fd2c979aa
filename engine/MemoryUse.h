#pragma once
#include <cstdint>

namespace engine {

// How much memory the process holds now: the pages it has resident (the browser: the size of its
// memory) and the bytes of the heap handed out and not given back.
struct MemoryUse {
    uint64_t residentBytes = 0;
    uint64_t heapInUseBytes = 0;

    static MemoryUse Now();
};

}  // namespace engine
