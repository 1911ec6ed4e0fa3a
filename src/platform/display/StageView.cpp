/*
 * Flattens the stage into a list of items in target pixels and compares it with the last list to
 * find what to repaint. A call to update has to come before paint, which draws only the stored
 * items. Drawing and pointer mapping both rest on fitted, so they cannot disagree.
 */
#include "platform/display/StageView.h"

#include "platform/core/Scheduler.h"
#include "platform/display/DrawList.h"
#include "platform/display/Painting.h"

namespace dorplet {

std::vector<QRect> StageView::update(QSize target) {
    // The new size is stored first, so even a suspended stage is laid out again when the target is
    // resized.
    if (std::exchange(_target, target) == target && _stage.isSuspended())
        return {};
    _cache.beginFrame(Scheduler::current().now());
    DrawList list(_cache, screenRect(), fitted());
    _stage.flatten(list);
    DrawItems items = list.takeItems();
    const QRect whole(QPoint(), target);
    items.insert(items.begin(), {.area = whole, .rect = whole, .fill = qRgb(0, 0, 0)});

    std::vector<QRect> changed = changedRegion(_items, items);
    _items = std::move(items);
    for (QRect& rect : changed)
        rect &= whole;
    return changed;
}

void StageView::paint(QPainter& painter, const std::vector<QRect>& region) {
    for (const QRect& rect : region)
        paintItems(painter, _items, rect);
    countFrame();
}

void StageView::paint(QImage& target, const std::vector<QRect>& region) {
    paintItems(target, _items, region);
    countFrame();
}

void StageView::countFrame() {
    // Later, when the picture has gone to the screen.
    if (++_paintedFrames == 1)
        callLater(&_stage, [&stage = _stage] { stage.surface().windowHasPainted(); });
}

QRect StageView::screenRect() const {
    const QSize size = _stage.size().scaled(_target, Qt::KeepAspectRatio);
    // A 100 by 50 stage in a 300 by 300 target becomes 300 by 150, placed at (0, 75).
    return {QPoint(_target.width() - size.width(), _target.height() - size.height()) / 2, size};
}

QTransform StageView::fitted() const {
    const QRectF screen = screenRect();
    return QTransform::fromTranslate(screen.x(), screen.y())
        .scale(screen.width() / _stage.stageWidth(), screen.height() / _stage.stageHeight());
}

} // namespace dorplet
