#pragma once

#include "platform/display/drawing/SvgElement.h"

#include <QPainter>
#include <memory>
#include <optional>

class QSvgRenderer;

namespace dorplet {

/// A stretch of a drawing in which nothing moves: plain SVG. One thread at a time may use it.
class Shapes {
public:
    explicit Shapes(SvgElement group);
    ~Shapes();

    void paint(QPainter& painter) const;
    /// Outlines included.
    QRectF bounds() const;

private:
    QSvgRenderer& renderer() const;

    QByteArray _svg;
    mutable std::unique_ptr<QSvgRenderer> _renderer;
    mutable std::optional<QRectF> _bounds;
};

} // namespace dorplet
