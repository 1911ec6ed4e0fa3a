/*
 * Lays a picker's closed and open images over each other and switches their visibility so that
 * exactly one shows, at first the closed one.
 */
#include "view/activities/PickerBgSprite.h"

#include "framework/assets/TextureAssets.h"
#include "platform/display/GpuImage.h"

namespace dorplet {

PickerBgSprite::PickerBgSprite(TextureAssets& gfx, const QString& defaultId, const QString& openId)
    : _default(add(gfx.image(defaultId))), _open(add(gfx.image(openId))) {
    _open.setX(-2);
    close();
}

QSizeF PickerBgSprite::getSize() const {
    return _default.bounds().size();
}

void PickerBgSprite::show(bool isOpen) {
    _default.setVisible(!isOpen);
    _open.setVisible(isOpen);
}

} // namespace dorplet
