#pragma once

#include "framework/navigation/StateNavigator.h"
#include "framework/view/StateMediator.h"
#include "view/maker/GeneratorScreen.h"

namespace dorplet {

class MakerScreenIntroSignal;
class ResolutionModel;

/// Builds a generator screen, tells it whether it is in front, and runs its intro a second after the screen before it
/// has been left by its Next. An intro waits for an overlay to close, and is dropped when the child has moved on.
class GeneratorScreenMediator : public StateMediator, public UpdateResponder {
public:
    /// Leaves the view visible: it is the container that hides.
    void initialize() override;
    void updateState(const NavState& truncated, const NavState& full) override;
    void outro() override;

protected:
    /// `path` is the screen's own state, `previousPath` that of the screen before it.
    GeneratorScreenMediator(GeneratorScreen& screen, StateNavigator& navigator, ResolutionModel& resolution,
                            MakerScreenIntroSignal& screenIntro, const QString& path, const QString& previousPath);

    /// Moves on to the next screen and has it run its intro.
    void advanceTo(const QString& nextPath);
    bool isIntroPending() const { return _introDelay.isRunning() || _isIntroDue; }

    StateNavigator& _navigator;

private:
    void scheduleIntro(const QString& leftPath);
    void runIntroIfDue();
    void cancelIntro();

    GeneratorScreen& _screen;
    ResolutionModel& _resolution;
    MakerScreenIntroSignal& _screenIntro;
    QString _path;
    QString _previousPath;
    Timer _introDelay;
    bool _isIntroDue = false;
};

} // namespace dorplet
