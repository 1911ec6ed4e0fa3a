#pragma once

#include "platform/di/AsyncCommandQueue.h"

namespace dorplet {

/// The base of the command that sets the boot up: a subclass maps its steps, then calls this `execute`.
class StartupCommand : public ContextCommand {
public:
    StartupCommand(AsyncCommandQueue& queue, Injector& injector) : _queue(queue), _injector(injector) {}

    /// Appends `BootComplete` and runs the queue.
    void execute() override;

protected:
    template <class Command>
    AsyncCommandQueue::Step& map(bool async = false) {
        return _queue.map(classOf<Command>).async(async);
    }

private:
    AsyncCommandQueue& _queue;
    Injector& _injector;
};

} // namespace dorplet
