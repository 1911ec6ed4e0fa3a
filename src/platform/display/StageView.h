#pragma once

#include "platform/display/DrawItem.h"
#include "platform/display/RasterCache.h"
#include "platform/display/Stage.h"

namespace dorplet {

/// A stage fitted into a target of any size, between black bars, and drawn frame after frame. All is in the target's
/// pixels.
class StageView {
public:
    explicit StageView(Stage& stage) : _stage(stage) {}

    Stage& stage() const { return _stage; }
    RasterCache& cache() { return _cache; }
    QPointF toScreen(QPointF point) const { return fitted().inverted().map(point); }

    /// Looks at the stage anew, and tells which parts of the picture have changed since the last look.
    std::vector<QRect> update(QSize target);
    void paint(QPainter& painter, const std::vector<QRect>& region);
    void paint(QImage& target, const std::vector<QRect>& region);
    int paintedFrames() const { return _paintedFrames; }

private:
    void countFrame();
    QRect screenRect() const;
    QTransform fitted() const;

    Stage& _stage;
    QSize _target;
    RasterCache _cache;
    DrawItems _items;
    int _paintedFrames = 0;
};

} // namespace dorplet
