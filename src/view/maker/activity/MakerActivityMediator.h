#pragma once

#include "framework/assets/TextureAssets.h"
#include "framework/navigation/StateNavigator.h"
#include "framework/view/StateMediator.h"
#include "model/ActivityModel.h"
#include "model/ResolutionModel.h"
#include "platform/di/MediatorRegistry.h"
#include "signals/SignalBusyHide.h"
#include "signals/SignalBusyShow.h"
#include "signals/SignalModal.h"
#include "view/maker/activity/MakerActivity.h"

namespace dorplet {

/// Fills the activity screen with the selected activity on every entry (the state's guard has selected the one that
/// the path names by then). The screen is never hidden: it stays in its slot of the maker.
class MakerActivityMediator final : public StateMediator {
public:
    MakerActivityMediator(MakerActivity& view, ResolutionModel& resolution, ActivityModel& activities,
                          StateNavigator& navigator, MediatorRegistry& mediators, SignalBusyHide& busyHide,
                          SignalBusyShow& busyShow, SignalModal& modal, TextureAssets& gfx);

    void initialize() override;
    void intro() override;
    void outro() override;

private:
    void fill();
    void openVideo();
    void openStepImage(int index);

    MakerActivity& _view;
    ResolutionModel& _resolution;
    ActivityModel& _activities;
    StateNavigator& _navigator;
    MediatorRegistry& _mediators;
    SignalBusyHide& _busyHide;
    SignalBusyShow& _busyShow;
    SignalModal& _modal;
    TextureAssets& _gfx;
    const IActivity* _activity = nullptr;
};

} // namespace dorplet
