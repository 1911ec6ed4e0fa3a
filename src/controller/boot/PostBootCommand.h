#pragma once

#include "framework/boot/StartupCompleteCommand.h"
#include "framework/navigation/StateNavigator.h"
#include "framework/tracking/ITracker.h"

namespace dorplet {

/// Reports how long the boot took and brings up the first screen.
class PostBootCommand final : public StartupCompleteCommand {
public:
    PostBootCommand(IAppRoot& appRoot, ITracker& tracker, StateNavigator& navigator)
        : StartupCompleteCommand(appRoot), _tracker(tracker), _navigator(navigator) {}

    void execute() override;

private:
    ITracker& _tracker;
    StateNavigator& _navigator;
};

} // namespace dorplet
