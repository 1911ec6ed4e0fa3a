#pragma once

#include <QImage>
#include <QTransform>
#include <optional>

namespace dorplet {

class DisplayObject;

/// Draws an object, smoothed, over what the bitmap holds. `transform` stands in for the object's own placement: pass
/// `object.transform()` to keep that. `clip` is in the bitmap's pixels.
void drawIntoBitmap(QImage& bitmap, const DisplayObject& object, const QTransform& transform = {},
                    const std::optional<QRectF>& clip = {});

/// The largest middle part of the bitmap that has the proportions of `shape`.
QImage croppedToShape(const QImage& bitmap, QSize shape);

/// Encodes the part of `region` that lies within the bitmap, at a quality from 1 to 100. Throws `Error` if it cannot.
QByteArray encodeJpeg(const QImage& bitmap, const QRect& region, int quality);

} // namespace dorplet
