#pragma once

#include "view/maker/GeneratorScreenMediator.h"
#include "view/maker/MakerLocation.h"

namespace dorplet {

class ActivityModel;

/// Stores the child's choice of place and leads on to the how-long screen.
class MakerLocationMediator final : public GeneratorScreenMediator {
public:
    MakerLocationMediator(MakerLocation& view, StateNavigator& navigator, ActivityModel& activities,
                          ResolutionModel& resolution, MakerScreenIntroSignal& screenIntro);

    void initialize() override;

private:
    void selectionChanged_handler(const QString& location);
    void next();

    MakerLocation& _view;
    ActivityModel& _activities;
};

} // namespace dorplet
