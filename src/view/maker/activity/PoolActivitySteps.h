/*
 * Keeps a stock of ready-made activity steps; gfx and fullScreen are held by reference for steps
 * made later.
 */
#pragma once

#include "view/maker/activity/MakerActivityStep.h"
#include "view/maker/activity/SpritePool.h"

namespace dorplet {

class PoolActivitySteps final : public SpritePool<MakerActivityStep> {
public:
    static void initialize(int size, TextureAssets& gfx, TypedSignal<int>& fullScreen) { fill(size, gfx, fullScreen); }
};

} // namespace dorplet
