/*
 * Packs a picture, row by row from the top, into pairs of a length and a pixel, and fills an image
 * from them again. The byte form is the runs just as they lie in memory, so it depends on the byte
 * order and on the layout of Run.
 */
#include "platform/display/drawing/RunLengthImage.h"

#include "platform/core/Error.h"

namespace dorplet {

RunLengthImage::RunLengthImage(const QImage& image) : _size(image.size()) {
    const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < _size.height(); ++y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        for (const QRgb* const end = pixel + _size.width(); pixel != end;) {
            const QRgb* const first = pixel;
            while (pixel != end && *pixel == *first)
                ++pixel;
            _runs.push_back({quint32(pixel - first), *first});
        }
    }
}

RunLengthImage::RunLengthImage(QSize size, const QByteArray& bytes) : _size(size), _runs(bytes.size() / sizeof(Run)) {
    std::copy_n(bytes.constData(), _runs.size() * sizeof(Run), reinterpret_cast<char*>(_runs.data()));
    qint64 pixels = 0;
    // expanded() writes the runs without a check of its own, so their lengths must add up exactly.
    // The 64-bit sum keeps large lengths from wrapping round to a match.
    for (const Run& run : _runs)
        pixels += run.length;
    if (size.isEmpty() || pixels != qint64{size.width()} * size.height())
        throw Error("the picture is damaged");
}

QByteArray RunLengthImage::toBytes() const {
    return {reinterpret_cast<const char*>(_runs.data()), qsizetype(_runs.size() * sizeof(Run))};
}

QImage RunLengthImage::expanded() const {
    QImage image(_size, QImage::Format_ARGB32_Premultiplied);
    // Four-byte pixels leave no padding between rows, so one pointer can run through the whole
    // image.
    auto* pixel = reinterpret_cast<QRgb*>(image.bits());
    for (const Run& run : _runs)
        pixel = std::fill_n(pixel, run.length, run.pixel);
    return image;
}

} // namespace dorplet
