#pragma once

namespace dorplet {

/// What AddressSanitizer's allocator may hold of the memory freed last, in megabytes, which it keeps from reuse for a
/// while: 0 without it.
#ifdef __SANITIZE_ADDRESS__
constexpr double QUARANTINE_MEGABYTES = 256;
#else
constexpr double QUARANTINE_MEGABYTES = 0;
#endif

/// The memory that this process holds, in megabytes.
double residentMegabytes();

/// The most memory that this process has held at once since the last `reset`, in megabytes.
class PeakMemory {
public:
    PeakMemory() { reset(); }

    void reset();
    double megabytes() const;
    /// What the process held at the last `reset`.
    double atReset() const { return _atReset; }
    /// Above what the process held at the last `reset`.
    double growth() const { return megabytes() - _atReset; }

private:
    double _atReset = 0;
};

} // namespace dorplet
