#pragma once

#include "framework/boot/IAppRoot.h"
#include "framework/boot/StartupSignals.h"
#include "platform/di/ContextCommand.h"
#include "platform/di/Injector.h"

namespace dorplet {

/// The last boot step. Completes the boot, or without a GPU context leaves that to `GpuContextCreatedCommand`.
class BootComplete final : public ContextCommand {
public:
    BootComplete(IAppRoot& appRoot, StartupCompleteSignal& startupComplete, Injector& injector)
        : _appRoot(appRoot), _startupComplete(startupComplete), _injector(injector) {}

    void execute() override;

private:
    IAppRoot& _appRoot;
    StartupCompleteSignal& _startupComplete;
    Injector& _injector;
};

} // namespace dorplet
