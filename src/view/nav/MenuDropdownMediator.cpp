/*
 * Builds the menu and ties its signals to navigation requests, with home also dispatching a signal
 * of its own after the request.
 */
#include "view/nav/MenuDropdownMediator.h"

#include "framework/navigation/StateNavigator.h"
#include "model/ids/SecId.h"
#include "signals/view/NavigationHomeSignal.h"

namespace dorplet {

MenuDropdownMediator::MenuDropdownMediator(MenuDropdown& view, TextureAssets& gfx, TextAssets& txt,
                                           StateNavigator& navigator, NavigationHomeSignal& home)
    : _view(view), _gfx(gfx), _txt(txt), _navigator(navigator), _home(home) {}

void MenuDropdownMediator::initialize() {
    _view.init(_gfx, _txt);
    // The menu dispatches before it closes itself, so these handlers run while it still counts as
    // open and needn't close it.
    _view.onHomeClick.add(this, [this] {
        _navigator.request(SecId::MAIN_SCREEN);
        _home.dispatch();
    });
    _view.onGeneratorClick.add(this, [this] { _navigator.request(SecId::MAKER_LOCATION); });
    _view.onActivityClick.add(this, [this] { _navigator.request(SecId::ALL_ACTIVITIES); });
    _view.onHelpClick.add(this, [this] { _navigator.request(SecId::HELP); });
}

} // namespace dorplet
