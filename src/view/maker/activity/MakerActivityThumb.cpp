/*
 * Lays a picture under a border and stretches it to the border's size, so pictures of different
 * sizes fill the same frame; taps on the border go out through onClick.
 */
#include "view/maker/activity/MakerActivityThumb.h"

#include "framework/assets/TextureAssets.h"
#include "model/ids/GfxId.h"
#include "platform/display/GpuImage.h"

namespace dorplet {

MakerActivityThumb::MakerActivityThumb(TextureAssets& gfx)
    : _gfx(gfx), _picture(emplace<GpuImage>()), _frame(add(gfx.image(GfxId::BORDER_ACT_PIC))), _tap(_frame) {
    _picture.setX(2);
    _tap.gestureRecognized.add(this, [this] { onClick.dispatch(); });
}

void MakerActivityThumb::populate(const QString& image) {
    _picture.setTexture(_gfx.getTexture(image));
    _picture.readjustSize();
    // Starting 2 to the right, the picture is made 2 narrower to end at the frame's right edge.
    _picture.setSize(_frame.width() - _picture.x(), _frame.height());
}

} // namespace dorplet
