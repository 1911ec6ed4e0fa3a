#pragma once

#include "platform/di/ContextCommand.h"
#include "platform/di/Injector.h"
#include "platform/display/GpuDisplay.h"

namespace dorplet {

/// Lays the `NativeOverlay` over the GPU display and makes it injectable.
class BootNativeOverlay final : public ContextCommand {
public:
    BootNativeOverlay(GpuDisplay& gpu, Injector& injector) : _gpu(gpu), _injector(injector) {}

    void execute() override;

private:
    GpuDisplay& _gpu;
    Injector& _injector;
};

} // namespace dorplet
