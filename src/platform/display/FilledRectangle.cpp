/*
 * Paints the rectangle as one opaque fill, adding the alpha bits that the stored colour leaves
 * out.
 */
#include "platform/display/FilledRectangle.h"

#include "platform/display/DrawList.h"

namespace dorplet {

FilledRectangle::FilledRectangle(DisplayKind kind, const QRectF& rect, QRgb rgb)
    : DisplayObject(kind), _rect(rect), _color(rgb & RGB_MASK) {}

void FilledRectangle::draw(DrawList& list) const {
    list.addFill(_rect, _color | ~RGB_MASK);
}

} // namespace dorplet
