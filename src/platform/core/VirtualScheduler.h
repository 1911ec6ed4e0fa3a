#pragma once

#include "platform/core/Scheduler.h"

namespace dorplet {

/// A clock that moves only when told to, with seeded random numbers: a run takes no real time and repeats exactly.
/// Background jobs and replies from outside are real, and take no virtual time.
class VirtualScheduler final : public Scheduler {
public:
    explicit VirtualScheduler(quint32 seed = 1);
    ~VirtualScheduler() override;

    double now() const override { return _now; }
    QDateTime wallTime() const override;

    /// Runs everything that is due in the next `milliseconds`.
    void advance(double milliseconds);
    /// Advances until `condition` holds, for at most `limit` milliseconds; tells whether it came true.
    bool advanceUntil(const std::function<bool()>& condition, double limit);
    /// Runs what is due now and waits for the jobs and replies under way.
    void settle();

    /// With false, time goes on while replies are outstanding: the way to play a slow or silent peer.
    void setWaitsForOutside(bool waits) { _waitsForOutside = waits; }
    /// Lets real events arrive, with the clock standing still, until `condition` holds; false after a real half minute.
    bool waitUntil(const std::function<bool()>& condition);

private:
    void runWhatIsReady();

    double _now = 0;
    bool _waitsForOutside = true;
};

} // namespace dorplet
