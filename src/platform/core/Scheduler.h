#pragma once

#include "platform/core/TypedSignal.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <atomic>
#include <deque>
#include <map>
#include <optional>
#include <typeindex>
#include <vector>

class QThreadPool;

namespace dorplet {

/// The one clock. Timers, frames, tweens and sound positions all read it, and every callback it makes arrives on the
/// app's thread. A scheduler is the current one from its construction to its destruction.
class Scheduler : public Trackable {
public:
    /// When a task is due, then its place among the tasks due at that time.
    using TaskId = std::pair<double, quint64>;
    /// Held for as long as a reply from outside the process is awaited, so that virtual time can wait for it.
    using Awaiting = std::shared_ptr<const void>;

    static Scheduler& current();
    virtual ~Scheduler();

    /// Milliseconds since the scheduler was made.
    virtual double now() const = 0;
    virtual QDateTime wallTime() const = 0;
    /// Uniform in [0, 1).
    double random() { return _random.generateDouble(); }

    TaskId schedule(double due, Callback task);
    void cancel(TaskId task) { _tasks.erase(task); }

    double frameRate() const { return _frameRate; }
    void setFrameRate(double framesPerSecond) { _frameRate = framesPerSecond; }

    /// A clock that rests when still has no frames while nothing moves; a task, a finished job or `requestFrame`
    /// brings the next. Otherwise frames never stop.
    void setRestsWhenStill(bool rests) { _restsWhenStill = rests; }
    /// Keeps frames coming while `moving` holds, for as long as `owner` lives or until `stopKeepingFrames`. Each
    /// listener of `enterFrame` wants every frame, unless its owner tells here when it moves.
    void keepFramesWhile(const Trackable& owner, std::function<bool()> moving);
    void stopKeepingFrames(const Trackable& owner);
    /// For a change that may show, made outside of frames and tasks: the next frame comes soon.
    void requestFrame();

    /// Runs `job` on a worker and then `done` on the app's thread. Jobs report in the order they were started.
    void startJob(Callback job, Callback done);
    [[nodiscard]] Awaiting awaitOutside() { return _awaiting; }

    /// The one `T` that lives as long as this clock, made on first use: the home of state such as the running tweens.
    template <class T>
    T& attached() {
        auto& instance = _attached[typeid(T)];
        if (!instance)
            instance = std::make_shared<T>();
        return *static_cast<T*>(instance.get());
    }

    /// The time to animate; carries the seconds since the last frame.
    TypedSignal<double> enterFrame;
    /// The time to draw.
    TypedSignal<> exitFrame;

protected:
    explicit Scheduler(quint32 seed);

    /// Called when the earliest task has changed.
    virtual void rearm() {}
    /// Called on the worker's thread.
    virtual void jobFinished() {}

    void startFrames();
    /// Lets go of everything that may still call the clock; the subclass's destructor must do this first.
    void shutDown();

    double nextDue() const;
    void runDueTasks();
    void reportFinishedJobs();
    void waitForJobs();
    bool hasJobs() const { return !_jobs.empty(); }
    bool isAwaitingOutside() const { return numAwaitingOutside() > 0; }
    int numAwaitingOutside() const { return static_cast<int>(_awaiting.use_count()) - 1; }

private:
    struct Job {
        Callback done;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    struct FrameKeeper {
        const Trackable* owner;
        Trackable::Watch life;
        std::function<bool()> moving;
    };

    void runFrame(double due);
    void scheduleFrame(double due);
    bool wantsFrames();

    QRandomGenerator _random;
    std::map<TaskId, Callback> _tasks;
    quint64 _scheduledCount = 0;
    double _frameRate = 60;
    double _lastFrame = 0;
    bool _restsWhenStill = false;
    std::optional<TaskId> _nextFrame;
    bool _inFrame = false;
    bool _hasRested = false;
    std::vector<FrameKeeper> _frameKeepers;
    std::unique_ptr<QThreadPool> _workers;
    std::deque<Job> _jobs;
    Awaiting _awaiting = std::make_shared<char>();
    std::map<std::type_index, std::shared_ptr<void>> _attached;
};

/// Calls `function` after `milliseconds`, unless `owner` is gone by then. Use a `Timer` for a call that can be stopped.
template <class Owner, class Function>
void callAfter(double milliseconds, Owner* owner, Function function) {
    Scheduler& scheduler = Scheduler::current();
    scheduler.schedule(scheduler.now() + milliseconds, guarded(owner, std::move(function)));
}

/// Calls `function` as soon as the running handler has returned, unless `owner` is gone by then.
template <class Owner, class Function>
void callLater(Owner* owner, Function function) {
    callAfter(0, owner, std::move(function));
}

/// Runs `job` on a worker and hands its result to `done`, unless `owner` is gone by then. The job must not throw.
template <class Owner, class Job, class Done>
void runInBackground(Owner* owner, Job job, Done done) {
    const auto result = std::make_shared<std::invoke_result_t<Job>>();
    Scheduler::current().startJob([result, job = std::move(job)]() mutable { *result = job(); },
                                  [result, report = guarded(owner, std::move(done))]() mutable { report(*result); });
}

} // namespace dorplet
