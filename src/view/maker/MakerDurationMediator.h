#pragma once

#include "view/maker/GeneratorScreenMediator.h"
#include "view/maker/MakerDuration.h"

namespace dorplet {

class ActivityModel;

/// Stores the child's choice of length, and leads on to the make screen or back to the where screen.
class MakerDurationMediator final : public GeneratorScreenMediator {
public:
    MakerDurationMediator(MakerDuration& view, StateNavigator& navigator, ActivityModel& activities,
                          ResolutionModel& resolution, MakerScreenIntroSignal& screenIntro);

    void initialize() override;

private:
    void selectionChanged_handler(int index);

    MakerDuration& _view;
    ActivityModel& _activities;
};

} // namespace dorplet
