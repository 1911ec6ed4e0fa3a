/*
 * Joins the home screen to the navigator. Initialising builds the view for the visible area and
 * then adds the version label, which is placed by that area. Each entry connects the view's two
 * requests, and each exit disconnects them before the view slides away.
 */
#include "view/mainscreen/MainScreenMediator.h"

#include "framework/view/LayoutUtil.h"
#include "model/ids/SecId.h"

namespace dorplet {

MainScreenMediator::MainScreenMediator(MainScreen& view, StateNavigator& navigator, StateModel& stateModel,
                                       ResolutionModel& resolution, AppDescriptorModel& descriptor,
                                       MakerScreenIntroSignal& makerScreenIntro)
    : _view(view), _navigator(navigator), _stateModel(stateModel), _resolution(resolution), _descriptor(descriptor),
      _makerScreenIntro(makerScreenIntro) {}

void MainScreenMediator::initialize() {
    StateMediator::initialize();
    LayoutUtil::stageAlign(_view);
    _view.init(_resolution.getAdjustedActualArea(), _resolution.actualArea().x());
    _view.setVersion('v' + _descriptor.prettyVersion());
}

void MainScreenMediator::intro() {
    _stateModel.setCurrentState(SecId::MAIN_SCREEN);
    StateMediator::intro();
    _view.onReqSeeAll.add(this, &MainScreenMediator::openBrowser);
    _view.onReqChildFind.add(this, &MainScreenMediator::openGenerator);
    // The spoken prompt is left out when the navigator's current state is not the main screen
    // itself.
    _view.intro(_navigator.currentState().equals(SecId::MAIN_SCREEN));
}

void MainScreenMediator::outro() {
    // Taps still under way must not pull the child out of the screen that follows.
    _view.onReqSeeAll.remove(this);
    _view.onReqChildFind.remove(this);
    // Called before the slide starts, whereas outroComplete() runs only when the view has finished
    // it.
    notifyOutroComplete();
    _view.outro(guarded(this, &MainScreenMediator::outroComplete));
}

void MainScreenMediator::openBrowser() {
    _navigator.request(SecId::ALL_ACTIVITIES);
}

void MainScreenMediator::openGenerator() {
    _navigator.request(SecId::MAKER);
    // Names the state being left. A generator screen's mediator compares it with its own previous
    // path and schedules its intro when the two match.
    _makerScreenIntro.dispatch(SecId::MAIN_SCREEN);
}

} // namespace dorplet
