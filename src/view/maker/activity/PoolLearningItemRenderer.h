#pragma once

#include "view/maker/activity/LearningItemRenderer.h"
#include "view/maker/activity/SpritePool.h"

namespace dorplet {

/// The rows that the lists of things needed and the why panel share.
class PoolLearningItemRenderer final : public SpritePool<LearningItemRenderer> {
public:
    static constexpr int USUAL_SIZE = 15;

    static void initialize(int size, TextureAssets& gfx) { fill(size, gfx); }
};

} // namespace dorplet
