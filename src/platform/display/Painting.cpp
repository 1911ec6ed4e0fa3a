#include "platform/display/Painting.h"

#include "platform/display/Pixels.h"

#include <QPainter>

namespace dorplet {

namespace {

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

/// Strip by strip, which keeps the layers small enough for the processor's cache.
void paintGroup(QPainter& painter, const MaskedGroup& group, const QRect& region) {
    constexpr int STRIP_HEIGHT = 64;
    for (int top = region.top(); top <= region.bottom(); top += STRIP_HEIGHT) {
        const QRect strip = QRect(region.left(), top, region.width(), STRIP_HEIGHT) & region;
        painter.drawImage(strip.topLeft(), maskedLayerOf(group, strip));
    }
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

} // namespace dorplet
