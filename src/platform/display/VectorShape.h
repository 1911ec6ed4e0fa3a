#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/VectorArt.h"

namespace dorplet {

/// Shows vector art on the classic layer, from a bitmap cached at about the scale it has on screen. It takes touches
/// only where it paints.
class VectorShape : public DisplayObject {
public:
    explicit VectorShape(std::shared_ptr<const VectorArt> art);

protected:
    QRectF contentBounds(const QTransform& transform) const override { return transform.mapRect(_art->bounds); }
    void draw(DrawList& list) const override;
    DisplayObject* hitContent(QPointF point) override;

private:
    std::shared_ptr<const VectorArt> _art;
};

} // namespace dorplet
