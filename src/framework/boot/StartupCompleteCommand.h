#pragma once

#include "framework/boot/IAppRoot.h"
#include "framework/logging/Log.h"
#include "platform/di/ContextCommand.h"

namespace dorplet {

/// The base of the command that runs when the boot is complete: a subclass does its own work, then calls this
/// `execute`.
class StartupCompleteCommand : public ContextCommand {
public:
    explicit StartupCompleteCommand(IAppRoot& appRoot) : _appRoot(appRoot) {}

    void execute() override {
        log.info("Removing splash from app root");
        _appRoot.removeSplash();
    }

private:
    IAppRoot& _appRoot;
};

} // namespace dorplet
