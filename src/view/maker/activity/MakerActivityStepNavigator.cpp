/*
 * Turns taps on two arrows into back and next signals, and pulses the right arrow to draw
 * attention to it. The pager decides when the pulse starts and when it may start again.
 */
#include "view/maker/activity/MakerActivityStepNavigator.h"

#include "app/Settings.h"
#include "framework/assets/TextureAssets.h"
#include "framework/view/LayoutUtil.h"
#include "model/ids/GfxId.h"
#include "platform/display/GpuJuggler.h"

namespace dorplet {

MakerActivityStepNavigator::MakerActivityStepNavigator(TextureAssets& gfx, GpuJuggler& jug)
    : _jug(jug), _left(addArrow(gfx.movie(GfxId::STEPBUT_LEFT, Settings::FPS), 240)),
      _right(addArrow(gfx.movie(GfxId::STEPBUT_RIGHT, Settings::FPS), _left.x() + _left.width() + 20)), _leftTap(_left),
      _rightTap(_right) {
    addChildAt(gfx.image(GfxId::STEP_OTHER), 0);

    _leftTap.gestureRecognized.add(this, [this] {
        // Going back ends the pulse at once, without waiting for the page to settle.
        toggleNextFlash(false);
        signal_back.dispatch();
    });
    _rightTap.gestureRecognized.add(this, [this] { signal_next.dispatch(); });
}

void MakerActivityStepNavigator::toggleNextFlash(bool toggle) {
    // Any call sets the flag, even one that stops the pulse. So after the first call a pulse can't
    // start until the pager resets the flag for new pages.
    const bool pulses = toggle && !has_right_flashed;
    has_right_flashed = true;

    _right.setLoop(pulses);
    if (pulses) {
        _jug.add(_right);
        _right.play();
    } else {
        _jug.remove(_right);
        _right.stop();
    }
}

GpuFrameClip& MakerActivityStepNavigator::addArrow(std::shared_ptr<GpuFrameClip> arrow, double x) {
    LayoutUtil::pivot(*arrow);
    arrow->setPosition(x, 170);
    arrow->setLoop(false);
    return add(std::move(arrow));
}

} // namespace dorplet
