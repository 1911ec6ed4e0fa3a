#pragma once

#include "platform/core/TypedSignal.h"
#include "platform/di/ContextCommand.h"
#include "platform/di/Injector.h"

#include <deque>

namespace dorplet {

/// A step that may hold the queue while it waits for callbacks.
class AsyncStepCommand : public ContextCommand {
protected:
    /// Keeps the step alive for as long as its queue, also after its release. It does not hold the queue.
    void detain() { _isDetained = true; }
    /// Lets the queue go on; only the first call counts.
    void release();

private:
    friend class AsyncCommandQueue;

    bool _isDetained = false;
    Callback _onRelease;
};

/// Runs commands strictly one after another, in the order they were mapped.
class AsyncCommandQueue final : public Trackable {
public:
    class Step {
    public:
        explicit Step(Class<ContextCommand> commandClass) : _commandClass(std::move(commandClass)) {}

        /// An awaited step, which must be an `AsyncStepCommand`, holds the queue until it releases it.
        Step& async(bool awaited = true);

    private:
        friend class AsyncCommandQueue;

        Class<ContextCommand> _commandClass;
        bool _isAwaited = false;
    };

    explicit AsyncCommandQueue(Injector& injector) : _injector(injector) {}

    Step& map(Class<ContextCommand> commandClass) { return _steps.emplace_back(std::move(commandClass)); }
    /// Runs steps until one holds the queue or none is left.
    void execute();

    /// Carries the text of an `Error` that a step threw. The queue goes on regardless.
    TypedSignal<QString> stepFailed;

private:
    void run(const Step& step);
    void resume();

    Injector& _injector;
    std::deque<Step> _steps;
    std::vector<std::shared_ptr<ContextCommand>> _keptAlive;
    bool _isRunning = false;
    bool _isHeld = false;
};

} // namespace dorplet
