/*
 * Ties a generator screen to the navigator and times its intro. advanceTo() on one screen
 * dispatches that screen's path; the mediator that has this path as its previous one starts a
 * delay, after which the intro is due. It then plays at once if the screen is in front, or at a
 * later state update that brings it there.
 */
#include "view/maker/GeneratorScreenMediator.h"

#include "model/ResolutionModel.h"
#include "signals/view/MakerScreenIntroSignal.h"

namespace dorplet {

using enum GeneratorScreen::Presence;

GeneratorScreenMediator::GeneratorScreenMediator(GeneratorScreen& screen, StateNavigator& navigator,
                                                 ResolutionModel& resolution, MakerScreenIntroSignal& screenIntro,
                                                 const QString& path, const QString& previousPath)
    : _navigator(navigator), _screen(screen), _resolution(resolution), _screenIntro(screenIntro), _path(path),
      _previousPath(previousPath) {}

void GeneratorScreenMediator::initialize() {
    const QRectF area = _resolution.getAdjustedActualArea();
    _screen.init(area);
    // The smaller ratio wins, so the controls fit both ways. An area of 1200 by 880 for a stage of
    // 1000 by 800 gives 1.1, not 1.2.
    _screen.innerArea().setScale(std::min(area.width() / _screen.stageWidth(), area.height() / _screen.stageHeight()));
    _screenIntro.add(this, &GeneratorScreenMediator::scheduleIntro);
}

void GeneratorScreenMediator::updateState(const NavState&, const NavState& full) {
    const bool isOwnState = full.contains(_path);
    if (!isOwnState)
        cancelIntro();
    // A dynamic state counts as covering even when it contains this screen's path, in which case
    // the intro was not cancelled above. The presence has to be set before runIntroIfDue(), which
    // reads it.
    _screen.setPresence(_navigator.isDynamic(full) ? Covered : isOwnState ? InFront : Aside);
    runIntroIfDue();
}

void GeneratorScreenMediator::outro() {
    cancelIntro();
    _screen.setPresence(Covered);
    StateMediator::outro();
}

void GeneratorScreenMediator::advanceTo(const QString& nextPath) {
    _navigator.request(nextPath);
    _screenIntro.dispatch(_path);
}

void GeneratorScreenMediator::scheduleIntro(const QString& leftPath) {
    if (leftPath != _previousPath)
        return;
    _introDelay.once(1000, [this] {
        _isIntroDue = true;
        runIntroIfDue();
    });
}

void GeneratorScreenMediator::runIntroIfDue() {
    // The flag is cleared only if the first test passes, so an intro that falls due under an
    // overlay stays due.
    if (_screen.presence() == InFront && std::exchange(_isIntroDue, false))
        _screen.intro();
}

void GeneratorScreenMediator::cancelIntro() {
    _introDelay.stop();
    _isIntroDue = false;
}

} // namespace dorplet
