#pragma once

#include <QRectF>
#include <functional>

class QPainter;

namespace dorplet {

/// A drawing that never changes and can be painted at any scale. Objects that share one also share its bitmaps.
struct VectorArt {
    /// Nothing is painted outside these.
    QRectF bounds;
    std::function<void(QPainter&)> paint;
};

} // namespace dorplet
