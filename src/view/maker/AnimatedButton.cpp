/*
 * Shows selection through a frame clip: selecting puts the clip on the juggler and plays it,
 * deselecting takes it off and stops it. A tap only dispatches onClick and leaves the selection
 * itself to the listener.
 */
#include "view/maker/AnimatedButton.h"

#include "app/Settings.h"
#include "framework/assets/TextureAssets.h"
#include "framework/view/LayoutUtil.h"

namespace dorplet {

AnimatedButton::AnimatedButton(TextureAssets& gfx, GpuJuggler& jug, const QString& /*upImage*/,
                               const QString& downImage)
    : _jug(jug), _down(add(gfx.movie(downImage, Settings::FPS))) {
    LayoutUtil::pivot(_down);
    _down.setLoop(false);
    _tap.gestureRecognized.add(this, [this] { onClick.dispatch(this); });
}

void AnimatedButton::setSelected(bool selected) {
    _selected = selected;
    if (selected) {
        _jug.add(_down);
        _down.play();
    } else {
        _jug.remove(_down);
        _down.stop();
    }
}

} // namespace dorplet
