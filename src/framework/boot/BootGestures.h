#pragma once

#include "framework/logging/Log.h"
#include "platform/di/ContextCommand.h"
#include "platform/display/GpuDisplay.h"

namespace dorplet {

/// Lets touches, and with them the tap recognizers, reach the GPU layer.
class BootGestures final : public ContextCommand {
public:
    explicit BootGestures(GpuDisplay& gpu) : _gpu(gpu) {}

    void execute() override {
        log.debug("...");
        _gpu.stage().setTouchable(true);
    }

private:
    GpuDisplay& _gpu;
};

} // namespace dorplet
