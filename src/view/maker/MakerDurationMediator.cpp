/*
 * Passes the chosen length from the screen to the activity model, and the two exits to the
 * navigator.
 */
#include "view/maker/MakerDurationMediator.h"

#include "model/ActivityModel.h"
#include "model/activity/ActivityDuration.h"
#include "model/ids/SecId.h"

namespace dorplet {

MakerDurationMediator::MakerDurationMediator(MakerDuration& view, StateNavigator& navigator, ActivityModel& activities,
                                             ResolutionModel& resolution, MakerScreenIntroSignal& screenIntro)
    : GeneratorScreenMediator(view, navigator, resolution, screenIntro, SecId::MAKER_DURATION, SecId::MAKER_LOCATION),
      _view(view), _activities(activities) {}

void MakerDurationMediator::initialize() {
    GeneratorScreenMediator::initialize();
    _view.onSelectionChanged.add(this, &MakerDurationMediator::selectionChanged_handler);
    // Next goes through advanceTo, which also cues the make screen's intro; Back is a plain
    // request.
    _view.onNextClick.add(this, [this] { advanceTo(SecId::MAKER_GENERATOR); });
    _view.onBackClick.add(this, [this] { _navigator.request(SecId::MAKER_LOCATION); });
}

void MakerDurationMediator::selectionChanged_handler(int index) {
    // The index follows the order of the view's table, 0 for 10 minutes up to 2 for 30, and
    // fromIndex must agree with it.
    _activities.duration = ActivityDuration::fromIndex(index);
}

} // namespace dorplet
