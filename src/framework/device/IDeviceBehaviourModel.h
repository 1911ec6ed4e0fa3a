#pragma once

#include "platform/core/TypedSignal.h"

namespace dorplet {

class Stage;

/// What the device does to the app, as signals, and what the app asks of the device.
class IDeviceBehaviourModel {
public:
    virtual ~IDeviceBehaviourModel() = default;

    virtual void init(Stage& stage, bool handleHardKeys = true) = 0;

    virtual bool stayAwake() const = 0;
    virtual void setStayAwake(bool stayAwake) = 0;
    virtual bool exitOnDeactivate() const = 0;
    virtual void setExitOnDeactivate(bool exitOnDeactivate) = 0;

    PriorityTypedSignal<> onActivate;
    PriorityTypedSignal<> onDeactivate;
    PriorityTypedSignal<> onExiting;
    /// Carries the code of the back, menu or search key.
    PriorityTypedSignal<unsigned> onDeviceKeyDown;
};

} // namespace dorplet
