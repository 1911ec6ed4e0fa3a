/*
 * Holds at most one pending task on the current scheduler. A repeating timer is a chain of single
 * tasks, each of which arms the next before it makes its call.
 */
#include "platform/core/Timer.h"

namespace dorplet {

void Timer::once(double milliseconds, Callback call) {
    arm(Scheduler::current().now() + milliseconds, 0, std::move(call));
}

void Timer::repeat(double milliseconds, Callback call) {
    Q_ASSERT(milliseconds > 0);
    arm(Scheduler::current().now() + milliseconds, milliseconds, std::move(call));
}

void Timer::stop() {
    // An id belongs to the clock it came from; if that clock is gone, the id is only forgotten.
    if (isRunning())
        Scheduler::current().cancel(*_task);
    _task.reset();
}

void Timer::arm(double due, double interval, Callback call) {
    stop();
    Scheduler& scheduler = Scheduler::current();
    _clock = scheduler.watch();
    _task = scheduler.schedule(due, [this, due, interval, call = std::move(call)] {
        _task.reset();
        if (interval > 0) {
            // Ticks missed during a stall are dropped, not made up for in a burst.
            const double now = Scheduler::current().now();
            arm(due + interval > now ? due + interval : now + interval, interval, call);
        }
        // Comes last, so the call may stop, restart or destroy the timer: nothing here touches the
        // timer afterwards.
        call();
    });
}

} // namespace dorplet
