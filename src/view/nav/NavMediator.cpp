/*
 * Places the navigation layer, fits it to the visible area and passes intro and outro on to it.
 * The position is set before the view's init, which records it as the resting height.
 */
#include "view/nav/NavMediator.h"

#include "framework/navigation/StateHistory.h"
#include "model/ResolutionModel.h"
#include "model/ids/SecId.h"

namespace dorplet {

NavMediator::NavMediator(Nav& view, StateHistory& history, MediatorRegistry& mediators, ResolutionModel& resolution)
    : _view(view), _history(history), _mediators(mediators), _resolution(resolution) {}

void NavMediator::initialize() {
    StateMediator::initialize();
    _view.setPosition(_resolution.getActualPosition());
    const QRectF area = _resolution.getAdjustedActualArea("center", "center", 0);
    _view.init(area, std::min(area.width() / _view.stageWidth(), area.height() / _view.stageHeight()));
    // The menu's mediator builds the icons that the view's intro positions, so this has to come
    // before intro.
    _mediators.mediate(_view.menu());
}

void NavMediator::intro() {
    StateMediator::intro();
    // After the making animation the strip takes two seconds to pan.
    _view.intro(_history.getPreviousState().equals(SecId::MAKER_ANIMATION) ? 3 : 1);
}

void NavMediator::outro() {
    _view.outro(guarded(this, &NavMediator::outroComplete));
}

} // namespace dorplet
