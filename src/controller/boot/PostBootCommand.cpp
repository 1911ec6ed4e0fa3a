/*
 * Sends the boot timing first, then starts the navigator at "/" and requests the splash state, and
 * hands over to the base class last.
 */
#include "controller/boot/PostBootCommand.h"

#include "model/ids/SecId.h"
#include "model/ids/TrackId.h"
#include "platform/core/Scheduler.h"

namespace dorplet {

void PostBootCommand::execute() {
    _tracker.timing(TrackId::LOADING, TrackId::BOOT, static_cast<int>(Scheduler::current().now()));

    log.info("Manually starting application view system by calling navigator.start");
    _navigator.start("/");
    _navigator.request(SecId::SPLASH);

    StartupCompleteCommand::execute();
}

} // namespace dorplet
