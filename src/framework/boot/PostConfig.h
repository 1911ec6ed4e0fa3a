#pragma once

#include "framework/boot/StartupSignals.h"
#include "platform/di/DiContext.h"

namespace dorplet {

/// Runs after the app's configuration, and starts the boot.
class PostConfig final : public ContextConfig {
public:
    explicit PostConfig(StartupSignal& startupSignal) : _startupSignal(startupSignal) {}

    void configure() override { _startupSignal.dispatch(); }

private:
    StartupSignal& _startupSignal;
};

} // namespace dorplet
