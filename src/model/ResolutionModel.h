#pragma once

#include "framework/view/Alignment.h"

#include <QRectF>

namespace dorplet {

class GpuDisplay;

/// The part of the fixed stage that the screen shows, and rectangles and points aligned to it.
/// Here the horizontal alignment comes first; snapping rounds to whole units.
class ResolutionModel {
public:
    explicit ResolutionModel(GpuDisplay& gpu) : _gpu(gpu) {}

    /// To be called once the stage has its size, before anything else.
    void init();

    /// The visible area, in stage units.
    QRectF actualArea() const { return _actualArea; }
    /// The viewport, in screen pixels.
    QRectF gpuArea() const { return _gpuArea; }

    QRectF getAdjustedActualArea(const Alignment& hAlign = "center", const Alignment& vAlign = "center",
                                 double border = 2, bool snapping = true) const;
    QRectF getAdjustedGpuArea(const Alignment& hAlign = "center", const Alignment& vAlign = "center", double border = 2,
                              bool snapping = true) const;
    QPointF getActualPosition(const Alignment& hAlign = "center", const Alignment& vAlign = "center",
                              bool snapping = true) const;

    /// A rectangle of the area's size plus the border all round, placed about an alignment point at the origin.
    static QRectF getAdjustedArea(const QRectF& area, const Alignment& hAlign, const Alignment& vAlign,
                                  double border = 2, bool snapping = true);
    static QPointF getPosition(const QRectF& area, const Alignment& hAlign = "center",
                               const Alignment& vAlign = "center", bool snapping = true);

private:
    GpuDisplay& _gpu;
    QRectF _gpuArea;
    QRectF _actualArea;
};

} // namespace dorplet
