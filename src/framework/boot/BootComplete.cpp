/*
 * Either fires the completion signal or, while the surface is not ready, replaces the false flag
 * from `StartupCommand` with true, so that `GpuContextCreatedCommand` runs this step again.
 */
#include "framework/boot/BootComplete.h"

#include "framework/logging/Log.h"

namespace dorplet {

void BootComplete::execute() {
    if (_appRoot.isReady()) {
        log.info("End of boot sequence, dispatching startup complete.");
        _startupComplete.dispatch();
    } else {
        _injector.map<BootHasTriggered>().toValue(BootHasTriggered{true});
        log.warn("GPU surface is not ready yet, this is unexpected. Not completing boot until GPU surface is ready.");
    }
}

} // namespace dorplet
