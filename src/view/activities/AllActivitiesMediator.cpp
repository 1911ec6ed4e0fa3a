/*
 * Fills the browser, applies the filter that the view sends, and opens a tapped activity in
 * stages: show the busy indicator, have the model select the activity, wait for its signal, and a
 * second later request the activity's screen. Closing, leaving or tapping another tile cancels the
 * pending stage through cancelOpening().
 */
#include "view/activities/AllActivitiesMediator.h"

#include "model/ids/SecId.h"
#include "view/components/BusyView.h"

namespace dorplet {

AllActivitiesMediator::AllActivitiesMediator(AllActivities& view, StateNavigator& navigator, ActivityModel& activities,
                                             ResolutionModel& resolution, StateModel& states,
                                             ActivitySelectedSignal& activitySelected, SignalBusyShow& busyShow,
                                             SignalBusyHide& busyHide, MediatorRegistry& mediators, GpuDisplay& gpu)
    : _view(view), _navigator(navigator), _activities(activities), _resolution(resolution), _states(states),
      _activitySelected(activitySelected), _busyShow(busyShow), _busyHide(busyHide), _mediators(mediators), _gpu(gpu) {}

void AllActivitiesMediator::initialize() {
    const QPointF corner = _resolution.getActualPosition("left", "top");
    _view.setPosition(corner);
    // The corner's y goes along as the height at which the view's drop comes to rest.
    _view.init(_resolution.getAdjustedActualArea("left", "top"), corner.y());
    _view.populate(_activities.getAllActivities());

    _view.onCloseClicked.add(this, &AllActivitiesMediator::onCloseClicked);
    _view.onFilterClicked.add(this, &AllActivitiesMediator::onFilterClicked);
    _view.onActivitySelected.add(this, &AllActivitiesMediator::onActivitySelected);

    _mediators.mediate(_gpu.classicOverlay().emplace<BusyView>(_gpu));
}

void AllActivitiesMediator::intro() {
    _view.intro(guarded(this, &AllActivitiesMediator::introComplete));
}

void AllActivitiesMediator::outro() {
    cancelOpening();
    // The activity screen takes the indicator down itself; no other screen would.
    if (!_navigator.currentState().contains(SecId::MAKER_ACTIVITY("*")))
        _busyHide.dispatch();

    notifyOutroComplete();
    _view.outro(guarded(this, &AllActivitiesMediator::outroComplete));
}

void AllActivitiesMediator::onCloseClicked() {
    cancelOpening();
    // Goes to whatever state the state model holds, not to a fixed screen.
    _navigator.request(_states.currentState());
}

void AllActivitiesMediator::onFilterClicked(const QString& location, int duration) {
    _view.populate(_activities.getActivitiesByValues(location, duration));
}

void AllActivitiesMediator::onActivitySelected(const QString& id) {
    // If a second tile is tapped while the first still waits, the first one's listener and timer
    // are dropped and only the second opens.
    cancelOpening();
    _busyShow.dispatch();
    // The model may announce the selection before it returns, so listen first.
    _activitySelected.addOnce(this, &AllActivitiesMediator::openSelectedSoon);
    _activities.selectActivityById(id);
}

void AllActivitiesMediator::openSelectedSoon() {
    // The selected activity is read when the delay ends, so the model must still have a selection
    // by then.
    _opening = TweenEngine::delayedCall(
        1, this, [this] { _navigator.request(SecId::MAKER_ACTIVITY(_activities.getSelectedActivity()->id())); });
}

void AllActivitiesMediator::cancelOpening() {
    _activitySelected.remove(this);
    _opening.kill();
}

} // namespace dorplet
