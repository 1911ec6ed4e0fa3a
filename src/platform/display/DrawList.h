#pragma once

#include "platform/display/DrawItem.h"
#include "platform/display/RasterCache.h"

namespace dorplet {

class DisplayObject;

/// Flattens display objects to the items that can be seen of them. Objects describe themselves to it in their own
/// coordinates.
class DrawList {
public:
    /// `transform` leads to the target's pixels, of which only `clip` is wanted.
    DrawList(RasterCache& cache, const QRect& clip, const QTransform& transform = {});

    void add(const DisplayObject& object);
    /// With `placement` in place of the object's own transform.
    void add(const DisplayObject& object, const QTransform& placement);

    void addFill(const QRectF& rect, QRgb argb);
    /// Stretches `part` of the image over `rect`.
    void addImage(const QRectF& rect, const QImage& image, const QRect& part, QRgb tint = 0xFFFFFF);
    void addImage(const QRectF& rect, const std::shared_ptr<const RunLengthImage>& runs, const QRect& part, QRgb tint);
    void addArt(const std::shared_ptr<const VectorArt>& art);

    DrawItems takeItems() { return std::exchange(_items, {}); }

private:
    /// What an object inherits from its ancestors.
    struct State {
        QTransform transform;
        QRect clip;
        double alpha = 1;
        bool desaturated = false;
    };

    void addClipped(const DisplayObject& object);
    void addWithMask(const DisplayObject& object);
    void addMasked(const std::function<void()>& addContent, const std::function<void()>& addMask);
    /// The pixels that a rectangle may touch; empty when it is out of view.
    QRect areaOf(const QRectF& rect) const;
    /// Pixels of the target to a unit, along the object's own axes.
    QSizeF scale() const;

    RasterCache& _cache;
    State _state;
    DrawItems _items;
};

} // namespace dorplet
