/*
 * Runs timed tasks, frames and the reports of background jobs for whichever subclass supplies the
 * time. Tasks sit in a map ordered by due time and then by a running count, and a frame is one of
 * these tasks. The subclass calls runDueTasks and reportFinishedJobs; only the jobs themselves run
 * on the thread pool.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/FramePacer.h"

#include <QThreadPool>
#include <algorithm>
#include <limits>

namespace dorplet {

namespace {
Scheduler* currentScheduler = nullptr;
}

Scheduler& Scheduler::current() {
    Q_ASSERT_X(currentScheduler, "Scheduler::current", "make a scheduler before anything that reads the clock");
    return *currentScheduler;
}

Scheduler::Scheduler(quint32 seed) : _random(seed), _workers(std::make_unique<QThreadPool>()) {
    Q_ASSERT_X(!currentScheduler, "Scheduler", "there is only one clock");
    currentScheduler = this;
}

Scheduler::~Scheduler() {
    currentScheduler = nullptr;
}

Scheduler::TaskId Scheduler::schedule(double due, Callback task) {
    // The count breaks ties, so tasks due at the same time run in the order they were scheduled.
    const auto added = _tasks.emplace(TaskId(due, _scheduledCount++), std::move(task)).first;
    if (added == _tasks.begin())
        rearm();
    return added->first;
}

void Scheduler::startJob(Callback job, Callback done) {
    const auto finished = std::make_shared<std::atomic<bool>>(false);
    _jobs.push_back({std::move(done), finished});
    _workers->start([this, finished, job = std::move(job)] {
        job();
        *finished = true;
        // Comes after the flag is set, since the report passes over a job whose flag is still
        // false.
        jobFinished();
    });
}

void Scheduler::startFrames() {
    scheduleFrame(now() + 1000 / _frameRate);
}

void Scheduler::scheduleFrame(double due) {
    _nextFrame = schedule(due, [this, due] { runFrame(due); });
}

void Scheduler::keepFramesWhile(const Trackable& owner, std::function<bool()> moving) {
    stopKeepingFrames(owner);
    _frameKeepers.push_back({&owner, owner.watch(), std::move(moving)});
    requestFrame();
}

void Scheduler::stopKeepingFrames(const Trackable& owner) {
    std::erase_if(_frameKeepers, [&](const FrameKeeper& keeper) { return keeper.owner == &owner; });
}

// The pace holds even for early requests: at 50 frames a second, with the last frame at 100, a
// request at 105 gives 120, and one at 300 gives 300.
void Scheduler::requestFrame() {
    // One under way asks afterwards whether another is wanted.
    if (_restsWhenStill && !_nextFrame && !_inFrame)
        scheduleFrame(std::max(now(), _lastFrame + 1000 / _frameRate));
}

bool Scheduler::wantsFrames() {
    // Expired keepers go first, because their `moving` may read an owner that no longer exists.
    std::erase_if(_frameKeepers, [](const FrameKeeper& keeper) { return keeper.life.expired(); });
    const auto tellsWhenItMoves = [this](const Trackable* owner) {
        return std::ranges::any_of(_frameKeepers, [owner](const FrameKeeper& keeper) { return keeper.owner == owner; });
    };
    return enterFrame.hasListenerBut(tellsWhenItMoves) ||
           std::ranges::any_of(_frameKeepers, [](const FrameKeeper& keeper) { return keeper.moving(); });
}

void Scheduler::shutDown() {
    // Workers call the virtual jobFinished, so they must be done while the subclass still exists.
    waitForJobs();
    // Taken out first: what these hold may cancel tasks as it goes.
    std::exchange(_jobs, {}).clear();
    std::exchange(_attached, {}).clear();
    std::exchange(_tasks, {}).clear();
}

double Scheduler::nextDue() const {
    return _tasks.empty() ? std::numeric_limits<double>::infinity() : _tasks.begin()->first.first;
}

void Scheduler::runDueTasks() {
    // Tasks scheduled from here on wait for the next round, so that input is never starved.
    const TaskId limit(now(), _scheduledCount);
    // With the time at 50 and the count at 7, the task (50, 6) runs now, while one added for 50
    // during this round becomes (50, 7) and waits.
    while (!_tasks.empty() && _tasks.begin()->first < limit) {
        // Taken out before it runs, so the task may schedule or cancel others, or even cancel
        // itself, without harm to the map.
        auto task = _tasks.extract(_tasks.begin());
        if (task.key() != _nextFrame)
            requestFrame();
        task.mapped()();
    }
}

void Scheduler::reportFinishedJobs() {
    // Only the front is looked at: a second job that finishes first waits until the first has
    // reported.
    while (hasJobs() && *_jobs.front().finished) {
        const Callback done = std::move(_jobs.front().done);
        _jobs.pop_front();
        requestFrame();
        done();
    }
}

void Scheduler::waitForJobs() {
    _workers->waitForDone();
}

void Scheduler::runFrame(double due) {
    _nextFrame.reset();
    const double time = now();
    const double interval = 1000 / _frameRate;
    // Counted from the due time to keep the beat. With an interval of 20 and a frame due at 100,
    // running at 103 gives 120, but running at 130 gives 150, so missed frames are dropped.
    const double next = due + interval > time ? due + interval : time + interval;
    if (!_restsWhenStill)
        scheduleFrame(next);
    FramePacer& pacer = attached<FramePacer>();
    // A skipped frame leaves _lastFrame alone, so the next one that runs carries the whole time
    // since the last that ran. A resting clock has planned nothing yet and must do so here, or
    // frames would stop.
    if (pacer.skipsFrame(time)) {
        if (!_nextFrame)
            scheduleFrame(next);
        return;
    }
    // After a rest, what begins to move begins where it stands.
    const double last = std::exchange(_lastFrame, time);
    // After a rest the step is one interval, not the length of the rest.
    const double seconds = (std::exchange(_hasRested, false) ? interval : time - last) / 1000;
    _inFrame = true;
    enterFrame.dispatch(seconds);
    exitFrame.dispatch();
    _inFrame = false;
    pacer.frameRan(time, now());
    if (!_nextFrame) {
        if (wantsFrames())
            scheduleFrame(next);
        else
            _hasRested = true;
    }
}

} // namespace dorplet
