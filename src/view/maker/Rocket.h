#pragma once

#include "platform/core/Timer.h"
#include "platform/display/GpuJuggler.h"
#include "platform/display/GpuSprite.h"

namespace dorplet {

class TextureAssets;

/// The how-long screen's rocket, centred on its origin. Its lights blink for as long as it lives.
class Rocket final : public GpuSprite {
public:
    Rocket(TextureAssets& gfx, GpuJuggler& jug);

    /// Lifts off in a cloud of smoke and comes back down. In flight, it lifts again from where it is.
    void launch();

private:
    void stopSmoke();

    GpuJuggler& _jug;
    GpuFrameClip& _smoke;
    GpuImage& _ship;
    std::array<GpuTexture, 2> _ship_textures;
    int _ship_color_index = 0;
    Timer _blink;
};

} // namespace dorplet
