#pragma once

#include "framework/navigation/StateNavigator.h"
#include "framework/view/StateMediator.h"
#include "view/maker/MakerAnimation.h"

namespace dorplet {

class ActivityModel;
class MakerBoxGenerationSignal;
class ResolutionModel;

/// Runs the making animation when the machine has made its pick, and then opens the picked activity.
class MakerAnimationMediator final : public StateMediator, public UpdateResponder {
public:
    MakerAnimationMediator(MakerAnimation& view, StateNavigator& navigator, ActivityModel& activities,
                           MakerBoxGenerationSignal& boxGeneration, ResolutionModel& resolution);

    /// Leaves the view visible: it is the container that hides.
    void initialize() override;
    /// Reached through the history, the scene rests and has no menu, so it offers a way back to the make screen.
    void updateState(const NavState& truncated, const NavState& full) override;

private:
    void showActivity();

    MakerAnimation& _view;
    StateNavigator& _navigator;
    ActivityModel& _activities;
    MakerBoxGenerationSignal& _boxGeneration;
    ResolutionModel& _resolution;
};

} // namespace dorplet
