#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/GpuTexture.h"

namespace dorplet {

/// Shows a texture, at first in its natural size.
class GpuImage : public DisplayObject {
public:
    explicit GpuImage(const GpuTexture& texture = {});

    const GpuTexture& texture() const { return _use->texture(); }
    /// The new texture is stretched to the size the image has, until `readjustSize`.
    void setTexture(const GpuTexture& texture);
    /// Takes the texture's natural size; the scale stays.
    void readjustSize() { _size = texture().size(); }

    /// The tint, 0xRRGGBB, by which the texture's colours are multiplied.
    void setColor(QRgb rgb) { _color = rgb & RGB_MASK; }

protected:
    QRectF contentBounds(const QTransform& transform) const override { return transform.mapRect(box()); }
    void draw(DrawList& list) const override;

private:
    QRectF box() const;

    std::optional<TextureUse> _use;
    QSizeF _size;
    QRgb _color = 0xFFFFFF;
};

} // namespace dorplet
