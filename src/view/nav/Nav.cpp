/*
 * Lays a tinted backdrop under the menu, and moves and fades the layer as it comes and goes. The
 * menu's onChange drives dim, which shows the backdrop and lets it take taps; a tap on it closes
 * the menu, which leads back to dim. init records the area and resting height that intro uses.
 */
#include "view/nav/Nav.h"

#include "app/Settings.h"
#include "platform/display/GpuDisplay.h"
#include "platform/tween/TweenEngine.h"
#include "view/components/Backdrop.h"

namespace dorplet {

Nav::Nav(GpuDisplay& gpu)
    : _backdrop(emplace<GpuImage>(GpuTexture::fromColor(2, 2, 0xCC09558E))),
      _menu(emplace<MenuDropdown>(gpu.classicOverlay())) {}

void Nav::init(const QRectF& area, double iconScale) {
    _area = area;
    _iconScale = Backdrop::isWide(area) ? iconScale : 1;
    // The view has to be in position before this, as intro drops it back to this height.
    _restY = y();

    _backdrop.setPosition(area.topLeft());
    _backdrop.setSize(area.size());
    _backdrop.setTouchable(false);
    TweenEngine::to(_backdrop, 0, {.autoAlpha = 0});
    _backdropTap.gestureRecognized.add(&_menu, &MenuDropdown::close);

    _menu.setScale(0.8);
    TweenEngine::to(_menu, 0, {.autoAlpha = 0});
    _menu.onChange.add(this, &Nav::dim);
}

void Nav::intro(double delay) {
    stopMoving();
    setTouchable(true);
    // The menu is drawn at 0.8, so its point lies outside the area. With right 1000, top -600 and
    // an icon scale of 1 it is (1200, -740), which shows at (960, -592).
    _menu.reposition((_area.right() + 200) * _iconScale, _area.top() - 140 * _iconScale);

    setY(_restY - 300);
    TweenEngine::to(*this, 0.5, {.y = _restY, .delay = delay, .ease = Ease::BackOut});
    TweenEngine::to(*this, Settings::DURATION_FADE, {.autoAlpha = 1, .delay = delay});
    TweenEngine::to(_menu, Settings::DURATION_FADE, {.autoAlpha = 1, .delay = delay});
}

void Nav::outro(Callback onComplete) {
    stopMoving();
    // A menu that was open, or opened during the fade, would keep the classic overlay hidden.
    setTouchable(false);
    _menu.close();

    TweenEngine::to(_menu, 0.5, {.autoAlpha = 0});
    TweenEngine::to(*this, 0.5, {.autoAlpha = 0, .onComplete = std::move(onComplete)});
}

void Nav::dim(bool isMenuOpen) {
    _backdrop.setTouchable(isMenuOpen);
    TweenEngine::to(_backdrop, Settings::DURATION_FADE, {.autoAlpha = isMenuOpen ? 1 : 0});
}

void Nav::stopMoving() {
    TweenEngine::killTweensOf(*this);
    TweenEngine::killTweensOf(_menu);
}

} // namespace dorplet
