/*
 * Runs the title animation and picks the next state only when it ends; the subscription precedes
 * the start, so that an end announced at once is still heard.
 */
#include "view/IntroMediator.h"

#include "model/ids/SecId.h"

namespace dorplet {

void IntroMediator::initialize() {
    StateMediator::initialize();
    _view.init();
}

void IntroMediator::intro() {
    StateMediator::intro();
    _view.onReqProceed.addOnce(this, &IntroMediator::proceed);
    _view.intro();
}

void IntroMediator::outro() {
    notifyOutroComplete();
    _view.outro(guarded(this, &IntroMediator::outroComplete));
}

void IntroMediator::proceed() {
    _navigator.request(_activities.hasData() ? SecId::MAIN_SCREEN : SecId::FIRST_TIME_DOWNLOAD);
}

} // namespace dorplet
