#pragma once

#include "framework/boot/IAppRoot.h"
#include "platform/di/CommandRouters.h"
#include "platform/di/DiContext.h"
#include "platform/display/GpuDisplay.h"

namespace dorplet {

/// Runs ahead of the app's configuration: maps the root and the display, and routes the start and the end of the boot.
class PreConfig final : public ContextConfig, public Trackable {
public:
    PreConfig(IAppRoot& appRoot, Class<ContextCommand> setupBootCommandClass,
              Class<ContextCommand> postBootCommandClass, Injector& injector);

    void configure() override;

private:
    IAppRoot& _appRoot;
    Class<ContextCommand> _setupBootCommandClass;
    Class<ContextCommand> _postBootCommandClass;
    Injector& _injector;
};

} // namespace dorplet
