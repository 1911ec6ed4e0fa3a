#pragma once

#include "view/maker/GeneratorScreenMediator.h"
#include "view/maker/MakerGenerator.h"

namespace dorplet {

class ActivityModel;
class ActivitySelectedSignal;
class MakerBoxGenerationSignal;

/// Picks an activity when the machine has churned, and leads on to the making animation once it is loaded.
class MakerGeneratorMediator final : public GeneratorScreenMediator {
public:
    MakerGeneratorMediator(MakerGenerator& view, StateNavigator& navigator, ActivityModel& activities,
                           ResolutionModel& resolution, ActivitySelectedSignal& activitySelected,
                           MakerBoxGenerationSignal& boxGeneration, MakerScreenIntroSignal& screenIntro);

    void initialize() override;
    void updateState(const NavState& truncated, const NavState& full) override;
    void outro() override;

private:
    void pick();
    void forgetPick();
    void showMaking();
    void freeze();
    void wakeUnlessIntroComes();

    MakerGenerator& _view;
    ActivityModel& _activities;
    ActivitySelectedSignal& _activitySelected;
    MakerBoxGenerationSignal& _boxGeneration;
};

} // namespace dorplet
