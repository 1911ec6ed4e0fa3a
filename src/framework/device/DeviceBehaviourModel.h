#pragma once

#include "framework/device/IDeviceBehaviourModel.h"
#include "platform/runtime/KeyEvent.h"

namespace dorplet {

namespace generic {

/// Follows the activation of the stage. It handles no keys, and its two switches are plain flags.
class DeviceBehaviourModel : public IDeviceBehaviourModel, public Trackable {
public:
    void init(Stage& stage, bool handleHardKeys = true) override;

    bool stayAwake() const override { return _stayAwake; }
    void setStayAwake(bool stayAwake) override { _stayAwake = stayAwake; }
    bool exitOnDeactivate() const override { return _exitOnDeactivate; }
    void setExitOnDeactivate(bool exitOnDeactivate) override { _exitOnDeactivate = exitOnDeactivate; }

protected:
    virtual void activated_handler() { onActivate.dispatch(); }
    virtual void deactivated_handler() { onDeactivate.dispatch(); }
    virtual void exiting_handler() { onExiting.dispatch(); }

private:
    bool _stayAwake = false;
    bool _exitOnDeactivate = false;
};

} // namespace generic

namespace runtime {

/// Follows the application itself, takes over the hardware keys and acts on the two switches.
class DeviceBehaviourModel final : public generic::DeviceBehaviourModel {
public:
    void init(Stage& stage, bool handleHardKeys = true) override;
    void setStayAwake(bool stayAwake) override;

private:
    void activated_handler() override;
    void deactivated_handler() override;
    void hardKeyDown_handler(const KeyEvent& event);
};

} // namespace runtime

} // namespace dorplet
