/*
 * Plays the opening clip on the classic overlay, with voice lines, and asks to proceed at its last
 * frame. Call init once before the first intro, as it centres the clip and adds the giggle to its
 * frame. The outro slides the logo away, and only then takes the clip off the juggler and the
 * overlay.
 */
#include "view/Intro.h"

#include "model/ids/SndId.h"
#include "platform/display/ClipLibrary.h"
#include "platform/tween/TweenEngine.h"

namespace dorplet {

namespace {
constexpr int GIGGLE_FRAME = 60;
}

Intro::Intro(SoundAssets& snd, NativeJuggler& nativeJuggler, GpuDisplay& gpu)
    : _voice(snd.getGroup(SndId::VOICE)), _nativeJuggler(nativeJuggler), _overlay(gpu.classicOverlay()),
      _clip(ClipLibrary::current().make("NativeAnimationIntro")), _logo(_clip->child("logo")), _logoX(_logo.x()) {}

void Intro::init() {
    _clip->stop();
    _clip->setPosition(gpuStage()->stageWidth() / 2, gpuStage()->stageHeight() / 2);
    _clip->setVisible(false);
    _clip->addFrameScript(GIGGLE_FRAME, guarded(this, [this] { _voice.play(SndId::DORPLET_GIGGLE); }));
}

void Intro::intro() {
    _clip->setVisible(true);
    _overlay.addChild(_clip);

    // An earlier outro leaves the logo off to the left, so its tweens are stopped and its place
    // and size restored.
    TweenEngine::killTweensOf(_logo);
    _logo.setX(_logoX);
    _logo.setScale(1);
    TweenEngine::to(_logo, 0.3, {.scale = 0.6, .delay = 0.6});
    // Starts at 0.9, just as the shrinking ends (0.6 + 0.3), and springs back to full size.
    TweenEngine::to(_logo, 1, {.scale = 1, .delay = 0.9, .ease = Ease::ElasticOut});

    _clip->gotoAndStop(1);
    _nativeJuggler.add(*_clip);
    _clip->addEventListener(NativeJugglerEvent::LAST_FRAME, this, [this] {
        stopListening();
        onReqProceed.dispatch();
    });
    _voice.play(SndId::DORPLETS_TINKER_LOOM);
}

void Intro::outro(Callback onComplete) {
    const auto finish = [this, onComplete = std::move(onComplete)] {
        _nativeJuggler.remove(*_clip);
        _clip->removeFromParent();
        onComplete();
    };
    // An outro that starts before the last frame must not ask to proceed as well.
    stopListening();
    TweenEngine::to(_logo, 0.2, {.x = by(30), .ease = Ease::QuadInOut});
    // Waits out the 0.2 nudge to the right; a logo 300 wide then goes to x = -600.
    TweenEngine::to(_logo, 0.5, {.x = -2 * _logo.width(), .delay = 0.2, .onComplete = guarded(this, finish)});
}

void Intro::stopListening() {
    _clip->removeEventListener(NativeJugglerEvent::LAST_FRAME, this);
}

} // namespace dorplet
