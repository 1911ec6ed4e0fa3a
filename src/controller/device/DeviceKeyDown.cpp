/*
 * Acts on the back key alone: it compares the current state with the main screen's, then either
 * exits the runtime or steps back in the history.
 */
#include "controller/device/DeviceKeyDown.h"

#include "framework/logging/Log.h"
#include "model/ids/SecId.h"
#include "platform/runtime/Runtime.h"

namespace dorplet {

void DeviceKeyDown::execute() {
    if (_keyCode != KeyCode::BACK)
        return;
    if (_navigator.currentState().equals(SecId::getState(SecId::MAIN_SCREEN))) {
        log.info("Exiting app on BACK key request.");
        Runtime::current().exit();
    } else {
        _history.back();
    }
}

} // namespace dorplet
