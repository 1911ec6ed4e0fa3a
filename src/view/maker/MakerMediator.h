#pragma once

#include "framework/navigation/StateHistory.h"
#include "framework/view/StateMediator.h"
#include "platform/tween/TweenEngine.h"
#include "view/maker/Maker.h"

namespace dorplet {

class AudioGroup;
class NavigationHomeSignal;
class ResolutionModel;
class SoundAssets;
class StateModel;

/// Pans the strip to the screen of each maker state, and remembers that state for the browser's way back.
class MakerMediator final : public StateMediator, public UpdateResponder, public RedirectResponder {
public:
    MakerMediator(Maker& view, StateNavigator& navigator, StateHistory& history, ResolutionModel& resolution,
                  StateModel& stateModel, NavigationHomeSignal& home, SoundAssets& snd);

    void initialize() override;
    void updateState(const NavState& truncated, const NavState& full) override;
    bool validate(const NavState& truncated, const NavState& full) override;
    NavState redirect(const NavState& truncated, const NavState& full) override;
    void intro() override;
    /// The strip stays under the entering screen until the whole transition has finished.
    void outro() override;

private:
    void playTransition(Maker::Slot slot, const NavState& previous);
    void pan(Maker::Slot slot, const NavState& previous);
    void movePivot(Maker::Slot slot, double seconds, Ease ease = Ease::QuadOut);
    void showFirstScreen();
    void hideStrip();

    Maker& _view;
    StateNavigator& _navigator;
    StateHistory& _history;
    ResolutionModel& _resolution;
    StateModel& _stateModel;
    NavigationHomeSignal& _home;
    AudioGroup& _fx;
    /// The left edge of the visible area: the conveyor keeps its left end in view on a narrow screen.
    double _aniOffsetX = 0;
    /// The state the strip shows, without any overlay; "/" while it is hidden.
    NavState _shownState;
    TweenHandle _leadIn;
};

} // namespace dorplet
