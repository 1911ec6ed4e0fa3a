/*
 * Ties navigation to the selected activity. named() resolves a state, without its dynamic part, to
 * an activity; prepareValidation() selects that activity and holds the request until the selection
 * signal fires. validate() then accepts activity and video states, and redirect() sends the others
 * to the list of all activities.
 */
#include "controller/responders/ActivityStateGuard.h"

#include "framework/logging/Log.h"
#include "model/ids/SecId.h"

namespace dorplet {

namespace {

bool isStateOf(const IActivity* activity, const NavState& state) {
    return activity && state == NavState(SecId::MAKER_ACTIVITY(activity->id()));
}

/// The player's state names a video, which is not for this guard to judge.
bool isVideoState(const NavState& state) {
    return state.contains(SecId::VIDEO("*")) &&
           state.segments().size() == NavState(SecId::VIDEO("*")).segments().size();
}

} // namespace

ActivityStateGuard::ActivityStateGuard(StateNavigator& navigator, ActivityModel& activities,
                                       ActivitySelectedSignal& activitySelected)
    : _navigator(navigator), _activities(activities), _activitySelected(activitySelected) {}

void ActivityStateGuard::prepareValidation(const NavState&, const NavState& full, Callback done) {
    // Done before the early return too, so that a request that needs no selection also cancels an
    // older one still waiting.
    _selection.reset();
    const IActivity* activity = named(full);
    // No signal is awaited here: the activity is already selected, or there is none and validate()
    // decides.
    if (!activity || activity == _activities.getSelectedActivity()) {
        done();
        return;
    }

    _selection = std::make_unique<Trackable>();
    // The model may announce the selection before it returns, so listen first.
    _activitySelected.addOnce(_selection.get(), [done] { done(); });
    _activities.selectActivity(*activity);
}

bool ActivityStateGuard::validate(const NavState&, const NavState& full) {
    return named(full) || isVideoState(_navigator.getStateWithoutDynamic(full));
}

NavState ActivityStateGuard::redirect(const NavState&, const NavState& full) {
    log.warn("No activity for " + full.path() + ", so to the browser.");
    return SecId::ALL_ACTIVITIES;
}

const IActivity* ActivityStateGuard::named(const NavState& full) const {
    const NavState state = _navigator.getStateWithoutDynamic(full);
    // The selection is tried first: if the ids "Cat" and "cat" give the same path, the selected
    // one wins and prepareValidation() sees no change.
    if (isStateOf(_activities.getSelectedActivity(), state))
        return _activities.getSelectedActivity();
    for (const IActivity* activity : _activities.getAllActivities()) {
        if (isStateOf(activity, state))
            return activity;
    }
    return nullptr;
}

} // namespace dorplet
