#pragma once

#include "framework/view/Alignment.h"
#include "platform/display/DisplayObject.h"

namespace dorplet {

class GpuTextField;
class UiControl;
struct TextFormat;

/// Pivots and alignment. The vertical alignment always comes first; snapping rounds to whole units.
namespace LayoutUtil {

/// Puts the pivot at a point of the object's present, scaled size. For an object that has no size yet, the last such
/// call waits for its "resize" event.
void pivot(DisplayObject& obj, const Alignment& vAlign = "center", const Alignment& hAlign = "center",
           bool snapping = true);
void pivotExact(DisplayObject& obj, double x, double y, bool snapping = true);

/// Changes the format of a control's text field, as soon as the control is initialised.
void updateTextformat(UiControl& control, GpuTextField& proxy, std::function<void(TextFormat&)> change);

/// Puts `b` at a point of `a`.
void simpleAlign(const DisplayObject& a, DisplayObject& b, const Alignment& vAlign = "center",
                 const Alignment& hAlign = "center", bool snapping = true);
/// Puts the object at a point of the stage.
void stageAlign(DisplayObject& obj, const Alignment& vAlign = "center", const Alignment& hAlign = "center",
                double offsetX = 0, double offsetY = 0, bool snapping = true);

} // namespace LayoutUtil

/// Shows art that was drawn at `assetScale` in its design size.
inline void restoreScale(double assetScale, DisplayObject& obj) {
    obj.setScale(1 / assetScale);
}

} // namespace dorplet
