/*
 * Restarts the display, the native juggler and the tweens, then sees to the one-time set-up of
 * FlickbackConnect and to a time stamp that moves at most every 2.5 seconds.
 */
#include "controller/device/DeviceActivate.h"

#include "app/Settings.h"
#include "framework/device/FlickbackConnect.h"
#include "framework/logging/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/tween/TweenEngine.h"

namespace dorplet {

namespace {
constexpr double FLICK_INTERVAL_MS = 2500;
}

void DeviceActivate::execute() {
    log.notice("Device is activating...");
    _gpu.start();
    _nativeJuggler.start();
    TweenEngine::resumeAll();

    if (!std::exchange(Settings::FLICK_INIT, true))
        FlickbackConnect::init();
    // With a stamp of 5000, an activation at 7499 leaves it alone and one at 7500 moves it.
    if (const double now = Scheduler::current().now(); now - Settings::FLICK_TIME >= FLICK_INTERVAL_MS) {
        Settings::FLICK_TIME = now;
        log.critical("Not calling screen flick as seems it's not needed");
    }
}

} // namespace dorplet
