/*
 * Fades a looping clip in and out at the middle of the stage. The clip is on the overlay only from
 * show until the end of the fade that hide starts; the shared pointer keeps it for the next time.
 */
#include "view/components/BusyView.h"

#include "app/Settings.h"
#include "platform/display/ClipLibrary.h"
#include "platform/tween/TweenEngine.h"

namespace dorplet {

BusyView::BusyView(GpuDisplay& gpu) : _overlay(gpu.classicOverlay()), _clip(ClipLibrary::current().make("MC_busy")) {
    _clip->setName("busy_anim");
    _clip->setPosition(gpu.stage().stageWidth() / 2, gpu.stage().stageHeight() / 2);
    _clip->setAlpha(0);
    _clip->setVisible(false);
    _clip->stop();
}

void BusyView::show() {
    _overlay.addChild(_clip);
    _clip->play();
    TweenEngine::to(*_clip, Settings::DURATION_FADE, {.autoAlpha = 1});
}

void BusyView::hide() {
    // Runs only after the fade, as the clip would otherwise vanish at once.
    const auto takeAway = [this] {
        _clip->stop();
        _clip->removeFromParent();
    };
    TweenEngine::to(*_clip, Settings::DURATION_FADE, {.autoAlpha = 0, .onComplete = guarded(this, takeAway)});
}

} // namespace dorplet
