/*
 * Works out which part of the fixed stage lies on the screen and aligns rectangles and points to
 * it. `init` reads the viewport and the stage size once and stores both areas, so they stay empty
 * before it and do not follow later changes. The other methods pass a stored area to the static
 * helpers, which do the arithmetic.
 */
#include "model/ResolutionModel.h"

#include "framework/utils/MathUtils.h"
#include "platform/display/GpuDisplay.h"

namespace dorplet {

namespace {

double snapped(double value, bool snapping) {
    return snapping ? MathUtils::roundHalfUp(value) : value;
}

} // namespace

void ResolutionModel::init() {
    _gpuArea = _gpu.viewport();
    const double stageWidth = _gpu.stage().stageWidth();
    const double stageHeight = _gpu.stage().stageHeight();
    // A viewport that overhangs the screen starts at a negative x. With x -100, width 1200 and a
    // stage 600 wide, 50 stage units are cut off at the left.
    const double x = -_gpuArea.x() * stageWidth / _gpuArea.width();
    const double y = -_gpuArea.y() * stageHeight / _gpuArea.height();

    // Keeps the noise of the divisions from tipping a whole number over to the next.
    constexpr double noise = 1e-6;
    // Takes the same margin off both sides, which presumes a centred viewport. A margin of 50.4 on
    // a stage of 600 gives left 50 and width 500, rounded outwards from 499.2.
    _actualArea = QRectF(std::floor(x + noise), std::floor(y + noise), std::ceil(stageWidth - 2 * x - noise),
                         std::ceil(stageHeight - 2 * y - noise));
}

QRectF ResolutionModel::getAdjustedActualArea(const Alignment& hAlign, const Alignment& vAlign, double border,
                                              bool snapping) const {
    return getAdjustedArea(_actualArea, hAlign, vAlign, border, snapping);
}

QRectF ResolutionModel::getAdjustedGpuArea(const Alignment& hAlign, const Alignment& vAlign, double border,
                                           bool snapping) const {
    return getAdjustedArea(_gpuArea, hAlign, vAlign, border, snapping);
}

QPointF ResolutionModel::getActualPosition(const Alignment& hAlign, const Alignment& vAlign, bool snapping) const {
    return getPosition(_actualArea, hAlign, vAlign, snapping);
}

QRectF ResolutionModel::getAdjustedArea(const QRectF& area, const Alignment& hAlign, const Alignment& vAlign,
                                        double border, bool snapping) {
    // Only the size of the area counts, not where it lies.
    const double width = area.width() + 2 * border;
    const double height = area.height() + 2 * border;
    return {snapped(-border - width * hAlign.horizontal(), snapping),
            snapped(-border - height * vAlign.vertical(), snapping), snapped(width, snapping),
            snapped(height, snapping)};
}

QPointF ResolutionModel::getPosition(const QRectF& area, const Alignment& hAlign, const Alignment& vAlign,
                                     bool snapping) {
    // Unlike the rectangle above, this starts from the area's own corner: left 50, width 500 and a
    // horizontal factor of 0.5 give 300.
    return {snapped(area.left() + area.width() * hAlign.horizontal(), snapping),
            snapped(area.top() + area.height() * vAlign.vertical(), snapping)};
}

} // namespace dorplet
