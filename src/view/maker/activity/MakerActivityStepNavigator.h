#pragma once

#include "platform/display/GpuSprite.h"
#include "platform/display/TapRecognizer.h"

namespace dorplet {

class GpuFrameClip;
class GpuJuggler;
class TextureAssets;

/// The two arrows under the pager.
class MakerActivityStepNavigator final : public GpuSprite {
public:
    MakerActivityStepNavigator(TextureAssets& gfx, GpuJuggler& jug);

    /// Starts the right arrow's pulse, unless `has_right_flashed`; in every other case stops it.
    void toggleNextFlash(bool toggle);

    bool has_right_flashed = false;
    TypedSignal<> signal_back;
    TypedSignal<> signal_next;

private:
    GpuFrameClip& addArrow(std::shared_ptr<GpuFrameClip> arrow, double x);

    GpuJuggler& _jug;
    GpuFrameClip& _left;
    GpuFrameClip& _right;
    TapRecognizer _leftTap;
    TapRecognizer _rightTap;
};

} // namespace dorplet
