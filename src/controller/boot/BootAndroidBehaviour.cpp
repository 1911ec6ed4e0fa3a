/*
 * Turns three device signals into runs of their commands, passing the key code on where there is
 * one. The step detains itself and never releases, because the handlers capture this and use its
 * members for as long as they are connected.
 */
#include "controller/boot/BootAndroidBehaviour.h"

#include "controller/device/DeviceActivate.h"
#include "controller/device/DeviceDeactivate.h"
#include "controller/device/DeviceKeyDown.h"

namespace dorplet {

void BootAndroidBehaviour::execute() {
    detain();
    _behaviour.onActivate.add(this, [this] { _commands.map<DeviceActivate>().execute(); });
    _behaviour.onDeactivate.add(this, [this] { _commands.map<DeviceDeactivate>().execute(); });
    _behaviour.onDeviceKeyDown.add(this, [this](unsigned keyCode) { _commands.map<DeviceKeyDown>().execute(keyCode); });
}

} // namespace dorplet
