/*
 * Halts the display, the native juggler and the tweens, which DeviceActivate starts again in the
 * same order, then stops the sounds and clears the stage's focus.
 */
#include "controller/device/DeviceDeactivate.h"

#include "framework/logging/Log.h"
#include "platform/display/Stage.h"
#include "platform/tween/TweenEngine.h"

namespace dorplet {

void DeviceDeactivate::execute() {
    log.notice("Device is deactivating...");
    _gpu.stop();
    _nativeJuggler.stop();
    TweenEngine::pauseAll();
    _snd.stopAll();
    _gpu.nativeStage().setFocus(nullptr);
}

} // namespace dorplet
