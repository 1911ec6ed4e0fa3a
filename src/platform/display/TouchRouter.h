#pragma once

#include "platform/display/DisplayObject.h"

namespace dorplet {

/// Follows the pointers that are down, and tells the objects they began on. Handlers may change the tree freely.
class TouchRouter {
public:
    /// `fromScreen` leads from the pointer's screen pixels to the units of the target's layer.
    void begin(int id, QPointF point, DisplayObject& target, const QTransform& fromScreen);
    void move(int id, QPointF point);
    /// `under` is the object over which the pointer is lifted, if any.
    void end(int id, QPointF point, const DisplayObject* under);
    void cancel(int id);
    void cancelAll();

private:
    struct Pointer;

    std::shared_ptr<Pointer> take(int id);

    std::map<int, std::shared_ptr<Pointer>> _pointers;
};

} // namespace dorplet
