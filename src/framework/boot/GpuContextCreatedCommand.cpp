/*
 * Lowers the frame rate to 30 when the driver description contains "software" in any letter case,
 * then finishes a boot whose queue ended early.
 */
#include "framework/boot/GpuContextCreatedCommand.h"

#include "framework/boot/BootComplete.h"
#include "framework/logging/Log.h"

namespace dorplet {

void GpuContextCreatedCommand::execute() {
    log.info("GPU Context created");
    if (_stage.surface().driverDescription().contains("software", Qt::CaseInsensitive)) {
        log.critical("Software rendering detected, lowering framerate to 30fps");
        _stage.setFrameRate(30);
    }
    // False while the queue has yet to reach `BootComplete`, which then completes the boot itself.
    if (_bootHasTriggered) {
        log.warn("Boot complete before GPU context is ready, manually completing boot");
        _commands.map<BootComplete>().execute();
    }
}

} // namespace dorplet
