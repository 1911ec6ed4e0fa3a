#pragma once

#include "platform/display/GpuJuggler.h"
#include "platform/display/GpuSprite.h"

namespace dorplet {

class TextureAssets;

/// The box on the conveyor: toys drop into it, and then it closes.
class ToyBox final : public GpuSprite {
public:
    ToyBox(TextureAssets& gfx, GpuJuggler& jug);

    void fill();
    /// Open and empty again, whatever it was doing.
    void reset();

    /// The last toy is in, and the box begins to close.
    TypedSignal<> filled;
    TypedSignal<> closed;

private:
    void close();
    void checkClosed();
    void showOpen(bool isOpen);

    GpuJuggler& _jug;
    GpuImage& _open;
    GpuFrameClip& _closing;
    GpuFrameClip& _toys;
};

} // namespace dorplet
