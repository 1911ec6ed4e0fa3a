#pragma once

#include "framework/assets/TextureAssets.h"
#include "platform/display/GpuSprite.h"

namespace dorplet {

/// The title between two turning cogs. Its origin is the middle of its top edge.
class Banner final : public GpuSprite {
public:
    explicit Banner(TextureAssets& gfx);

    void play();
    /// The cogs keep their angles.
    void stop();

private:
    void turn(GpuImage& cog, double radians);

    GpuImage& _rightCog;
    GpuImage& _title;
    GpuImage& _leftCog;
};

} // namespace dorplet
