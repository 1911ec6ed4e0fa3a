#pragma once

#include "framework/navigation/StateHistory.h"
#include "platform/di/ContextCommand.h"

namespace dorplet {

/// The back key leaves the app from the main screen, and anywhere else goes one step back.
class DeviceKeyDown final : public ContextCommand {
public:
    DeviceKeyDown(const unsigned& keyCode, StateNavigator& navigator, StateHistory& history)
        : _keyCode(keyCode), _navigator(navigator), _history(history) {}

    void execute() override;

private:
    unsigned _keyCode;
    StateNavigator& _navigator;
    StateHistory& _history;
};

} // namespace dorplet
