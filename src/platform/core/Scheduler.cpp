#include "platform/core/Scheduler.h"

#include "platform/core/FramePacer.h"

#include <QThreadPool>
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
        jobFinished();
    });
}

void Scheduler::startFrames() {
    const double due = now() + 1000 / _frameRate;
    schedule(due, [this, due] { runFrame(due); });
}

void Scheduler::shutDown() {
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
    while (!_tasks.empty() && _tasks.begin()->first < limit)
        _tasks.extract(_tasks.begin()).mapped()();
}

void Scheduler::reportFinishedJobs() {
    while (hasJobs() && *_jobs.front().finished) {
        const Callback done = std::move(_jobs.front().done);
        _jobs.pop_front();
        done();
    }
}

void Scheduler::waitForJobs() {
    _workers->waitForDone();
}

void Scheduler::runFrame(double due) {
    const double time = now();
    const double interval = 1000 / _frameRate;
    const double next = due + interval > time ? due + interval : time + interval;
    schedule(next, [this, next] { runFrame(next); });
    FramePacer& pacer = attached<FramePacer>();
    if (pacer.skipsFrame(time))
        return;
    enterFrame.dispatch((time - std::exchange(_lastFrame, time)) / 1000);
    exitFrame.dispatch();
    pacer.frameRan(time, now());
}

} // namespace dorplet
