/*
 * Draws shared vector art and tests touches by painting the spot into a single pixel, so that
 * holes and clear margins let them through.
 */
#include "platform/display/VectorShape.h"

#include "platform/display/DrawList.h"

#include <QPainter>

namespace dorplet {

VectorShape::VectorShape(std::shared_ptr<const VectorArt> art)
    : DisplayObject(DisplayKind::Classic), _art(std::move(art)) {}

void VectorShape::draw(DrawList& list) const {
    list.addArt(_art);
}

DisplayObject* VectorShape::hitContent(QPointF point) {
    if (!_art->bounds.contains(point))
        return nullptr;
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    QPainter painter(&probe);
    // Brings the touched point to the pixel's centre: for (30, 40) the art shifts by (-29.5,
    // -39.5).
    painter.translate(QPointF(0.5, 0.5) - point);
    _art->paint(painter);
    painter.end();
    return qAlpha(probe.pixel(0, 0)) > 0 ? this : nullptr;
}

} // namespace dorplet
