/*
 * Queues `BootComplete` behind the subclass's steps and maps the flag as false before running,
 * since `BootComplete` may turn it true.
 */
#include "framework/boot/StartupCommand.h"

#include "framework/boot/BootComplete.h"
#include "framework/logging/Log.h"

namespace dorplet {

void StartupCommand::execute() {
    map<BootComplete>();
    _injector.map<BootHasTriggered>().toValue(BootHasTriggered{false});
    _queue.stepFailed.add(&_queue, [](const QString& message) { log.error("A boot step failed: " + message); });
    log.info("Start boot sequence");
    _queue.execute();
}

} // namespace dorplet
