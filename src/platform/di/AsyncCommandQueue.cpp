/*
 * Takes steps from the front, makes each through the injector and executes it, until one holds the
 * queue. Release by an awaited step leads to resume, which lifts the hold and starts the loop
 * again.
 */
#include "platform/di/AsyncCommandQueue.h"

namespace dorplet {

void AsyncStepCommand::release() {
    if (const Callback onRelease = std::exchange(_onRelease, nullptr))
        onRelease();
}

AsyncCommandQueue::Step& AsyncCommandQueue::Step::async(bool awaited) {
    _isAwaited = awaited;
    return *this;
}

void AsyncCommandQueue::execute() {
    // A step may release while it is still executing. The nested call then returns here, and the
    // outer loop takes the next step.
    if (std::exchange(_isRunning, true))
        return;
    while (!_isHeld && !_steps.empty()) {
        const Step step = std::move(_steps.front());
        _steps.pop_front();
        run(step);
    }
    _isRunning = false;
}

void AsyncCommandQueue::run(const Step& step) {
    const std::shared_ptr<ContextCommand> command = step._commandClass(_injector);
    auto* asyncCommand = dynamic_cast<AsyncStepCommand*>(command.get());
    Q_ASSERT(asyncCommand || !step._isAwaited);
    if (asyncCommand && step._isAwaited) {
        // Set before the step executes, or an immediate release would be overwritten and the queue
        // would stay held.
        _isHeld = true;
        asyncCommand->_onRelease = guarded(this, &AsyncCommandQueue::resume);
    }

    try {
        command->execute();
    } catch (const Error& error) {
        stepFailed.dispatch(error.message());
        if (asyncCommand)
            asyncCommand->release();
    }

    // A step that still waits for callbacks must outlive this method, which otherwise holds it
    // only for the call.
    if (_isHeld || (asyncCommand && asyncCommand->_isDetained))
        _keptAlive.push_back(command);
}

void AsyncCommandQueue::resume() {
    _isHeld = false;
    execute();
}

} // namespace dorplet
