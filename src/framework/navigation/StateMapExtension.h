#pragma once

#include "framework/navigation/StateHistory.h"
#include "framework/navigation/StateMap.h"
#include "platform/di/DiContext.h"

namespace dorplet {

/// Installs the navigator, its history and the state map.
class StateMapExtension final : public ExtensionBundle {
public:
    void extend(DiContext& context) override {
        Injector& injector = context.injector();
        injector.map<StateNavigator>().asSingleton();
        // Made now, so that it hears of the very first state.
        injector.map<StateHistory>().toValue(injector.instantiate<StateHistory>());
        injector.map<StateMap>().asSingleton();
    }
};

} // namespace dorplet
