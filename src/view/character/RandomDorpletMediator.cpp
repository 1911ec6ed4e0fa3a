/*
 * Keeps a chain of one-shot timers going while the state is active, each of which may send the
 * character in for a peek. The first comes 10 to 15 seconds after intro and the later ones 15 to
 * 30 seconds apart. The same test of the navigation state and the activity's last step both skips
 * a peek that is due and, on a state change, ends one under way.
 */
#include "view/character/RandomDorpletMediator.h"

#include "framework/navigation/StateNavigator.h"
#include "framework/utils/Rnd.h"
#include "model/ActivityModel.h"
#include "model/ResolutionModel.h"

namespace dorplet {

RandomDorpletMediator::RandomDorpletMediator(RandomDorplet& view, ResolutionModel& resolution,
                                             ActivityModel& activities, StateNavigator& navigator)
    : _view(view), _resolution(resolution), _activities(activities), _navigator(navigator) {}

void RandomDorpletMediator::initialize() {
    _view.setPosition(_resolution.getActualPosition("left", "bottom"));
    _view.init();
}

void RandomDorpletMediator::intro() {
    StateMediator::intro();
    _nextPeek.once(Rnd::integer(10000, 15000), [this] { peek(); });
}

void RandomDorpletMediator::outroComplete() {
    // Each peek books the next, so the chain would go on after the outro if it were not stopped
    // here.
    _nextPeek.stop();
    StateMediator::outroComplete();
}

void RandomDorpletMediator::updateState(const NavState&, const NavState&) {
    if (isInTheWay())
        _view.hide();
}

void RandomDorpletMediator::peek() {
    // With the larger bound first, the draw lies between the two.
    _nextPeek.once(Rnd::integer(30000, 15000), [this] { peek(); });
    if (!isInTheWay())
        _view.play();
}

bool RandomDorpletMediator::isInTheWay() const {
    // Whole segments are compared, so a segment that merely contains one of these words does not
    // count.
    const QStringList segments = _navigator.currentState().segments();
    return _activities.is_last_step_active || segments.contains("help") || segments.contains("video") ||
           segments.contains("animation");
}

} // namespace dorplet
