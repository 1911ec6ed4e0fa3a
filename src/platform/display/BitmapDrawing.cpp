/*
 * Renders display objects into images outside the stage's own drawing, and cuts and encodes such
 * images. An object goes through a temporary draw list, whose items are then painted onto the
 * bitmap.
 */
#include "platform/display/BitmapDrawing.h"

#include "platform/core/Error.h"
#include "platform/display/DrawList.h"
#include "platform/display/Painting.h"
#include "platform/display/Pixels.h"

#include <QBuffer>
#include <QPainter>

namespace dorplet {

void drawIntoBitmap(QImage& bitmap, const DisplayObject& object, const QTransform& transform,
                    const std::optional<QRectF>& clip) {
    // A clip that misses the bitmap leaves an empty region, and the bitmap stays untouched.
    const QRect region = clip ? pixelsOf(*clip) & bitmap.rect() : bitmap.rect();
    if (region.isEmpty())
        return;
    RasterCache cache;
    DrawList list(cache, region);
    list.add(object, transform);
    QPainter painter(&bitmap);
    paintItems(painter, list.takeItems(), region);
}

QImage croppedToShape(const QImage& bitmap, QSize shape) {
    // For a 200 by 100 bitmap and a square shape, 100 by 100 is kept and the copy starts at x =
    // 50. At least one pixel is kept each way, however narrow the shape.
    const QSize kept = shape.scaled(bitmap.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    const QSize cut = bitmap.size() - kept;
    return cut.isNull() ? bitmap : bitmap.copy({QPoint(cut.width() / 2, cut.height() / 2), kept});
}

QByteArray encodeJpeg(const QImage& bitmap, const QRect& region, int quality) {
    const QRect within = region & bitmap.rect();
    QBuffer encoded;
    if (within.isEmpty() || !bitmap.copy(within).save(&encoded, "JPEG", quality))
        throw Error("The picture could not be encoded as a JPEG.");
    return encoded.data();
}

} // namespace dorplet
