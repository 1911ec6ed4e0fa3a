/*
 * Provides a base for objects that are one plain rectangle: subclasses supply the kind, and the
 * colour can change later while the rectangle stays as constructed.
 */
#pragma once

#include "platform/display/DisplayObject.h"

#include <QRgb>

namespace dorplet {

/// A rectangle of one colour, 0xRRGGBB.
class FilledRectangle : public DisplayObject {
public:
    void setColor(QRgb rgb) { _color = rgb & RGB_MASK; }

protected:
    FilledRectangle(DisplayKind kind, const QRectF& rect, QRgb rgb);

    QRectF contentBounds(const QTransform& transform) const override { return transform.mapRect(_rect); }
    void draw(DrawList& list) const override;

private:
    QRectF _rect;
    QRgb _color;
};

} // namespace dorplet
