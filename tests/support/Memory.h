#pragma once

namespace dorplet {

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
