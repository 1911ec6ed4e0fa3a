#pragma once

#include "platform/display/GpuTexture.h"
#include "platform/display/VectorArt.h"

#include <QImage>
#include <QPainter>

namespace dorplet {

inline QImage filledImage(QSize size, QRgb rgb) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(rgb));
    return image;
}

inline GpuTexture textureOf(const QImage& image, double scale = 1) {
    GpuTexture texture;
    texture.supply({image, scale});
    return texture;
}

inline std::shared_ptr<const VectorArt> discArt(const QRectF& bounds, QRgb rgb) {
    return std::make_shared<VectorArt>(VectorArt{bounds, [=](QPainter& painter) {
                                                     painter.setPen(Qt::NoPen);
                                                     painter.setBrush(QColor(rgb));
                                                     painter.drawEllipse(bounds);
                                                 }});
}

/// The pixels in which a colour channel differs by more than `tolerance`.
inline int differingPixels(const QImage& one, const QImage& other, int tolerance) {
    int count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            count +=
                std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))}) > tolerance;
        }
    }
    return count;
}

} // namespace dorplet
