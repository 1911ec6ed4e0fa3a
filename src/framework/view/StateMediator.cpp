/*
 * Runs the entry and exit of a screen as two mirrored chains. A transition stores the navigator's
 * callback and calls its hook, and the matching complete method gives the callback back; with the
 * default hooks all of this happens inside the transition call.
 */
#include "framework/view/StateMediator.h"

namespace dorplet {

void StateMediator::initialize() {
    viewComponent->setVisible(false);
}

void StateMediator::intro() {
    introComplete();
}

void StateMediator::introComplete() {
    notifiyIntroComplete();
}

void StateMediator::outro() {
    outroComplete();
}

void StateMediator::outroComplete() {
    notifyOutroComplete();
    // An exit that ran on after the navigator had moved may end when the state has begun again.
    if (!_isActive)
        viewComponent->setVisible(false);
}

void StateMediator::transitionIn(Callback callOnComplete) {
    _isActive = true;
    _callOnTransitionInComplete = std::move(callOnComplete);
    viewComponent->setVisible(true);
    intro();
}

void StateMediator::transitionOut(Callback callOnComplete) {
    // Cleared before `outro`, whose default goes straight on to `outroComplete`, where the view is
    // hidden only if this is false.
    _isActive = false;
    _callOnTransitionOutComplete = std::move(callOnComplete);
    outro();
}

void StateMediator::notifiyIntroComplete() {
    // The field is emptied before the call, so a second completion does nothing and the callback
    // may itself start a new transition.
    if (const Callback complete = std::exchange(_callOnTransitionInComplete, nullptr))
        complete();
}

void StateMediator::notifyOutroComplete() {
    if (const Callback complete = std::exchange(_callOnTransitionOutComplete, nullptr))
        complete();
}

} // namespace dorplet
