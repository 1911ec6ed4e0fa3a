/*
 * Turns navigation states into slots of one strip and moves the strip's pivot until the wanted
 * screen is in view. updateState() finds the slot, records the state, and then picks the sounds
 * and the pan from the previous state in the history. initialize() has to come first, because it
 * lays out the view and sets the offset that the animation slot needs.
 */
#include "view/maker/MakerMediator.h"

#include "framework/assets/SoundAssets.h"
#include "model/ResolutionModel.h"
#include "model/StateModel.h"
#include "model/ids/SecId.h"
#include "model/ids/SndId.h"
#include "signals/view/NavigationHomeSignal.h"

namespace dorplet {

namespace {

// Returns the slot of the first entry whose path the state contains. A state outside these screens
// gives nullopt, which validate() reports as invalid and updateState() ignores.
std::optional<Maker::Slot> slotOf(const NavState& state) {
    static const std::pair<NavState, Maker::Slot> SCREENS[]{{SecId::MAKER_LOCATION, Maker::LOCATION},
                                                            {SecId::MAKER_DURATION, Maker::DURATION},
                                                            {SecId::MAKER_GENERATOR, Maker::GENERATOR},
                                                            {SecId::MAKER_ANIMATION, Maker::ANIMATION},
                                                            {SecId::MAKER_ACTIVITY("*"), Maker::ACTIVITY}};
    for (const auto& [path, slot] : SCREENS) {
        if (state.contains(path))
            return slot;
    }
    return std::nullopt;
}

} // namespace

MakerMediator::MakerMediator(Maker& view, StateNavigator& navigator, StateHistory& history, ResolutionModel& resolution,
                             StateModel& stateModel, NavigationHomeSignal& home, SoundAssets& snd)
    : _view(view), _navigator(navigator), _history(history), _resolution(resolution), _stateModel(stateModel),
      _home(home), _fx(snd.getGroup(SndId::FX)) {}

void MakerMediator::initialize() {
    StateMediator::initialize();
    const QPointF centre = _resolution.getActualPosition();
    _aniOffsetX = _resolution.actualArea().x();
    _view.setPosition(centre);
    _view.init(_resolution.getAdjustedActualArea(), centre);
    _home.add(this, &MakerMediator::showFirstScreen);
}

void MakerMediator::updateState(const NavState&, const NavState& full) {
    const NavState state = _navigator.getStateWithoutDynamic(full);
    // The exchange below stores the new state while comparing it with the old one, so a repeated
    // state returns before it can replay sounds or restart the pan. Without a slot the exchange is
    // skipped and _shownState keeps its value.
    const std::optional<Maker::Slot> slot = slotOf(state);
    // An overlay that opens or closes changes nothing here.
    if (!slot || std::exchange(_shownState, state) == state)
        return;

    _stateModel.setCurrentState(state.path());
    const NavState previous = _history.getPreviousState();
    playTransition(*slot, previous);
    pan(*slot, previous);
}

bool MakerMediator::validate(const NavState&, const NavState& full) {
    return slotOf(full).has_value();
}

NavState MakerMediator::redirect(const NavState&, const NavState&) {
    return SecId::MAKER_LOCATION;
}

void MakerMediator::intro() {
    if (_history.getPreviousState().equals(SecId::MAIN_SCREEN))
        _view.intro(guarded(this, &MakerMediator::introComplete));
    else
        introComplete();
}

void MakerMediator::outro() {
    // Forgetting the state lets a later entry to the same screen pass the comparison in
    // updateState() and pan again.
    _shownState = {};
    // The listener is in place before the outro is reported, so a transition that finishes during
    // that call is still noticed.
    _navigator.addEventListener(StateNavigator::TRANSITION_FINISHED, this, &MakerMediator::hideStrip);
    notifyOutroComplete();
}

void MakerMediator::playTransition(Maker::Slot slot, const NavState& previous) {
    if (slot == Maker::ACTIVITY || (slot == Maker::LOCATION && !previous.contains(SecId::MAKER)))
        return;
    if (slot != Maker::ANIMATION)
        _fx.play(SndId::NEXT_BACK_BUTTON);
    // The animation screen has no button sound to wait for, so its transition sound comes after
    // 0.15 seconds instead of 0.3.
    TweenEngine::delayedCall(slot == Maker::ANIMATION ? 0.15 : 0.3, this,
                             [this] { _fx.play(SndId::SCREEN_TRANSITION); });
}

void MakerMediator::pan(Maker::Slot slot, const NavState& previous) {
    // A pan that is still waiting would start after this one, and win.
    _leadIn.kill();
    // Leaving the animation screen pans for 2 seconds and coming from the main screen for 0.3,
    // both at once. Other changes wait first and so end 0.25 + 0.3 = 0.55 seconds after the call.
    if (previous.equals(SecId::MAKER_ANIMATION) && slot != Maker::ANIMATION)
        movePivot(slot, 2, Ease::QuadIn);
    else if (previous.equals(SecId::MAIN_SCREEN))
        movePivot(slot, 0.3);
    else
        _leadIn = TweenEngine::delayedCall(0.25, this, [this, slot] { movePivot(slot, 0.3); });
}

void MakerMediator::movePivot(Maker::Slot slot, double seconds, Ease ease) {
    if (const std::optional<QPointF> point = _view.getChildPosition(slot)) {
        // A smaller pivot draws the strip further right. With a slot at x 2000 and an offset of
        // 60, the animation's pivot goes to 1940.
        const double x = point->x() - (slot == Maker::ANIMATION ? _aniOffsetX : 0);
        TweenEngine::to(_view, seconds, {.pivotX = x, .pivotY = point->y(), .ease = ease});
    }
}

void MakerMediator::showFirstScreen() {
    _leadIn.kill();
    movePivot(Maker::LOCATION, 0);
}

void MakerMediator::hideStrip() {
    // The listener serves one transition; left in place, it would complete the outro again after
    // the next one.
    _navigator.removeEventListener(StateNavigator::TRANSITION_FINISHED, this);
    outroComplete();
}

} // namespace dorplet
