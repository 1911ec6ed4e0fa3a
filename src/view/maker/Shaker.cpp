/*
 * Shakes a screen with one repeated tween towards a random offset and a second tween back home.
 * Overlapping shakes share the remembered home position.
 */
#include "view/maker/Shaker.h"

#include "framework/utils/Rnd.h"
#include "platform/display/DisplayObject.h"

namespace dorplet {

namespace {
constexpr double STEP = 0.1;
} // namespace

void Shaker::shake(int runs, QPointF reach) {
    // While a return is pending the screen may be displaced, so its position is taken as home only
    // when none is.
    if (!_return.isActive())
        _home = _screen.position();
    else if (runs < _runs)
        return;
    _runs = runs;
    _jerks.kill();
    _return.kill();
    _screen.setPosition(_home);

    const double x = _home.x() + 1 + Rnd::number() * reach.x();
    const double y = _home.y() + 1 + Rnd::number() * reach.y();
    _jerks =
        TweenEngine::to(_screen, STEP, {.x = x, .y = y, .delay = STEP, .repeat = runs - 1, .ease = Ease::ExpoInOut});
    // With 3 runs, the jerks last from 0.1 to 0.4 seconds and the return from 0.4 to 0.5.
    _return = TweenEngine::to(_screen, STEP,
                              {.x = _home.x(), .y = _home.y(), .delay = (runs + 1) * STEP, .ease = Ease::ExpoInOut});
}

void Shaker::shake(int runs, QPointF reach, Callback done) {
    shake(runs, reach);
    _done.kill();
    _done = TweenEngine::delayedCall((runs + 2) * STEP, &_screen, std::move(done));
}

} // namespace dorplet
