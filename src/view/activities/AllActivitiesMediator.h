/*
 * Declares the mediator between the activity browser and the models, signals and navigator around
 * it, with at most one delayed request to open an activity. The collaborators are held as
 * references, so they must outlive it.
 */
#pragma once

#include "framework/navigation/StateNavigator.h"
#include "framework/view/StateMediator.h"
#include "model/ActivityModel.h"
#include "model/ResolutionModel.h"
#include "model/StateModel.h"
#include "platform/di/MediatorRegistry.h"
#include "platform/display/GpuDisplay.h"
#include "platform/tween/TweenEngine.h"
#include "signals/SignalBusyHide.h"
#include "signals/SignalBusyShow.h"
#include "view/activities/AllActivities.h"

namespace dorplet {

/// Fills and filters the browser, and opens the activity whose tile is tapped, behind the busy indicator.
class AllActivitiesMediator final : public StateMediator {
public:
    AllActivitiesMediator(AllActivities& view, StateNavigator& navigator, ActivityModel& activities,
                          ResolutionModel& resolution, StateModel& states, ActivitySelectedSignal& activitySelected,
                          SignalBusyShow& busyShow, SignalBusyHide& busyHide, MediatorRegistry& mediators,
                          GpuDisplay& gpu);

    void initialize() override;
    void intro() override;
    void outro() override;

private:
    void onCloseClicked();
    void onFilterClicked(const QString& location, int duration);
    void onActivitySelected(const QString& id);
    // Runs when the model announces the selection, so the delay counts from the announcement and
    // not from the tap.
    void openSelectedSoon();
    // Called before a new selection, on closing and in outro(), and covers both stages: the
    // listener and the timer.
    void cancelOpening();

    AllActivities& _view;
    StateNavigator& _navigator;
    ActivityModel& _activities;
    ResolutionModel& _resolution;
    StateModel& _states;
    ActivitySelectedSignal& _activitySelected;
    SignalBusyShow& _busyShow;
    SignalBusyHide& _busyHide;
    MediatorRegistry& _mediators;
    GpuDisplay& _gpu;
    // cancelOpening() also kills this when nothing has been scheduled yet.
    TweenHandle _opening;
};

} // namespace dorplet
