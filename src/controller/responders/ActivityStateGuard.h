#pragma once

#include "framework/navigation/Responders.h"
#include "framework/navigation/StateNavigator.h"
#include "model/ActivityModel.h"

namespace dorplet {

/// Makes the activity that an activity state names the selected one before the state is granted, so that the screen,
/// which always shows the selection, agrees with the path and with its page view, also on the way back through the
/// history. A state that names no activity of the catalogue leads to the browser instead; the video player's state is
/// left to the player.
class ActivityStateGuard final : public AsyncValidationResponder, public RedirectResponder {
public:
    ActivityStateGuard(StateNavigator& navigator, ActivityModel& activities, ActivitySelectedSignal& activitySelected);

    void prepareValidation(const NavState&, const NavState& full, Callback done) override;
    bool validate(const NavState&, const NavState& full) override;
    NavState redirect(const NavState&, const NavState&) override;

private:
    /// The activity whose screen the state is, or null. Paths are lower case, ids need not be.
    const IActivity* named(const NavState& full) const;

    StateNavigator& _navigator;
    ActivityModel& _activities;
    ActivitySelectedSignal& _activitySelected;
    /// Owns the listener of the selection under way; a newer request drops it.
    std::unique_ptr<Trackable> _selection;
};

} // namespace dorplet
