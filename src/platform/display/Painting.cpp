#include "platform/display/Painting.h"

#include "platform/display/Pixels.h"

#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>

namespace dorplet {

namespace {

/// A strip stays in the processor's cache while one layer after another is laid on it.
constexpr int STRIP_HEIGHT = 32;
/// Less than this is not worth waking a thread for.
constexpr qint64 PIXELS_PER_THREAD = 400'000;

std::vector<QRect> stripsOf(const std::vector<QRect>& region) {
    std::vector<QRect> strips;
    for (const QRect& rect : region) {
        for (int top = rect.top(); top <= rect.bottom(); top += STRIP_HEIGHT)
            strips.push_back(QRect(rect.left(), top, rect.width(), STRIP_HEIGHT) & rect);
    }
    return strips;
}

/// Runs `work` on threads of Qt's own pool and waits for them. Anywhere else, Qt's painter would split each stroke
/// among those threads, which costs more than it gains.
void runOnPool(qint64 threadsWanted, const std::function<void()>& work) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = static_cast<int>(std::min<qint64>(threadsWanted, pool.maxThreadCount()));
    // Shared: a thread may still be inside `release` when the wait ends.
    const auto finished = std::make_shared<QSemaphore>();
    for (int thread = 0; thread < threads; ++thread) {
        pool.start([&work, finished] {
            work();
            finished->release();
        });
    }
    finished->acquire(threads);
}

QImage layerOf(const DrawItems& items, const QRect& region) {
    QImage layer(region.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.translate(-region.topLeft());
    paintItems(painter, items, region);
    painter.end();
    return layer;
}

QImage maskedLayerOf(const MaskedGroup& group, const QRect& region) {
    QImage layer = layerOf(group.content, region);
    QPainter painter(&layer);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, layerOf(group.mask, region));
    painter.end();
    return layer;
}

void paintGroup(QPainter& painter, const MaskedGroup& group, const QRect& region) {
    for (const QRect& strip : stripsOf({region}))
        painter.drawImage(strip.topLeft(), maskedLayerOf(group, strip));
}

bool needsSmoothing(const DrawItem& item) {
    const bool inOwnSize = item.transform.isIdentity() && item.rect.size() == item.image.size();
    return !item.image.isNull() && item.resampled.isNull() && !inOwnSize;
}

void paintItem(QPainter& painter, const DrawItem& item, const QRect& region) {
    painter.setClipRect(region);
    painter.setTransform(item.transform, true);
    painter.setOpacity(item.alpha);
    // Upright edges stay hard, so that neighbours meet without a seam.
    painter.setRenderHint(QPainter::Antialiasing, !item.isUpright());
    // Qt blends by its fastest route only without this hint.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, needsSmoothing(item));
    if (item.group)
        paintGroup(painter, *item.group, region);
    else if (!item.resampled.isNull())
        painter.drawImage(pixelsOf(item.rect).topLeft(), item.resampled);
    else if (!item.image.isNull())
        painter.drawImage(item.rect, item.image);
    else
        painter.fillRect(item.rect, QColor::fromRgba(item.fill));
}

} // namespace

void paintItems(QPainter& painter, const DrawItems& items, const QRect& region) {
    const auto cover = std::find_if(items.rbegin(), items.rend(), [&](const auto& item) { return item.hides(region); });
    const QTransform base = painter.transform();
    for (auto item = cover == items.rend() ? items.begin() : cover.base() - 1; item != items.end(); ++item) {
        if (const QRect touched = item->area & region; !touched.isEmpty()) {
            paintItem(painter, *item, touched);
            painter.setTransform(base);
        }
    }
}

void paintItems(QImage& target, const DrawItems& items, const std::vector<QRect>& region) {
    const std::vector<QRect> strips = stripsOf(region);
    qint64 pixels = 0;
    for (const QRect& rect : region)
        pixels += qint64{rect.width()} * rect.height();

    uchar* const bits = target.bits();
    std::atomic<std::size_t> taken = 0;
    runOnPool(1 + pixels / PIXELS_PER_THREAD, [&] {
        // An image takes one painter at a time, so each thread has its own on the same memory.
        QImage canvas(bits, target.width(), target.height(), target.bytesPerLine(), target.format());
        QPainter painter(&canvas);
        for (std::size_t index = taken++; index < strips.size(); index = taken++)
            paintItems(painter, items, strips[index]);
    });
}

} // namespace dorplet
