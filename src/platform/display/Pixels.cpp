/*
 * Prepares 32-bit images for drawing: converts them, cuts out views, tints them and rounds
 * rectangles to whole pixels. The views and tints read each pixel as a `QRgb`, so images go
 * through `inDrawingFormat` first unless they already have such a format.
 */
#include "platform/display/Pixels.h"

#include <span>

namespace dorplet {

namespace {

bool isOpaque(const QImage& image, const QRect& part) {
    for (int y = part.top(); image.hasAlphaChannel() && y <= part.bottom(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)) + part.x(), part.width());
        if (!std::ranges::all_of(row, [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

} // namespace

QImage inDrawingFormat(const QImage& image) {
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QImage viewOf(const QImage& image, const QRect& part) {
    // An empty part, or one that sticks out of the image, gives a null image.
    if (part.isEmpty() || !image.rect().contains(part))
        return {};
    const uchar* first = image.constScanLine(part.y()) + part.x() * sizeof(QRgb);
    const QImage::Format format = isOpaque(image, part) ? QImage::Format_RGB32 : image.format();
    const QImageCleanupFunction release = [](void* whole) { delete static_cast<QImage*>(whole); };
    // The view points into the whole image's memory and steps by its row length. The new `QImage`
    // on the heap is a handle that keeps that memory alive until Qt calls `release` for the last
    // copy of the view.
    return {first, part.width(), part.height(), image.bytesPerLine(), format, release, new QImage(image)};
}

QRgb recoloured(QRgb argb, QRgb tint, bool desaturated) {
    const QRgb tinted = qRgba(qRed(argb) * qRed(tint) / 255, qGreen(argb) * qGreen(tint) / 255,
                              qBlue(argb) * qBlue(tint) / 255, qAlpha(argb));
    const int grey = qGray(tinted);
    return desaturated ? qRgba(grey, grey, grey, qAlpha(argb)) : tinted;
}

QImage recoloured(QImage image, QRgb tint, bool desaturated) {
    for (int y = 0; y < image.height(); ++y) {
        // `scanLine` detaches first if the pixels are shared, so the caller's image keeps its
        // colours.
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width()))
            pixel = recoloured(pixel, tint, desaturated);
    }
    return image;
}

QRect pixelsOf(const QRectF& rect) {
    // A little over a half, so that two edges which differ by a rounding error fall on the same side of a tie.
    constexpr double HALF = 0.500001;
    // The clamp keeps the result within an `int`. Edges 0.4 and 2.6 become 0 and 3, which gives
    // pixels 0 to 2, as the corner of a `QRect` is inclusive; a neighbour that starts at 2.6
    // begins with pixel 3.
    const auto edge = [](double at) { return static_cast<int>(std::floor(std::clamp(at, -1e8, 1e8) + HALF)); };
    return {QPoint(edge(rect.left()), edge(rect.top())), QPoint(edge(rect.right()) - 1, edge(rect.bottom()) - 1)};
}

} // namespace dorplet
