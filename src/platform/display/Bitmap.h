#pragma once

#include "platform/display/DisplayObject.h"

#include <QImage>

namespace dorplet {

/// Shows an image on the classic layer, smoothed, one unit to a pixel.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(const QImage& image = {});
    /// A surface of a fixed size over which every image is stretched, as for the frames of a camera or a video.
    explicit Bitmap(QSizeF size);

    const QImage& image() const { return _image; }
    void setImage(const QImage& image);

protected:
    QRectF contentBounds(const QTransform& transform) const override { return transform.mapRect(box()); }
    void draw(DrawList& list) const override;

private:
    QRectF box() const { return {QPointF(), _fixedSize.value_or(_image.size())}; }

    QImage _image;
    std::optional<QSizeF> _fixedSize;
};

} // namespace dorplet
