#pragma once

#include "platform/di/CommandRouters.h"
#include "platform/di/DiContext.h"

namespace dorplet {

/// Maps the app's models, signals and services, and routes its events to commands.
class Config final : public ContextConfig {
public:
    Config(Injector& injector, EventCommandRouter& eventCommands, SignalCommandRouter& signalCommands)
        : _injector(injector), _eventCommands(eventCommands), _signalCommands(signalCommands) {}

    void configure() override;

private:
    template <class... Types>
    void mapSingletons() {
        (_injector.map<Types>().asSingleton(), ...);
    }

    Injector& _injector;
    EventCommandRouter& _eventCommands;
    SignalCommandRouter& _signalCommands;
};

} // namespace dorplet
