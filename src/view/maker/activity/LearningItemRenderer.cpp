/*
 * Lays out a bullet beside a text field that grows downwards, as a row that can be emptied and
 * filled again.
 */
#include "view/maker/activity/LearningItemRenderer.h"

#include "framework/assets/TextureAssets.h"
#include "framework/utils/StringUtils.h"
#include "model/ids/FntId.h"
#include "model/ids/GfxId.h"
#include "platform/display/GpuImage.h"
#include "platform/display/GpuTextField.h"

namespace dorplet {

LearningItemRenderer::LearningItemRenderer(TextureAssets& gfx)
    : _text(emplace<GpuTextField>(0, 0, QString(), FntId::CALIBRI, 75)) {
    GpuImage& bullet = add(gfx.image(GfxId::BULLET));
    bullet.setY(25);

    // A bullet 20 wide puts the text at x 80, which indent() reports and BulletList subtracts from
    // its own width.
    _text.setX(4 * bullet.width());
    _text.setHAlign(HAlign::Left);
    _text.setVAlign(VAlign::Top);
    _text.setAutoSize(GpuTextField::AutoSize::Vertical);
}

double LearningItemRenderer::indent() const {
    return _text.x();
}

void LearningItemRenderer::populate(const QString& text, double textWidth) {
    _text.setWidth(textWidth);
    _text.setText(StringUtils::removePaddingSpaces(text));
}

// Only the text is cleared; the width stays until the next populate() sets it.
void LearningItemRenderer::recycle() {
    _text.setText({});
}

} // namespace dorplet
