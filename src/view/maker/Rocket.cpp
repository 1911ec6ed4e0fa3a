/*
 * Flies a ship in front of a smoke clip by means of overlapping tweens. launch() replaces the
 * tweens of an earlier flight and puts the smoke on the juggler, and the end of the clip takes it
 * off again through stopSmoke(). The blinking runs separately, from the constructor on.
 */
#include "view/maker/Rocket.h"

#include "app/Settings.h"
#include "framework/assets/TextureAssets.h"
#include "framework/view/LayoutUtil.h"
#include "model/ids/GfxId.h"
#include "platform/tween/TweenEngine.h"

namespace dorplet {

Rocket::Rocket(TextureAssets& gfx, GpuJuggler& jug)
    : _jug(jug), _smoke(add(gfx.movie(GfxId::ANI_DURATION_SPACESHIP_SMOKE, Settings::FPS))),
      _ship(add(gfx.image(GfxId::MAKER_DURATION_ROCKET))), _ship_textures{
                                                               _ship.texture(),
                                                               gfx.getTexture(GfxId::MAKER_DURATION_ROCKET_WHITE)} {
    LayoutUtil::pivot(_smoke, "top");
    restoreScale(0.5, _smoke);
    _smoke.setLoop(false);
    _smoke.setAlpha(0);
    _smoke.setVisible(false);
    _smoke.complete.add(this, &Rocket::stopSmoke);

    LayoutUtil::pivot(_ship);
    _blink.repeat(1000, [this] {
        _ship_color_index = 1 - _ship_color_index;
        _ship.setTexture(_ship_textures[_ship_color_index]);
    });
}

void Rocket::launch() {
    TweenEngine::killTweensOf(_ship);
    TweenEngine::to(_ship, 1.6, {.y = -190});
    // The descent starts at 1.4 seconds, 0.2 before the climb's full time, and ends at 2.9.
    TweenEngine::to(_ship, 1.5, {.y = 0, .delay = 1.4});

    TweenEngine::killTweensOf(_smoke);
    TweenEngine::to(_smoke, 0.3, {.autoAlpha = 1});
    TweenEngine::to(_smoke, 0.5, {.autoAlpha = 0, .delay = 2});
    // Stopping first rewinds the smoke, so a launch in flight shows it from its beginning.
    _smoke.stop();
    _smoke.play();
    _jug.add(_smoke);
}

void Rocket::stopSmoke() {
    _smoke.stop();
    _jug.remove(_smoke);
}

} // namespace dorplet
