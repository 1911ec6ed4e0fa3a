/*
 * Turns the end of the churning into a picked activity and a move to the making animation. pick
 * listens for the model's announcement and asks for a random activity; showMaking answers it by
 * requesting the scene and dispatching the box generation signal. That signal also freezes this
 * screen, which stays so until wake is called by an intro or by a later state update.
 */
#include "view/maker/MakerGeneratorMediator.h"

#include "model/ActivityModel.h"
#include "model/ids/SecId.h"
#include "signals/model/ActivitySelectedSignal.h"
#include "signals/view/MakerBoxGenerationSignal.h"

namespace dorplet {

MakerGeneratorMediator::MakerGeneratorMediator(MakerGenerator& view, StateNavigator& navigator,
                                               ActivityModel& activities, ResolutionModel& resolution,
                                               ActivitySelectedSignal& activitySelected,
                                               MakerBoxGenerationSignal& boxGeneration,
                                               MakerScreenIntroSignal& screenIntro)
    : GeneratorScreenMediator(view, navigator, resolution, screenIntro, SecId::MAKER_GENERATOR, SecId::MAKER_DURATION),
      _view(view), _activities(activities), _activitySelected(activitySelected), _boxGeneration(boxGeneration) {}

void MakerGeneratorMediator::initialize() {
    GeneratorScreenMediator::initialize();
    _view.onMakeClick.add(this, &MakerGeneratorMediator::pick);
    _view.onBackClick.add(this, [this] { _navigator.request(SecId::MAKER_DURATION); });
    _boxGeneration.add(this, &MakerGeneratorMediator::freeze);
}

void MakerGeneratorMediator::updateState(const NavState& truncated, const NavState& full) {
    GeneratorScreenMediator::updateState(truncated, full);
    // A pick still being loaded belongs to the visit before this change, and must not open the
    // animation now.
    forgetPick();
    // Next asks for this screen first and cues its intro afterwards.
    callLater(this, &MakerGeneratorMediator::wakeUnlessIntroComes);
}

void MakerGeneratorMediator::outro() {
    // Without this, an activity that finishes loading after the child has left would still lead to
    // the animation.
    forgetPick();
    GeneratorScreenMediator::outro();
}

void MakerGeneratorMediator::pick() {
    // The model may announce the pick before it returns, so listen first.
    _activitySelected.addOnce(this, &MakerGeneratorMediator::showMaking);
    if (!_activities.selectRandomActivity()) {
        // No announcement will be waited for, so the listener goes and the screen is unlocked for
        // another try.
        forgetPick();
        _view.wake();
    }
}

void MakerGeneratorMediator::forgetPick() {
    _activitySelected.remove(this);
}

void MakerGeneratorMediator::showMaking() {
    // A screen that the child has asked for meanwhile, and that is still loading, comes first.
    if (_navigator.isBusy() || !_activities.hasSelectedActivity())
        return;
    _navigator.request(SecId::MAKER_ANIMATION);
    // One dispatch reaches both freeze here and MakerAnimation::intro.
    _boxGeneration.dispatch();
}

void MakerGeneratorMediator::freeze() {
    // The cogs play in an overlay above the scene, so they are stopped before the animation is
    // shown.
    _view.stopCogAnimation();
    _view.setTouchable(false);
}

void MakerGeneratorMediator::wakeUnlessIntroComes() {
    // Runs later than the update that asked for it, so it looks again at whether the screen is in
    // front. A pending intro wakes the screen itself.
    if (_view.presence() == GeneratorScreen::Presence::InFront && !isIntroPending())
        _view.wake();
}

} // namespace dorplet
