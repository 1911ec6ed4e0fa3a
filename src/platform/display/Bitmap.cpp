/*
 * Converts an image when it is set, not at each draw, then hands the whole of it to the draw list
 * to fill the object's box.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/DrawList.h"
#include "platform/display/Pixels.h"

namespace dorplet {

Bitmap::Bitmap(const QImage& image) : DisplayObject(DisplayKind::Classic), _image(inDrawingFormat(image)) {}

Bitmap::Bitmap(QSizeF size) : DisplayObject(DisplayKind::Classic), _fixedSize(size) {}

void Bitmap::setImage(const QImage& image) {
    _image = inDrawingFormat(image);
}

void Bitmap::draw(DrawList& list) const {
    list.addImage(box(), _image, _image.rect());
}

} // namespace dorplet
