/*
 * Shows lines of text as a list that fades in and out, with an optional badge beside it. populate
 * reads the badge flag at the moment it is called, so showEyfs has to come first if the list is to
 * make room.
 */
#include "view/maker/activity/MakerActivityWhy.h"

#include "app/Settings.h"
#include "framework/assets/TextureAssets.h"
#include "model/ids/GfxId.h"
#include "platform/display/GpuImage.h"
#include "platform/tween/TweenEngine.h"
#include "view/maker/activity/BulletList.h"
#include "view/maker/activity/PoolLearningItemRenderer.h"

namespace dorplet {

MakerActivityWhy::MakerActivityWhy(TextureAssets& gfx)
    : _gfx(gfx),
      _list(emplace<BulletList>(QSizeF(Settings::ACTIVITY_STEP_WIDTH_NO_THUMB, Settings::ACTIVITY_STEP_HEIGHT))) {
    // Replaces the shared stock of rows. The pool keeps a reference to gfx for rows it makes
    // later.
    PoolLearningItemRenderer::initialize(PoolLearningItemRenderer::USUAL_SIZE, gfx);
    setAlpha(0);
}

void MakerActivityWhy::showEyfs() {
    GpuImage& badge = add(_gfx.image(GfxId::ACT_EYFS));
    badge.setPosition(1060, 40);
    badge.setTouchable(false);
    _hasBadge = true;
}

void MakerActivityWhy::populate(const QStringList& lines) {
    _list.populate(lines, _hasBadge ? 900 : 1400);
}

void MakerActivityWhy::show() {
    TweenEngine::to(*this, Settings::DURATION_FADE, {.autoAlpha = 1});
}

void MakerActivityWhy::hide() {
    TweenEngine::to(*this, Settings::DURATION_FADE, {.autoAlpha = 0});
}

} // namespace dorplet
