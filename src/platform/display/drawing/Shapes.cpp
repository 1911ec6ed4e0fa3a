#include "platform/display/drawing/Shapes.h"

#include <QPicture>
#include <QSvgRenderer>

namespace dorplet {

Shapes::Shapes(SvgElement group) {
    group.attributes["id"] = "shapes";
    _svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)" + group.toXml() + "</svg>";
}

Shapes::~Shapes() = default;

void Shapes::paint(QPainter& painter) const {
    // The renderer does not cut to the view box, and drawing the box onto itself keeps the painter's coordinates.
    renderer().render(&painter, renderer().viewBoxF());
}

QRectF Shapes::bounds() const {
    if (!_bounds) {
        // The renderer's own measure misses round corners and text; a recording's misses pointed corners.
        QPicture recording;
        QPainter painter(&recording);
        paint(painter);
        painter.end();
        _bounds = renderer().boundsOnElement("shapes") | QRectF(recording.boundingRect());
    }
    return *_bounds;
}

QSvgRenderer& Shapes::renderer() const {
    if (!_renderer)
        _renderer = std::make_unique<QSvgRenderer>(_svg);
    return *_renderer;
}

} // namespace dorplet
