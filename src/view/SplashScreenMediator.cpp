/*
 * Places and shows the splash, schedules the move to the intro, and empties the view once its
 * fade-out is over.
 */
#include "view/SplashScreenMediator.h"

#include "model/ids/SecId.h"

namespace dorplet {

void SplashScreenMediator::initialize() {
    _view.setPosition(_resolution.getActualPosition());
    _view.init();
}

void SplashScreenMediator::intro() {
    StateMediator::intro();
    _view.intro();
    _proceed = TweenEngine::delayedCall(5, this, [this] { _navigator.request(SecId::INTRO); });
}

void SplashScreenMediator::outro() {
    // If the splash is left early, the request must not fire later from another state.
    _proceed.kill();
    _view.outro(guarded(this, &SplashScreenMediator::outroComplete));
}

void SplashScreenMediator::outroComplete() {
    _view.dispose();
    StateMediator::outroComplete();
}

} // namespace dorplet
