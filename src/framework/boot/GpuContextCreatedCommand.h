#pragma once

#include "framework/boot/StartupSignals.h"
#include "platform/di/CommandRouters.h"
#include "platform/display/Stage.h"

namespace dorplet {

/// Runs on the first GPU context: spares a software renderer, and completes a boot that was waiting for the context.
class GpuContextCreatedCommand final : public ContextCommand {
public:
    GpuContextCreatedCommand(Stage& stage, DirectCommandRunner& commands, const BootHasTriggered& bootHasTriggered)
        : _stage(stage), _commands(commands), _bootHasTriggered(bootHasTriggered.value) {}

    void execute() override;

private:
    Stage& _stage;
    DirectCommandRunner& _commands;
    bool _bootHasTriggered;
};

} // namespace dorplet
