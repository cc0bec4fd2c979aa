/*
 * Takes a snapshot of the process's memory, from Emscripten's heap figures in the browser and from
 * /proc plus the C library's allocator statistics elsewhere.
 */
#include "engine/MemoryUse.h"

#include <malloc.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/heap.h>
#else
#include <unistd.h>

#include <fstream>
#endif

namespace engine {

MemoryUse MemoryUse::Now() {
    MemoryUse use;
#ifdef __EMSCRIPTEN__
    use.residentBytes = emscripten_get_heap_size();
    const struct mallinfo info = mallinfo();
    use.heapInUseBytes = static_cast<uint64_t>(info.uordblks) + static_cast<uint64_t>(info.hblkhd);
#else
    // /proc/self/statm: the program's size, then its resident pages.
    uint64_t size = 0, resident = 0;
    // If the file can't be opened or parsed, residentBytes stays 0.
    if (std::ifstream statm("/proc/self/statm"); statm >> size >> resident)
        use.residentBytes = resident * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
    const struct mallinfo2 info = mallinfo2();
    // hblkhd adds the blocks served by mmap, which uordblks leaves out.
    use.heapInUseBytes = info.uordblks + info.hblkhd;
#endif
    return use;
}

}  // namespace engine
