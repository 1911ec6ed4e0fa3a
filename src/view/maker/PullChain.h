#pragma once

#include "platform/display/GpuImage.h"
#include "platform/display/GpuSprite.h"

namespace dorplet {

class TextureAssets;

/// A chain that hangs out of a slot in the wall and follows a finger. Its origin is the top-left corner of the slot's
/// picture.
class PullChain final : public GpuSprite {
public:
    /// Centres the slot's picture on `position`.
    PullChain(TextureAssets& gfx, QPointF position);

    /// Goes up and down three times, a second each.
    void pull();

    /// A finger has let go of the chain, which springs up.
    TypedSignal<> released;

private:
    void drag(const Touch& touch);

    GpuImage* _chain_image;
};

} // namespace dorplet
