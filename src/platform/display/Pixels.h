#pragma once

#include <QImage>

namespace dorplet {

/// The image in one of the two formats that Qt blends fastest; no copy if it has one already.
QImage inDrawingFormat(const QImage& image);
/// A part of an image in a drawing format that shares its memory. It has no alpha channel if all of it is opaque.
QImage viewOf(const QImage& image, const QRect& part);

/// A colour, premultiplied or not, multiplied by a tint and perhaps turned grey.
QRgb recoloured(QRgb argb, QRgb tint, bool desaturated);
QImage recoloured(QImage image, QRgb tint, bool desaturated);

/// The whole pixels whose centres lie in a rectangle.
QRect pixelsOf(const QRectF& rect);

} // namespace dorplet
