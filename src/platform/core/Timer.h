#pragma once

#include "platform/core/Scheduler.h"

namespace dorplet {

/// A one-shot or repeating call on the one clock. Starting it again replaces the pending call; it stops when destroyed,
/// so a timer that is a member may capture `this`.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void once(double milliseconds, Callback call);
    /// Fractions of a millisecond count, and do not add up to a drift.
    void repeat(double milliseconds, Callback call);
    void stop();
    bool isRunning() const { return _task && !_clock.expired(); }

private:
    void arm(double due, double interval, Callback call);

    std::optional<Scheduler::TaskId> _task;
    Trackable::Watch _clock;
};

/// Any number of one-shot calls that can be cancelled together, and are when the group is destroyed.
class TimerGroup {
public:
    void after(double milliseconds, Callback call) { callAfter(milliseconds, _pending.get(), std::move(call)); }
    void cancelAll() { _pending = std::make_unique<Trackable>(); }

private:
    std::unique_ptr<Trackable> _pending = std::make_unique<Trackable>();
};

} // namespace dorplet
