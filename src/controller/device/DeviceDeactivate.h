#pragma once

#include "framework/assets/SoundAssets.h"
#include "framework/view/NativeJuggler.h"
#include "platform/di/ContextCommand.h"
#include "platform/display/GpuDisplay.h"

namespace dorplet {

/// The app has lost the focus: everything that moves or sounds stops.
class DeviceDeactivate final : public ContextCommand {
public:
    DeviceDeactivate(GpuDisplay& gpu, NativeJuggler& nativeJuggler, SoundAssets& snd)
        : _gpu(gpu), _nativeJuggler(nativeJuggler), _snd(snd) {}

    void execute() override;

private:
    GpuDisplay& _gpu;
    NativeJuggler& _nativeJuggler;
    SoundAssets& _snd;
};

} // namespace dorplet
