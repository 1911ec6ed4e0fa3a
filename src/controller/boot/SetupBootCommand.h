#pragma once

#include "framework/boot/StartupCommand.h"
#include "framework/device/IDevice.h"

namespace dorplet {

/// Lists the steps of the boot, and runs them.
class SetupBootCommand final : public StartupCommand {
public:
    SetupBootCommand(AsyncCommandQueue& queue, Injector& injector, IDevice& device)
        : StartupCommand(queue, injector), _device(device) {}

    void execute() override;

private:
    IDevice& _device;
};

} // namespace dorplet
