/*
 * Shows one picture at a time in a stretchable frame with a close button, over a coloured sheet.
 * init builds the fixed parts, showImage fits a picture into the area and springs the view in, and
 * outro fades it and then drops the picture. The close button only sends a signal, so a listener
 * has to start the outro.
 */
#include "view/photo/PhotoFullscreen.h"

#include "app/Settings.h"
#include "framework/assets/TextureAssets.h"
#include "framework/view/LayoutUtil.h"
#include "model/ids/GfxId.h"
#include "platform/controls/NineSliceImage.h"
#include "platform/display/GpuImage.h"
#include "platform/tween/TweenEngine.h"
#include "view/maker/MButton.h"

namespace dorplet {

namespace {

constexpr QMarginsF MARGINS(50, 50, 50, 50);
constexpr QRgb BLANK_PAPER = 0xFFFFF6E0;

} // namespace

void PhotoFullscreen::init(const QRectF& area) {
    _area = area;
    // At 1.1 times the area, the sheet still reaches the edges when the elastic spring swings a
    // little below full scale.
    LayoutUtil::pivot(emplace<GpuImage>(GpuTexture::fromColor(1.1 * area.width(), 1.1 * area.height(), 0xFFFFDF35)));
    _frame = &emplace<NineSliceImage>(_gfx.getTexture(GfxId::BORDER_PHOTO), QRectF(94, 80, 76, 46));
    _closeButton = &emplace<MButton>(_gfx.image(GfxId::PHOTO_BTN_CLOSE_NEW));
    _closeButton->onClick.add(this, [this] { signal_close.dispatch(); });
    setAlpha(0);
}

void PhotoFullscreen::showImage(const QString& id) {
    if (id.isEmpty())
        return;

    constexpr QSizeF blank = Settings::ACTIVITY_STEP_IMAGE_SIZE;
    const GpuTexture texture =
        _gfx.hasTexture(id) ? _gfx.getTexture(id) : GpuTexture::fromColor(blank.width(), blank.height(), BLANK_PAPER);
    // Small pictures are enlarged too. An area of 1100 by 900 leaves 1000 by 800, so a 400 by 400
    // picture becomes 800 by 800.
    const QSizeF size = texture.size().scaled(_area.size().shrunkBy(MARGINS), Qt::KeepAspectRatio);

    removeImage();
    // Index 1 is above the sheet and below the frame and the button.
    _image = &addChildAt(std::make_shared<GpuImage>(texture), 1);
    LayoutUtil::pivot(*_image);
    _image->setSize(size);

    _frame->setSize(size * 1.01);
    LayoutUtil::pivot(*_frame);
    _closeButton->setPosition((_frame->width() - _closeButton->width()) / 2,
                              (_closeButton->height() - _frame->height()) / 2);

    // An outro still running would fade the new picture and then remove it.
    TweenEngine::killTweensOf(*this);
    setScale(1.2);
    setAlpha(1);
    TweenEngine::to(*this, Settings::DURATION_BOUNCE, {.scale = 1, .ease = Ease::ElasticOut});
}

void PhotoFullscreen::outro(Callback onComplete) {
    const auto finish = [this, onComplete = std::move(onComplete)] {
        removeImage();
        onComplete();
    };
    TweenEngine::to(*this, 0.15, {.scale = 0.8, .alpha = 0, .onComplete = finish});
}

void PhotoFullscreen::removeImage() {
    if (_image)
        std::exchange(_image, nullptr)->removeFromParent();
}

} // namespace dorplet
