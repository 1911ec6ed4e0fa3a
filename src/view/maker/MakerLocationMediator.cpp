/*
 * Couples the location screen to the activity model and to navigation. Once initialize() has
 * connected the signals, a selection writes the chosen place into the model, and a tap on next
 * quiets the screen and advances to MAKER_DURATION.
 */
#include "view/maker/MakerLocationMediator.h"

#include "model/ActivityModel.h"
#include "model/ids/SecId.h"

namespace dorplet {

MakerLocationMediator::MakerLocationMediator(MakerLocation& view, StateNavigator& navigator, ActivityModel& activities,
                                             ResolutionModel& resolution, MakerScreenIntroSignal& screenIntro)
    : GeneratorScreenMediator(view, navigator, resolution, screenIntro, SecId::MAKER_LOCATION, SecId::MAIN_SCREEN),
      _view(view), _activities(activities) {}

void MakerLocationMediator::initialize() {
    GeneratorScreenMediator::initialize();
    _view.onSelectionChanged.add(this, &MakerLocationMediator::selectionChanged_handler);
    _view.onNextClick.add(this, &MakerLocationMediator::next);
}

void MakerLocationMediator::selectionChanged_handler(const QString& location) {
    _activities.location = location;
}

void MakerLocationMediator::next() {
    // The animations and the pending intro calls end before the state changes, so neither runs on
    // into the next screen.
    _view.stopAllAnimations();
    _view.stopTimeouts();
    advanceTo(SecId::MAKER_DURATION);
}

} // namespace dorplet
