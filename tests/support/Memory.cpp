/*
 * Measures this process in mebibytes in two ways: the pages resident in memory, as the kernel
 * reports them, and the bytes in live allocations, as the allocator counts them.
 */
#include "support/Memory.h"

#include "platform/runtime/File.h"

#ifdef __SANITIZE_ADDRESS__
#include <cstddef>
// From the sanitizer's runtime, whose header is not always installed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace dorplet {

namespace {

constexpr double MEGABYTE = 1 << 20;

} // namespace

double residentMegabytes() {
    const QString status = File("/proc/self/status").read();
    // The kernel gives kibibytes after the label: "VmRSS: 51200 kB" becomes 51200 * 1024 / 1048576
    // = 50.
    return status.section("VmRSS:", 1).section("kB", 0, 0).toDouble() * 1024 / MEGABYTE;
}

double liveMegabytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / MEGABYTE;
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps on their own are counted in hblkhd, not in uordblks, so both
    // are needed.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / MEGABYTE;
#endif
}

} // namespace dorplet
