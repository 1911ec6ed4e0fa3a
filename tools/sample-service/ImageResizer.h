#pragma once

#include <QCache>
#include <QFileInfo>
#include <QImage>
#include <mutex>

namespace dorplet {

/// The middle of an image, scaled to fill `size` without stretching.
QImage scaledToCover(const QImage& image, QSize size);

/// Makes image files of the size asked for, and remembers the latest. Any thread may call it.
class ImageResizer {
public:
    static constexpr int MAX_SIDE = 4096;

    /// In the format of `file`. A side of 0 follows from the other side, and 0 x 0 is the image's own size.
    QByteArray resized(const QFileInfo& file, QSize size);

private:
    static constexpr int CACHE_BYTES = 48 << 20;

    std::mutex _mutex;
    QCache<QString, QByteArray> _cache{CACHE_BYTES};
};

} // namespace dorplet
