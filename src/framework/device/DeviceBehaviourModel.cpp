/*
 * Turns activation, exit and key events into the model's signals. The generic variant listens to
 * the stage, the runtime one to the application in its place, and the latter also applies the idle
 * mode and the exit switch.
 */
#include "framework/device/DeviceBehaviourModel.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

namespace dorplet {

void generic::DeviceBehaviourModel::init(Stage& stage, bool) {
    stage.activate.add(this, &DeviceBehaviourModel::activated_handler);
    stage.deactivate.add(this, &DeviceBehaviourModel::deactivated_handler);
}

// Does not call the base `init`, which would report each activation from the stage as well.
void runtime::DeviceBehaviourModel::init(Stage&, bool handleHardKeys) {
    Runtime& application = Runtime::current();
    application.activate.add(this, &DeviceBehaviourModel::activated_handler);
    application.deactivate.add(this, &DeviceBehaviourModel::deactivated_handler);
    application.exiting.add(this, &DeviceBehaviourModel::exiting_handler);
    if (handleHardKeys)
        application.keyDown.add(this, &DeviceBehaviourModel::hardKeyDown_handler);
}

void runtime::DeviceBehaviourModel::setStayAwake(bool stayAwake) {
    generic::DeviceBehaviourModel::setStayAwake(stayAwake);
    Runtime::current().setIdleMode(stayAwake ? IdleMode::KeepAwake : IdleMode::Normal);
}

void runtime::DeviceBehaviourModel::activated_handler() {
    onActivate.dispatch();
    // Applies the idle mode again with the stored value, after the listeners, who may have changed
    // it.
    setStayAwake(stayAwake());
}

void runtime::DeviceBehaviourModel::deactivated_handler() {
    onDeactivate.dispatch();
    // Checked after the dispatch, so listeners get to save their state before the app exits.
    if (exitOnDeactivate())
        Runtime::current().exit();
}

void runtime::DeviceBehaviourModel::hardKeyDown_handler(const KeyEvent& event) {
    const unsigned key = event.keyCode();
    if (key == KeyCode::BACK || key == KeyCode::MENU || key == KeyCode::SEARCH) {
        onDeviceKeyDown.dispatch(key);
        // Suppresses the platform's own response to these three keys, even when nobody listens to
        // the signal; other keys pass untouched.
        event.preventDefault();
    }
}

} // namespace dorplet
