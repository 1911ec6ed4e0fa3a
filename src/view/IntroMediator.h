#pragma once

#include "framework/navigation/StateNavigator.h"
#include "framework/view/StateMediator.h"
#include "model/ActivityModel.h"
#include "view/Intro.h"

namespace dorplet {

/// Leads from the title animation to the main screen or, without a catalogue, to its download.
class IntroMediator final : public StateMediator {
public:
    IntroMediator(Intro& view, StateNavigator& navigator, ActivityModel& activities)
        : _view(view), _navigator(navigator), _activities(activities) {}

    void initialize() override;
    void intro() override;
    void outro() override;

private:
    void proceed();

    Intro& _view;
    StateNavigator& _navigator;
    ActivityModel& _activities;
};

} // namespace dorplet
