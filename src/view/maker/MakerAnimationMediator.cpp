/*
 * Connects the making animation to navigation. The box generation signal starts the view's run
 * directly, and the view's completion signal comes back here to open the selected activity.
 */
#include "view/maker/MakerAnimationMediator.h"

#include "model/ActivityModel.h"
#include "model/ResolutionModel.h"
#include "model/ids/SecId.h"
#include "signals/view/MakerBoxGenerationSignal.h"

namespace dorplet {

MakerAnimationMediator::MakerAnimationMediator(MakerAnimation& view, StateNavigator& navigator,
                                               ActivityModel& activities, MakerBoxGenerationSignal& boxGeneration,
                                               ResolutionModel& resolution)
    : _view(view), _navigator(navigator), _activities(activities), _boxGeneration(boxGeneration),
      _resolution(resolution) {}

void MakerAnimationMediator::initialize() {
    // Must come before init, which subtracts this y when it places the Back button.
    _view.setY(163);
    _view.init(_resolution.getAdjustedActualArea());
    _view.animationComplete.add(this, &MakerAnimationMediator::showActivity);
    _view.onBackClick.add(this, [this] { _navigator.request(SecId::MAKER_GENERATOR); });
    _boxGeneration.add(&_view, &MakerAnimation::intro);
}

void MakerAnimationMediator::updateState(const NavState&, const NavState& full) {
    // Asks for Back whenever the full state holds this scene; while the view's timer runs, the
    // view turns that down.
    _view.offerBack(full.contains(SecId::MAKER_ANIMATION));
}

void MakerAnimationMediator::showActivity() {
    // With no activity selected there is no state to ask for, and the scene stays as it is.
    if (const IActivity* activity = _activities.getSelectedActivity())
        _navigator.request(SecId::MAKER_ACTIVITY(activity->id()));
}

} // namespace dorplet
