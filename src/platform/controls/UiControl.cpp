/*
 * Stores the box and reports real changes only, calling the resized hook before the event, so
 * listeners find the control already adjusted.
 */
#include "platform/controls/UiControl.h"

namespace dorplet {

void UiControl::resizeBox(QSizeF size) {
    if (std::exchange(_size, size) == size)
        return;
    resized();
    dispatchEvent(Event(RESIZE));
}

DisplayObject* UiControl::hitContent(QPointF point) {
    DisplayObject* child = GpuSprite::hitContent(point);
    // Children take precedence over the control itself.
    return child || !box().contains(point) ? child : this;
}

void UiControl::addedToStage() {
    GpuSprite::addedToStage();
    if (!std::exchange(_initialized, true))
        dispatchEvent(Event(INITIALIZE));
}

} // namespace dorplet
