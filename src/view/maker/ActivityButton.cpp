/*
 * Puts a label on a background image and shrinks it when the text is too wide. The field first
 * sizes itself to its text, which gives the width to compare with the room on the image. Enabling
 * and disabling changes the tap recogniser and the look together.
 */
#include "view/maker/ActivityButton.h"

#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"
#include "model/ids/FntId.h"

namespace dorplet {

namespace {
constexpr double RIGHT_MARGIN = 70;
} // namespace

ActivityButton::ActivityButton(TextureAssets& gfx, TextAssets& txt, const QString& bgId, const QString& labelId,
                               QRgb labelColour, double labelXOffset, double labelYOffset, double defaultFontSize) {
    const GpuImage& background = add(gfx.image(bgId));
    // An image 600 wide with a label offset of 50 leaves 600 - 50 - 70 = 480 for the text.
    const QSizeF room(background.width() - labelXOffset - RIGHT_MARGIN, background.height());

    _tf = &emplace<GpuTextField>(room.width(), room.height(), txt.text(labelId), FntId::DORPLET, defaultFontSize,
                                 labelColour, true);
    _tf->setAutoSize(GpuTextField::AutoSize::Horizontal);
    _tf->setHAlign(HAlign::Left);
    _tf->setVAlign(VAlign::Center);
    _tf->setPosition(labelXOffset, labelYOffset);

    if (_tf->width() > room.width()) {
        // Text 600 wide in a room of 480 gives a scale of 0.8.
        const double scale = room.width() / _tf->width();
        _tf->setAutoSize(GpuTextField::AutoSize::None);
        _tf->setScale(scale);
        // Scaling shortens the field from its top edge, so half the lost height is added to keep
        // it centred: at 0.8 a room 200 high moves it down by 20.
        _tf->setY(room.height() * (1 - scale) / 2 + labelYOffset);
    }
    _tap.gestureRecognized.add(this, [this] { onClick.dispatch(this); });
}

void ActivityButton::setEnabled(bool enabled) {
    _tap.setEnabled(enabled);
    setDesaturated(!enabled);
    setAlpha(enabled ? 1 : 0.95);
}

} // namespace dorplet
