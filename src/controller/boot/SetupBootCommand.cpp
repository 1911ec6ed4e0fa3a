/*
 * Lists the boot steps in sequence and then hands over to the base class to run them. Three of
 * them are marked async: the assets, the service host and the check for updated activity data.
 */
#include "controller/boot/SetupBootCommand.h"

#include "controller/boot/BootAndroidBehaviour.h"
#include "controller/boot/BootAssets.h"
#include "controller/boot/BootCheckActivityDataUpdate.h"
#include "controller/boot/BootDefaultUserData.h"
#include "controller/boot/BootEnvironment.h"
#include "controller/boot/BootFonts.h"
#include "controller/boot/BootGetActivityServiceHost.h"
#include "controller/boot/BootInit.h"
#include "controller/boot/BootLocale.h"
#include "controller/boot/BootNativeOverlay.h"
#include "controller/boot/BootRestoreLocalActivityData.h"
#include "controller/boot/BootServices.h"
#include "controller/boot/BootStateMapping.h"
#include "controller/boot/BootViewMapping.h"
#include "framework/boot/BootGestures.h"
#include "framework/logging/Log.h"

namespace dorplet {

void SetupBootCommand::execute() {
    log.info("Setting up boot sequence.");

    map<BootInit>();
    map<BootDefaultUserData>();
    map<BootLocale>();
    map<BootEnvironment>();
    map<BootAssets>().async();
    map<BootFonts>();
    map<BootGestures>();
    map<BootServices>();
    // Decided while the list is made: on other devices the sequence lacks this step, rather than
    // holding one that does nothing.
    if (_device.isAndroid())
        map<BootAndroidBehaviour>();
    map<BootGetActivityServiceHost>().async();
    map<BootCheckActivityDataUpdate>().async();
    map<BootRestoreLocalActivityData>();
    map<BootViewMapping>();
    map<BootNativeOverlay>();
    map<BootStateMapping>();

    // Comes last, as the steps have to be listed before the base class is asked to run them.
    StartupCommand::execute();
}

} // namespace dorplet
