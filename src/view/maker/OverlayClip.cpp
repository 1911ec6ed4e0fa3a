/*
 * Plays a timeline clip on the overlay while keeping it aligned with an image of another layer.
 * playOver() sets the image, follows it on each frame and hands the clip to the juggler; the last
 * frame or a call of stop() undoes this. The image is held by plain pointer and must outlive the
 * playback.
 */
#include "view/maker/OverlayClip.h"

#include "framework/view/NativeJuggler.h"
#include "framework/view/NativeOverlay.h"
#include "native_animations/NativeAnimations.h"

namespace dorplet {

OverlayClip::OverlayClip(const QString& name, NativeJuggler& juggler, NativeOverlay& overlay)
    : _juggler(juggler), _clip(NativeAnimations::make(name)) {
    _clip->gotoAndStop(1);
    _clip->setVisible(false);
    _clip->setTouchable(false);
    _clip->addEventListener(NativeJugglerEvent::LAST_FRAME, this, &OverlayClip::stop);
    overlay.addChildAt(_clip, 0);
}

OverlayClip::~OverlayClip() {
    _clip->removeFromParent();
}

void OverlayClip::playOver(const DisplayObject& image, const QString& label) {
    _image = &image;
    follow();
    Scheduler::current().enterFrame.add(this, &OverlayClip::follow);

    if (label.isEmpty())
        _clip->gotoAndStop(1);
    else
        _clip->gotoAndStop(label);
    _clip->setVisible(true);
    _juggler.add(*_clip);
}

void OverlayClip::stop() {
    // The image pointer doubles as the playing flag, so stopping a resting clip does not dispatch
    // ended.
    if (!std::exchange(_image, nullptr))
        return;
    Scheduler::current().enterFrame.remove(this);
    _juggler.remove(*_clip);
    _clip->setVisible(false);
    _clip->gotoAndStop(1);
    ended.dispatch();
}

void OverlayClip::follow() {
    const QTransform toStage = _image->transformTo(nullptr);
    _clip->setPosition(toStage.map(QPointF()));
    // One factor serves both axes, which suits images that are scaled evenly and not rotated.
    _clip->setScale(toStage.m11());
}

} // namespace dorplet
