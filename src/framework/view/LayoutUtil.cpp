/*
 * Computes pivots and positions from alignment fractions and sizes, optionally rounding the
 * result. Work on an object that isn't ready is put off through `defer`, which calls the same
 * function again on the object's next matching event. The alignment functions don't wait: they use
 * the sizes as they are at the call.
 */
#include "framework/view/LayoutUtil.h"

#include "framework/utils/MathUtils.h"
#include "framework/view/NativeSprite.h"
#include "platform/controls/UiControl.h"
#include "platform/display/GpuStage.h"
#include "platform/display/GpuTextField.h"

namespace dorplet {

namespace {

QPointF snapped(QPointF point, bool snapping) {
    return snapping ? QPointF(MathUtils::roundHalfUp(point.x()), MathUtils::roundHalfUp(point.y())) : point;
}

QPointF pointIn(QSizeF size, const Alignment& vAlign, const Alignment& hAlign) {
    return {size.width() * hAlign.horizontal(), size.height() * vAlign.vertical()};
}

// One positive dimension is enough. The `typeid` test matches exactly `UiControl`, so classes
// derived from it are judged by size alone.
bool canPivot(const DisplayObject& obj) {
    const bool isReady = typeid(obj) != typeid(UiControl) || static_cast<const UiControl&>(obj).isInitialized();
    return isReady && (obj.width() > 0 || obj.height() > 0);
}

/// Runs the instruction on the object's next event of that type, in place of any that was waiting for it.
void defer(DisplayObject& obj, const QString& eventType, Callback instruction) {
    // One owner serves all calls, so `pivot` and `pivotExact`, which both wait for RESIZE, replace
    // each other's pending instruction on the same object.
    static const Trackable owner;
    obj.removeEventListener(eventType, &owner);
    obj.addEventListener(eventType, &owner, [&obj, eventType, instruction = std::move(instruction)] {
        // Removed before the instruction runs, since that may defer itself again for the same
        // event; removing afterwards would drop the new listener.
        obj.removeEventListener(eventType, &owner);
        instruction();
    });
}

QSizeF stageSizeOf(const DisplayObject& obj) {
    if (const auto* sprite = dynamic_cast<const NativeSprite*>(&obj))
        return {sprite->stageWidth(), sprite->stageHeight()};
    const GpuStage* stage = obj.gpuStage();
    // Without a stage the size is zero, so `stageAlign` leaves the object at just its offset.
    return stage ? QSizeF(stage->stageWidth(), stage->stageHeight()) : QSizeF(0, 0);
}

} // namespace

void LayoutUtil::pivot(DisplayObject& obj, const Alignment& vAlign, const Alignment& hAlign, bool snapping) {
    if (!canPivot(obj)) {
        defer(obj, DisplayObject::RESIZE, [=, &obj] { pivot(obj, vAlign, hAlign, snapping); });
        return;
    }
    const QPointF point = pointIn(obj.bounds().size(), vAlign, hAlign);
    pivotExact(obj, point.x(), point.y(), snapping);
}

void LayoutUtil::pivotExact(DisplayObject& obj, double x, double y, bool snapping) {
    if (!canPivot(obj)) {
        defer(obj, DisplayObject::RESIZE, [=, &obj] { pivotExact(obj, x, y, snapping); });
        return;
    }
    // With snapping, the centre of a 101 by 50 object goes from (50.5, 25) to (51, 25).
    const QPointF point = snapped({x, y}, snapping);
    obj.setPivot(point.x(), point.y());
}

void LayoutUtil::updateTextformat(UiControl& control, GpuTextField& proxy, std::function<void(TextFormat&)> change) {
    if (!control.isInitialized()) {
        defer(control, UiControl::INITIALIZE,
              guarded(&proxy, [&control, &proxy, change] { updateTextformat(control, proxy, change); }));
        return;
    }
    // The change is made on a copy, which takes effect only when it is set again below.
    TextFormat format = proxy.textFormat();
    change(format);
    proxy.setTextFormat(format);
}

void LayoutUtil::simpleAlign(const DisplayObject& a, DisplayObject& b, const Alignment& vAlign, const Alignment& hAlign,
                             bool snapping) {
    // The position marks the pivot, so the pivot is subtracted to reach the corner. With x 100,
    // pivot 20 and width 80, the corner is 80 and "right" puts `b` at 160.
    const QPointF corner = a.position() - QPointF(a.pivotX(), a.pivotY());
    b.setPosition(snapped(corner + pointIn(a.bounds().size(), vAlign, hAlign), snapping));
}

void LayoutUtil::stageAlign(DisplayObject& obj, const Alignment& vAlign, const Alignment& hAlign, double offsetX,
                            double offsetY, bool snapping) {
    // The offset is added before rounding: the centre of an 801 wide stage plus 10 is 410.5, which
    // snaps to 411.
    obj.setPosition(snapped(pointIn(stageSizeOf(obj), vAlign, hAlign) + QPointF(offsetX, offsetY), snapping));
}

} // namespace dorplet
