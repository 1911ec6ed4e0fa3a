/*
 * Places the help overlay, passes its close click to the navigator, and reports the end of each
 * fade through a guarded callback.
 */
#include "view/HelpMediator.h"

#include "framework/navigation/StateNavigator.h"
#include "model/ResolutionModel.h"
#include "signals/SignalModal.h"

namespace dorplet {

HelpMediator::HelpMediator(HelpView& view, StateNavigator& navigator, ResolutionModel& resolution, SignalModal& modal)
    : _view(view), _navigator(navigator), _resolution(resolution), _modal(modal) {}

void HelpMediator::initialize() {
    const QPointF corner = _resolution.getActualPosition("left", "top");
    _view.setPosition(corner);
    // The view sets its y again from the second argument, the same corner, so only x rests on the
    // call above.
    _view.init(_resolution.getAdjustedActualArea("left", "top"), corner.y());
    _view.onCloseClicked.add(&_navigator, &StateNavigator::removeDynamic);
}

void HelpMediator::intro() {
    _modal.dispatch();
    _view.intro(guarded(this, &HelpMediator::notifiyIntroComplete));
}

void HelpMediator::outro() {
    _view.outro(guarded(this, &HelpMediator::notifyOutroComplete));
}

} // namespace dorplet
