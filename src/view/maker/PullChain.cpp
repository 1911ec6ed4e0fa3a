/*
 * Slides a chain vertically inside a fixed clipping window, from -400 when fully in to 0 when
 * fully out. pull() and the finger move the same y, so each kills the running tweens before it
 * takes over. Letting go springs the chain to -300 and dispatches released as that spring starts.
 */
#include "view/maker/PullChain.h"

#include "framework/assets/TextureAssets.h"
#include "model/ids/GfxId.h"
#include "platform/tween/TweenEngine.h"

namespace dorplet {

namespace {
constexpr double SLOT_Y = 40;
constexpr double FULLY_OUT = 0;
constexpr double FULLY_IN = -400;
constexpr double LET_GO = -300;
} // namespace

PullChain::PullChain(TextureAssets& gfx, QPointF position) {
    const GpuImage& top = add(gfx.image(GfxId::MAKER_GENERATOR_CHAIN_TOP));
    setPosition(position - top.bounds().center());

    auto& bottom = emplace<GpuSprite>();
    _chain_image = &bottom.add(gfx.image(GfxId::MAKER_GENERATOR_CHAIN));
    // The window belongs to the parent sprite, so it stays put while the image moves through it.
    bottom.setClipRect(_chain_image->bounds().translated(0, SLOT_Y));
    bottom.touched.add(this, &PullChain::drag);
}

void PullChain::pull() {
    TweenEngine::killTweensOf(*_chain_image);
    // Even moves go in and odd ones out: move 3 starts at 1.5 seconds and ends fully out at 2.
    for (int move = 0; move < 6; ++move)
        TweenEngine::to(*_chain_image, 0.5, {.y = move % 2 == 0 ? FULLY_IN : FULLY_OUT, .delay = move * 0.5});
}

void PullChain::drag(const Touch& touch) {
    if (touch.phase == TouchPhase::Began)
        return;
    TweenEngine::killTweensOf(*_chain_image);
    // For a chain 400 high, a touch at y 500 gives 500 - 400 - 171 = -71, which is within the
    // limits.
    if (touch.phase == TouchPhase::Moved) {
        // The chain's height and 171 stand in for its place on the stage; the pictures are drawn to suit.
        _chain_image->setY(std::clamp(touch.position.y() - _chain_image->height() - 171, FULLY_IN, FULLY_OUT));
    } else {
        TweenEngine::to(*_chain_image, 1, {.y = LET_GO, .ease = Ease::ElasticOut});
        released.dispatch();
    }
}

} // namespace dorplet
