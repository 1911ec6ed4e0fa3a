/*
 * Builds the home screen and plays its entry and exit. init() has to run first: it makes the
 * banner, the buttons, the entry timeline and the stored area that the other methods rely on. A
 * tap on a button pulses it, and only after the pulse does the matching request signal go out to
 * the listener.
 */
#include "view/mainscreen/MainScreen.h"

#include "framework/view/LayoutUtil.h"
#include "model/ids/FntId.h"
#include "model/ids/GfxId.h"
#include "model/ids/SndId.h"
#include "platform/display/GpuTextField.h"
#include "platform/tween/TweenEngine.h"
#include "view/components/Backdrop.h"

namespace dorplet {

namespace {
/// Below this height the banner shrinks; up to it the buttons stand closer together.
constexpr double LOW_AREA = 1100;
/// The area's corner lies just off screen.
constexpr QPointF VERSION_INSET(10, 4);
} // namespace

MainScreen::MainScreen(TextureAssets& gfx, SoundAssets& snd)
    : _gfx(gfx), _fx(snd.getGroup(SndId::FX)), _voice(snd.getGroup(SndId::VOICE)) {}

void MainScreen::init(const QRectF& area, double visibleLeft) {
    _area = area;
    GpuImage& rightFiller = emplace<Backdrop>(_gfx, area, GfxId::FILLER_LANDING).rightFiller();
    rightFiller.setX(rightFiller.x() + 10);

    // The banner gets its place and scale before the buttons are made, since their height is
    // worked out from its lower edge.
    _banner = &emplace<Banner>(_gfx);
    _banner->setY(area.top() + 20);
    if (area.height() < LOW_AREA)
        _banner->setScale(0.85);

    // The two textures bear each other's names.
    const double spread = area.height() > LOW_AREA ? 420 : 360;
    MSButton& seeAll = addButton(GfxId::MAIN_BTN_MAKE, -spread);
    MSButton& make = addButton(GfxId::MAIN_BTN_PHOTOS, spread);
    // Makes the button as tall as the distance from the banner's lower edge to 10 below the area.
    // With the edge at -200 and the bottom at 600 that is 810.
    seeAll.setHeight(std::abs(_banner->y() + _banner->height() - area.bottom() - 10));
    // Setting the height has changed only the vertical scale. Applying that to both axes keeps the
    // picture's proportions, and giving it to the second button keeps the pair alike.
    _buttonScale = seeAll.scaleY();
    seeAll.setScale(_buttonScale);
    make.setScale(_buttonScale);
    seeAll.onClick.add(this, &MainScreen::seeAllTapped);
    make.onClick.add(this, &MainScreen::makeTapped);

    // The target x is the area's middle on the stage: 1200 wide with its left edge at -100 gives
    // 500. The starting points off screen are taken from the heights, so the scaling has to be
    // finished by now.
    _entry.to(*this, 0.5, {.x = area.width() * 0.5 + visibleLeft, .alpha = 1})
        .then()
        .from(*_banner, 0.75, {.y = area.top() - _banner->height(), .ease = Ease::ElasticOut})
        .from(seeAll, 0.75, {.y = area.bottom() + seeAll.height(), .delay = 0.5, .ease = Ease::ElasticOut})
        .from(make, 0.75, {.y = area.bottom() + make.height(), .delay = 0.75, .ease = Ease::ElasticOut});
}

void MainScreen::setVersion(const QString& label) {
    auto& field = emplace<GpuTextField>(0, 0, label, FntId::SASSOON_SANS_STD, 20, 0xFFFFFF);
    field.setHAlign(HAlign::Right);
    field.setAutoSize(GpuTextField::AutoSize::Both);
    // Pinned by its bottom right corner, so a longer label grows to the left and stays on screen.
    LayoutUtil::pivot(field, "bottom", "right");
    field.setPosition(_area.bottomRight() - VERSION_INSET);
}

void MainScreen::intro(bool speak) {
    // Ends an exit still sliding the screen away, which would compete with the entry for x.
    TweenEngine::killTweensOf(*this);
    _banner->play();
    if (speak)
        _voice.play(SndId::FIND_ACTIVITY, 1000);
    _entry.play();
}

void MainScreen::outro(Callback onComplete) {
    const auto finish = [this, onComplete = std::move(onComplete)] {
        _banner->stop();
        // The entry fades alpha up to 1, so the screen is left clear for the next time.
        setAlpha(0);
        onComplete();
    };
    _fx.stopAll();
    // A short move of 30 to the right comes first, then the slide to the left. The completion runs
    // 1.2 seconds after the start.
    TweenEngine::to(*this, 0.2, {.x = by(30), .ease = Ease::QuadInOut});
    TweenEngine::to(*this, 1, {.x = -_area.width(), .delay = 0.2, .onComplete = guarded(this, finish)});
}

MSButton& MainScreen::addButton(const QString& textureId, double x) {
    auto& button = emplace<MSButton>(_gfx.image(textureId));
    button.setPosition(x, _area.bottom() - 10);
    return button;
}

void MainScreen::pulse(MSButton& button, Callback onComplete) {
    TweenEngine::to(button, 0.3, {.scale = 0.9 * _buttonScale, .ease = Ease::BackIn});
    TweenEngine::to(button, 0.3, {.scale = _buttonScale, .delay = 0.3});
    // Not the tween's own completion, which a child tapping on and on would put off for ever.
    TweenEngine::delayedCall(0.6, this, std::move(onComplete));
}

void MainScreen::seeAllTapped(MSButton* button) {
    pulse(*button, [this] { onReqSeeAll.dispatch(); });
}

void MainScreen::makeTapped(MSButton* button) {
    _voice.play(SndId::DORPLET_YIPEE);
    // The request goes out 1.1 seconds after the tap: 0.6 for the pulse and 0.5 more.
    pulse(*button, [this] { TweenEngine::delayedCall(0.5, this, [this] { onReqChildFind.dispatch(); }); });
}

} // namespace dorplet
