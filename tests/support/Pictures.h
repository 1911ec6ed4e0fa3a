#pragma once

#include "platform/display/GpuTexture.h"
#include "platform/display/VectorArt.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>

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

/// A file of noise in a picture format ("PNG", "JPEG"). Noise fills a JPEG's scans with stuffed bytes.
inline QByteArray noisePicture(const char* format, QSize size = {32, 32}, bool isProgressive = false) {
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(size.width());
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xff000000);
    }
    QBuffer file;
    QImageWriter writer(&file, format);
    writer.setProgressiveScanWrite(isProgressive);
    writer.write(image);
    return file.data();
}

/// The JPEG with an Exif segment, as cameras write one, that holds a thumbnail: a JPEG with an end-of-image marker of
/// its own.
inline QByteArray withThumbnail(const QByteArray& jpeg, const QByteArray& thumbnail) {
    const QByteArray exif = QByteArray("Exif\0\0MM\0*\0\0\0\x08\0\0\0\0\0\0", 20) + thumbnail;
    const auto length = static_cast<quint16>(exif.size() + 2);
    return jpeg.first(2) + "\xff\xe1" + char(length >> 8) + char(length & 0xff) + exif + jpeg.sliced(2);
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
