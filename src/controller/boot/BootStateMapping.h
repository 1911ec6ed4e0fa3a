/*
 * A boot command that keeps references, not copies, to the state map and the navigator, so both
 * have to outlive it.
 */
#pragma once

#include "framework/navigation/StateMap.h"
#include "platform/di/ContextCommand.h"

namespace dorplet {

/// Binds every screen to its navigation paths.
class BootStateMapping final : public ContextCommand {
public:
    BootStateMapping(StateMap& stateMap, StateNavigator& navigator) : _stateMap(stateMap), _navigator(navigator) {}

    void execute() override;

private:
    void mapShell();
    void mapMaker();
    void mapLayers();

    StateMap& _stateMap;
    StateNavigator& _navigator;
};

} // namespace dorplet
