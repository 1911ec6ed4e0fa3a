#include "platform/runtime/Heap.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace dorplet {

// The first touch of a page can cost far more than painting on it. So bitmaps come from one heap for all threads, in
// which a freed one's pages serve the next, and that heap has huge pages where the system offers them.
void prepareHeapForBitmaps() {
#ifdef __GLIBC__
    // Address space only: a page takes memory once it is used.
    constexpr int RESERVE = 256 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * RESERVE);

    char* const start = static_cast<char*>(sbrk(0));
    void* volatile reserve = std::malloc(RESERVE);
    madvise(start, static_cast<char*>(sbrk(0)) - start, MADV_HUGEPAGE);
    std::free(reserve);
#endif
}

} // namespace dorplet
