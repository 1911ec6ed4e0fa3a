#pragma once

#include "platform/display/GpuJuggler.h"
#include "platform/display/GpuSprite.h"
#include "platform/display/TapRecognizer.h"

namespace dorplet {

class TextureAssets;

/// A button drawn by a centred frame clip.
class AnimatedButton final : public GpuSprite {
public:
    /// Only the run named by `downImage` is drawn.
    AnimatedButton(TextureAssets& gfx, GpuJuggler& jug, const QString& upImage, const QString& downImage);

    bool selected() const { return _selected; }
    /// True plays the clip on to its last frame; false puts it back on its first.
    void setSelected(bool selected);
    bool enabled() const { return _tap.enabled(); }
    void setEnabled(bool enabled) { _tap.setEnabled(enabled); }

    TypedSignal<AnimatedButton*> onClick;

private:
    GpuJuggler& _jug;
    GpuFrameClip& _down;
    TapRecognizer _tap{*this};
    bool _selected = false;
};

} // namespace dorplet
