#include "platform/display/GpuImage.h"

namespace dorplet {

GpuImage::GpuImage(const GpuTexture& texture)
    : DisplayObject(DisplayKind::Gpu), _use(std::in_place, *this, texture), _size(texture.size()) {}

void GpuImage::setTexture(const GpuTexture& texture) {
    if (texture == this->texture())
        return;
    _size = box().size();
    _use.emplace(*this, texture);
}

void GpuImage::draw(DrawList& list) const {
    texture().draw(list, {QPointF(), texture().size()}, box(), _color);
}

QRectF GpuImage::box() const {
    // An image that was made before its texture had a size takes that size when it comes.
    return {QPointF(), _size.isEmpty() ? texture().size() : _size};
}

} // namespace dorplet
