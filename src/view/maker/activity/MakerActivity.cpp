/*
 * Shows one activity over a fixed backdrop and moves it in and out. Whatever moves hangs from the
 * inner sprite, which intro and outro tween, while the backdrop is its sibling and stays put. init
 * has to run before the other calls, since it creates the two children they dereference. Taps on
 * the panel and the buttons leave as this view's own signals.
 */
#include "view/maker/activity/MakerActivity.h"

#include "app/Settings.h"
#include "framework/assets/SoundAssets.h"
#include "framework/audio/AudioGroup.h"
#include "framework/view/LayoutUtil.h"
#include "model/ids/GfxId.h"
#include "model/ids/LocId.h"
#include "model/ids/SndId.h"
#include "platform/tween/TweenEngine.h"
#include "view/components/Backdrop.h"
#include "view/maker/ActivityButton.h"
#include "view/maker/activity/MakerActivityContent.h"

namespace dorplet {

MakerActivity::MakerActivity(TextureAssets& gfx, TextAssets& txt, SoundAssets& snd, GpuJuggler& jug)
    : _gfx(gfx), _txt(txt), _snd(snd), _jug(jug) {}

void MakerActivity::init(const QRectF& area) {
    emplace<Backdrop>(_gfx, area, GfxId::FILLER_LOCATION, 0xFFFFDE39);
    _innerArea = &emplace<GpuSprite>();

    _content = &_innerArea->emplace<MakerActivityContent>(_gfx, _txt, _snd, _jug);
    LayoutUtil::pivot(*_content);
    _content->signal_video.add(this, [this] { signal_video.dispatch(); });
    addButtons();
}

void MakerActivity::populate(const QString& title, const QString& introCopy, const QString& introThumb,
                             const std::vector<const IActivityStep*>& steps, const QStringList& learning,
                             bool hasVideo) {
    // The old pages must leave the pager before populateSteps adds new ones, or they would stay in
    // front of them.
    clear();
    _content->populateTabs(title, hasVideo);
    _content->populateWhy(learning);
    _content->populateSteps(introCopy, introThumb, steps);
    _content->setState(MakerActivityContent::STATE_DEFAULT);
}

void MakerActivity::clear() {
    _content->clear();
}

// Tweens both x and alpha because outro changes one or the other. A running exit is killed first
// so that it can't pull against this tween.
void MakerActivity::intro() {
    TweenEngine::killTweensOf(*_innerArea);
    _innerArea->setTouchable(true);
    TweenEngine::to(*_innerArea, Settings::DURATION_FADE, {.x = 0, .alpha = 1});
}

void MakerActivity::outro(bool slide, Callback complete) {
    _content->stopAudio();
    TweenEngine::killTweensOf(*_innerArea);
    _innerArea->setTouchable(false);

    if (slide) {
        // The slide is two tweens on x: 30 to the left in 0.2 s, then off to the right in 0.3 s.
        // The delay equals the first duration, so the two don't overlap and the whole exit takes
        // 0.5 s.
        TweenEngine::to(*_innerArea, 0.2, {.x = by(-30), .ease = Ease::QuadInOut});
        TweenEngine::to(*_innerArea, 0.3, {.x = stageWidth(), .delay = 0.2, .onComplete = std::move(complete)});
    } else {
        TweenEngine::to(*_innerArea, Settings::DURATION_FADE, {.alpha = 0, .onComplete = std::move(complete)});
    }
}

void MakerActivity::addButtons() {
    const double right = _content->width() / 2;
    // The y of the buttons' lower edge, measured from the panel's middle: a panel 1000 high gives
    // 530, so a button 100 high is placed at 430.
    const double bottom = _content->height() / 2 + 30;

    auto& back =
        _innerArea->emplace<ActivityButton>(_gfx, _txt, GfxId::BTN_BACK, LocId::BTN_BACK, 0xFFFFFF, 135, 9, 104);
    back.setPosition(-right, bottom - back.height());
    back.onClick.add(this, [this](ActivityButton* button) { signal_back.dispatch(button); });

    auto& seeAll =
        _innerArea->emplace<ActivityButton>(_gfx, _txt, GfxId::BTN_SEE_ALL, LocId::BTN_SEE_ALL, 0xFFFFFF, 128, 9, 83);
    seeAll.setPosition(right - seeAll.width() - 5, bottom - seeAll.height());
    seeAll.onClick.add(this, [this] {
        signal_all_activities.dispatch();
        _snd.getGroup(SndId::VOICE).play(SndId::BTN_SEE_ALL);
    });
}

} // namespace dorplet
