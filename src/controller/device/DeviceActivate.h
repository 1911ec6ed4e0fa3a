#pragma once

#include "framework/view/NativeJuggler.h"
#include "platform/di/ContextCommand.h"
#include "platform/display/GpuDisplay.h"

namespace dorplet {

/// The app has the focus again: everything but the sounds goes on where it stopped.
class DeviceActivate final : public ContextCommand {
public:
    DeviceActivate(GpuDisplay& gpu, NativeJuggler& nativeJuggler) : _gpu(gpu), _nativeJuggler(nativeJuggler) {}

    void execute() override;

private:
    GpuDisplay& _gpu;
    NativeJuggler& _nativeJuggler;
};

} // namespace dorplet
