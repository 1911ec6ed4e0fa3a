#pragma once

#include "framework/device/IDeviceBehaviourModel.h"
#include "platform/di/AsyncCommandQueue.h"
#include "platform/di/CommandRouters.h"

namespace dorplet {

/// Runs the device commands on the device's signals, for the rest of the app's life.
class BootAndroidBehaviour final : public AsyncStepCommand {
public:
    BootAndroidBehaviour(IDeviceBehaviourModel& behaviour, DirectCommandRunner& commands)
        : _behaviour(behaviour), _commands(commands) {}

    void execute() override;

private:
    IDeviceBehaviourModel& _behaviour;
    DirectCommandRunner& _commands;
};

} // namespace dorplet
