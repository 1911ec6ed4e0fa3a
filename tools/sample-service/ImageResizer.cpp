/*
 * Crops, scales and encodes images, and keeps the encoded bytes in a cache that its lock guards.
 */
#include "sample-service/ImageResizer.h"

#include "sample-service/Refusal.h"

#include <QBuffer>
#include <QDateTime>

namespace dorplet {

namespace {

/// Above 90, Qt keeps the colours at full resolution, which outlines need.
constexpr int JPEG_QUALITY = 92;

QSize completed(QSize asked, QSize own) {
    if (asked.isNull())
        return own;
    if (!asked.isEmpty())
        return asked;
    // The open side gets the largest bound, so the given side decides: 800 x 0 for an image of
    // 1600 x 1200 gives 800 x 600. A very tall image is held to MAX_SIDE and comes out narrower
    // than asked.
    const QSize bounds(asked.width() ? asked.width() : ImageResizer::MAX_SIDE,
                       asked.height() ? asked.height() : ImageResizer::MAX_SIDE);
    return own.scaled(bounds, Qt::KeepAspectRatio).expandedTo({1, 1});
}

QByteArray encodeResized(const QFileInfo& file, QSize size) {
    const QImage image(file.filePath());
    const bool isPng = file.suffix() == "png";
    QBuffer buffer;
    if (image.isNull() || !scaledToCover(image, completed(size, image.size()))
                               .save(&buffer, isPng ? "png" : "jpg", isPng ? -1 : JPEG_QUALITY))
        throw Refusal(Refusal::BrokenCatalogue, "Cannot read the image " + file.fileName() + ".");
    return buffer.data();
}

} // namespace

QImage scaledToCover(const QImage& image, QSize size) {
    // The largest part of the image that has the shape of `size`: 400 x 400 from 1600 x 1200 keeps
    // 1200 x 1200, starting at (200, 0).
    const QSize kept = size.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    const QPoint corner((image.width() - kept.width()) / 2, (image.height() - kept.height()) / 2);
    return image.copy(QRect(corner, kept)).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray ImageResizer::resized(const QFileInfo& file, QSize size) {
    // The modification time is in the key, so an edited file is encoded anew.
    const QString key = QString("%1 %2 %3 ")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(file.fileTime(QFile::FileModificationTime).toMSecsSinceEpoch()) +
                        file.canonicalFilePath();
    {
        // The entry is copied under the lock, as an insert elsewhere may delete it. Encoding
        // happens without the lock, so two threads may both make the same image.
        const std::scoped_lock lock(_mutex);
        if (const QByteArray* known = _cache.object(key))
            return *known;
    }
    const QByteArray bytes = encodeResized(file, size);
    const std::scoped_lock lock(_mutex);
    // The cache owns the new array and deletes it at once if it exceeds the limit, so the local
    // copy is returned.
    _cache.insert(key, new QByteArray(bytes), bytes.size());
    return bytes;
}

} // namespace dorplet
