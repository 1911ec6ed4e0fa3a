/*
 * Makes three independent preparations: device behaviour on mobile devices only, the juggler's
 * frame rate and start, and the service's host when the version label is exactly "stage".
 */
#include "controller/boot/BootEnvironment.h"

#include "app/Settings.h"
#include "framework/logging/Log.h"
#include "platform/runtime/Runtime.h"

namespace dorplet {

void BootEnvironment::execute() {
    if (_device.isMobile()) {
        _behaviour.init(_stage, _device.isAndroid());
        _behaviour.setStayAwake(true);
    }

    _nativeJuggler.init(Settings::FPS);
    _nativeJuggler.start();

    if (_descriptor.versionLabel() == "stage") {
        log.critical("************************************");
        log.critical("******* STAGING MODE ACTIVE ********");
        log.critical("************************************");
        log.critical("Setting host and api to stage env.");
        // Only the host comes from the runtime options; the api is the service's own default.
        _service.restoreHost(Runtime::current().options().stagingService, ActivityService::DEFAULT_API);
    }
}

} // namespace dorplet
