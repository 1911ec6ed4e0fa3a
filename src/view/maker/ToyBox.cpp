/*
 * Shows either an open box with falling toys or a clip of the box closing. fill() plays the toys,
 * whose completion leads to close(); that dispatches filled and checks the closing clip on each
 * frame until closed can be dispatched. reset() breaks off whichever stage is running.
 */
#include "view/maker/ToyBox.h"

#include "app/Settings.h"
#include "framework/assets/TextureAssets.h"
#include "framework/view/LayoutUtil.h"
#include "model/ids/GfxId.h"
#include "platform/core/Scheduler.h"

namespace dorplet {

ToyBox::ToyBox(TextureAssets& gfx, GpuJuggler& jug)
    : _jug(jug), _open(add(gfx.image(GfxId::TOY_OPEN_BOX))),
      _closing(add(gfx.movie(GfxId::ANI_TOY_CLOSE_BOX, Settings::FPS))),
      _toys(add(gfx.movie(GfxId::ANI_TOY_DROP_BOX, Settings::FPS))) {
    LayoutUtil::pivot(_open, "top");
    _open.setY(130);
    LayoutUtil::pivot(_closing, "top");
    _closing.setLoop(false);
    LayoutUtil::pivot(_toys);
    _toys.setY(35);
    _toys.setLoop(false);
    _toys.complete.add(this, &ToyBox::close);
    for (const auto& child : children())
        restoreScale(0.55, *child);
    reset();
}

void ToyBox::fill() {
    _jug.add(_toys);
    _toys.play();
}

void ToyBox::reset() {
    Scheduler::current().enterFrame.remove(this);
    for (GpuFrameClip* clip : {&_toys, &_closing}) {
        _jug.remove(*clip);
        clip->stop();
    }
    showOpen(true);
}

void ToyBox::close() {
    // This rewinds both clips and clears the juggler, but it also shows the open box, so
    // showOpen(false) has to follow.
    reset();
    showOpen(false);
    _jug.add(_closing);
    _closing.play();
    Scheduler::current().enterFrame.add(this, &ToyBox::checkClosed);
    filled.dispatch();
}

void ToyBox::checkClosed() {
    // Frames count from 0: a clip of 10 frames is done at frame 9, and pausing there leaves the
    // shut box in view.
    if (_closing.currentFrame() < _closing.numFrames() - 1)
        return;
    Scheduler::current().enterFrame.remove(this);
    _closing.pause();
    _jug.remove(_closing);
    closed.dispatch();
}

void ToyBox::showOpen(bool isOpen) {
    _open.setVisible(isOpen);
    _toys.setVisible(isOpen);
    _closing.setVisible(!isOpen);
}

} // namespace dorplet
