/*
 * Connects the menu to the navigator. It holds references only, so the view, the assets, the
 * navigator and the home signal must outlive it; the assets are just passed on to the view's init.
 */
#pragma once

#include "platform/di/MediatorRegistry.h"
#include "view/nav/MenuDropdown.h"

namespace dorplet {

class NavigationHomeSignal;
class StateNavigator;

/// Turns the menu's entries into navigation requests.
class MenuDropdownMediator final : public ViewMediator {
public:
    MenuDropdownMediator(MenuDropdown& view, TextureAssets& gfx, TextAssets& txt, StateNavigator& navigator,
                         NavigationHomeSignal& home);

    void initialize() override;

private:
    MenuDropdown& _view;
    TextureAssets& _gfx;
    TextAssets& _txt;
    StateNavigator& _navigator;
    NavigationHomeSignal& _home;
};

} // namespace dorplet
