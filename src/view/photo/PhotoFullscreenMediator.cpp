/*
 * Shows the picture named by the last segment of the current state, and has the navigator remove
 * the dynamic part when the view asks to close.
 */
#include "view/photo/PhotoFullscreenMediator.h"

namespace dorplet {

PhotoFullscreenMediator::PhotoFullscreenMediator(PhotoFullscreen& view, ResolutionModel& resolution,
                                                 StateNavigator& navigator)
    : _view(view), _resolution(resolution), _navigator(navigator) {}

void PhotoFullscreenMediator::initialize() {
    _view.setPosition(_resolution.getActualPosition());
    _view.init(_resolution.getAdjustedActualArea());
    _view.signal_close.add(this, [this] { _navigator.removeDynamic(); });
}

void PhotoFullscreenMediator::intro() {
    StateMediator::intro();
    _view.showImage(_navigator.currentState().lastSegment());
}

void PhotoFullscreenMediator::outro() {
    // The notice goes out before the fade starts, while outroComplete waits until the picture is
    // gone.
    notifyOutroComplete();
    _view.outro(guarded(this, &PhotoFullscreenMediator::outroComplete));
}

} // namespace dorplet
