/*
 * Builds a title with a cog at either side and keeps the cogs turning in opposite directions. Each
 * turn is one long tween that starts the next when it completes, until stop kills the tweens.
 */
#include "view/mainscreen/Banner.h"

#include "framework/view/LayoutUtil.h"
#include "model/ids/GfxId.h"
#include "platform/tween/TweenEngine.h"

namespace dorplet {

namespace {
// A little over half a turn a second.
constexpr double TURN_RADIANS = 360;
// 360 radians in 100 seconds are 3.6 a second, or about 0.57 of a turn.
constexpr double TURN_SECONDS = 100;
} // namespace

// Members are initialized in the order the header declares them, which is also the order the
// images are added in: the right cog lies behind the title and the left one in front. Reordering
// the fields would change that.
Banner::Banner(TextureAssets& gfx)
    : _rightCog(add(gfx.image(GfxId::MAIN_SCREEN_COG_RIGHT))), _title(add(gfx.image(GfxId::MAIN_SCREEN_BANNER_PLAIN))),
      _leftCog(add(gfx.image(GfxId::MAIN_SCREEN_COG_LEFT))) {
    LayoutUtil::pivot(_title, "top", "center");
    LayoutUtil::pivot(_rightCog);
    // With a title 600 wide and a cog 100 wide, x is 300 - 20 = 280, so the cog's pivot lies just
    // inside the title's right edge.
    _rightCog.setPosition(_title.width() * 0.5 - _rightCog.width() * 0.2, _rightCog.height() * 0.5);
    LayoutUtil::pivot(_leftCog);
    _leftCog.setPosition(-_title.width() * 0.5, _title.height() - _leftCog.height() * 0.5);
}

void Banner::play() {
    turn(_leftCog, -TURN_RADIANS);
    turn(_rightCog, TURN_RADIANS);
}

void Banner::stop() {
    TweenEngine::killTweensOf(_leftCog);
    TweenEngine::killTweensOf(_rightCog);
}

void Banner::turn(GpuImage& cog, double radians) {
    const auto again = [this, &cog, radians] { turn(cog, radians); };
    // The rotation is relative, so each tween goes on from the angle reached, and linear easing
    // hides the joint between two of them.
    TweenEngine::to(cog, TURN_SECONDS,
                    {.rotation = by(radians), .ease = Ease::Linear, .onComplete = guarded(this, again)});
}

} // namespace dorplet
