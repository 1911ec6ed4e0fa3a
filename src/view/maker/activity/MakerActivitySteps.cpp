/*
 * Holds the pages in a scroll pane that snaps to them, and follows each completed scroll with
 * settle. That stops the arrow's pulse, reports the step, tells the last page whether it is
 * showing and schedules or cancels the cheer. Pages are added first and the last page after them,
 * since isOnLastPage takes the number of steps as its index. For removal, each step is taken out
 * of the pane before clear empties the vector.
 */
#include "view/maker/activity/MakerActivitySteps.h"

#include "app/Settings.h"
#include "framework/assets/SoundAssets.h"
#include "framework/audio/AudioGroup.h"
#include "framework/view/LayoutUtil.h"
#include "model/ids/SndId.h"
#include "platform/controls/ColumnTilesLayout.h"
#include "platform/controls/ScrollPane.h"
#include "view/maker/activity/MakerActivityLastStep.h"
#include "view/maker/activity/MakerActivityStep.h"
#include "view/maker/activity/MakerActivityStepNavigator.h"

namespace dorplet {

namespace {

constexpr double PAGE_TURN_TIME = 0.3;
constexpr double NAVIGATOR_HEIGHT = 220;

// Lets the tween engine animate the height of a clip rectangle. The object must already have one,
// as both functions dereference it.
constexpr TweenProperty CLIP_HEIGHT{[](const DisplayObject& object) { return object.clipRect()->height(); },
                                    [](DisplayObject& object, double height) {
                                        QRectF clip = *object.clipRect();
                                        clip.setHeight(height);
                                        object.setClipRect(clip);
                                    }};

} // namespace

MakerActivitySteps::MakerActivitySteps(TextureAssets& gfx, SoundAssets& snd, double width, double height,
                                       GpuJuggler& jug)
    : _voice(snd.getGroup(SndId::VOICE)),
      _pane(emplace<ScrollPane>(QSizeF(width, height), std::make_unique<ColumnTilesLayout>())),
      _navigator(emplace<MakerActivityStepNavigator>(gfx, jug)), _lastStep(std::make_shared<MakerActivityLastStep>()) {
    _pane.setSnapToPages(true);
    _pane.scrollComplete.add(this, &MakerActivitySteps::settle);

    LayoutUtil::pivot(_navigator);
    _navigator.setPosition(width / 2, height + 95);
    _navigator.setClipRect(QRectF(0, 60, width, NAVIGATOR_HEIGHT));
    _navigator.setAlpha(0);
    _navigator.signal_back.add(this, [this] { setCurrentPageIndex(current_page_index() - 1); });
    // On the last page the right arrow leads back to the first.
    _navigator.signal_next.add(this, [this] { setCurrentPageIndex(isOnLastPage() ? 0 : current_page_index() + 1); });

    _lastStep->signal_photo.add(this, &MakerActivitySteps::stopAudio);
}

void MakerActivitySteps::addItem(std::shared_ptr<MakerActivityStep> step) {
    _pane.addItem(step);
    _steps.push_back(std::move(step));
    // Allows the arrow to pulse again for the new activity; addItemLastStep then starts it, so it
    // has to be called after the steps are added.
    _navigator.has_right_flashed = false;
    setCurrentPageIndex(0);
}

MakerActivityLastStep& MakerActivitySteps::addItemLastStep() {
    _pane.addItem(_lastStep);
    _navigator.toggleNextFlash(true);
    return *_lastStep;
}

void MakerActivitySteps::removeItem(MakerActivityStep& step) {
    _pane.removeItem(step);
}

void MakerActivitySteps::clear() {
    _pane.removeItem(*_lastStep);
    _steps.clear();
}

int MakerActivitySteps::current_page_index() const {
    return _pane.pageIndex();
}

void MakerActivitySteps::setCurrentPageIndex(int page) {
    _pane.scrollToPageIndex(page, PAGE_TURN_TIME);
}

void MakerActivitySteps::showNavigator() {
    TweenEngine::killTweensOf(_navigator);
    _navigator.setAlpha(1);
    // The navigator is opaque but clipped to nothing during the one-second delay, then its clip
    // grows to full height. An earlier reveal is killed above so that it can't change the height
    // meanwhile.
    CLIP_HEIGHT.set(_navigator, 0);
    TweenEngine::to(_navigator, 0.3, {.custom = {{CLIP_HEIGHT, NAVIGATOR_HEIGHT}}, .delay = 1});
}

void MakerActivitySteps::show() {
    TweenEngine::to(*this, Settings::DURATION_FADE, {.autoAlpha = 1});
}

void MakerActivitySteps::hide() {
    TweenEngine::to(*this, Settings::DURATION_FADE, {.autoAlpha = 0});
}

void MakerActivitySteps::stopAudio() {
    // Killing the delayed call matters as much as stopping the sound: within the second before the
    // cheer there is nothing playing to stop.
    _pendingCheer.kill();
    _voice.stop(SndId::ACTIVITY_COMPLETE);
}

bool MakerActivitySteps::isOnLastPage() const {
    // The last page isn't in the vector, so its index equals the vector's size: an intro and four
    // steps fill pages 0 to 4, and the last page is 5.
    return current_page_index() == std::ssize(_steps);
}

void MakerActivitySteps::settle() {
    _navigator.toggleNextFlash(false);
    // Page 0 is the intro and is reported as -1, page 1 as step 0.
    signal_step_change.dispatch(current_page_index() - 1);

    _lastStep->signal_toggle.dispatch(isOnLastPage());
    if (isOnLastPage()) {
        // Settling on the last page twice within a second restarts the wait instead of cheering
        // twice.
        _pendingCheer.kill();
        _pendingCheer = TweenEngine::delayedCall(1, this, &MakerActivitySteps::cheer);
    } else {
        stopAudio();
    }
}

void MakerActivitySteps::cheer() {
    // The page may have settled just after the child left it.
    if (_lastStep->isShown())
        _voice.play(SndId::ACTIVITY_COMPLETE);
}

} // namespace dorplet
