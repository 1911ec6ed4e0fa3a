#pragma once

#include "framework/view/StateMediator.h"
#include "view/character/RandomDorplet.h"

namespace dorplet {

class ActivityModel;
class ResolutionModel;
class StateNavigator;

/// Has Dorplet peek in now and then, except where he would be in the way.
class RandomDorpletMediator final : public StateMediator, public UpdateResponder {
public:
    RandomDorpletMediator(RandomDorplet& view, ResolutionModel& resolution, ActivityModel& activities,
                          StateNavigator& navigator);

    void initialize() override;
    void intro() override;
    void outroComplete() override;
    /// Cuts short a peek that has got in the way.
    void updateState(const NavState& truncated, const NavState& full) override;

private:
    void peek();
    bool isInTheWay() const;

    RandomDorplet& _view;
    ResolutionModel& _resolution;
    ActivityModel& _activities;
    StateNavigator& _navigator;
    Timer _nextPeek;
};

} // namespace dorplet
