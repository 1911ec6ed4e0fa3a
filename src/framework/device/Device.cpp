/*
 * Takes a snapshot of the runtime's capabilities, then picks the source of the screen size: the
 * stage on a desktop, the reported resolution elsewhere.
 */
#include "framework/device/Device.h"

#include "framework/logging/Log.h"
#include "platform/display/Stage.h"

namespace dorplet {

void Device::init(const Stage& stage) {
    const Capabilities& reported = capabilities();
    log.info("Device manufacturer detected as: " + manufacturer());
    log.info("Device version detected as: " + reported.version);
    log.info("Device playerType detected as: " + reported.playerType);
    log.info(QString("Device language detected as: '%1' with locale ID: '%2'").arg(language(), localeId()));

    // These come before the check below, whose `is...` methods read them; while they are empty,
    // each of those returns false.
    _playerType = reported.playerType;
    _os = reported.os.toLower();
    _version = reported.version.toLower();

    if (isBrowser() || isStandalonePlayer() || (isAppRuntime() && !isMobile())) {
        log.info("Desktop runtime detected, not trusting screen resolution. Overwriting to stage compile size (Note, "
                 "it might differ from compile profile!)");
        _screenX = stage.stageWidth();
        _screenY = stage.stageHeight();
    } else {
        // Puts the longer side in X whichever way the device is held: 1080 by 1920 gives X 1920
        // and Y 1080.
        std::tie(_screenY, _screenX) = std::minmax(reported.screenResolutionX, reported.screenResolutionY);
    }
}

} // namespace dorplet
