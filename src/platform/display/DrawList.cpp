/*
 * Walks a tree of display objects and records items placed in the target's pixels. `add` derives
 * an object's state from that of its parent, wraps the object in its mask or clip, and lets it
 * draw; the object then calls back with fills, images, art or children. The state is restored when
 * each `add` ends, so siblings do not affect one another. Masked content is collected in a list of
 * its own and joins the outer list as a single item.
 */
#include "platform/display/DrawList.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Pixels.h"

#include <QScopedValueRollback>

namespace dorplet {

namespace {

constexpr QRgb SOLID_WHITE = 0xFFFFFFFF;

/// Smoothing blends only neighbouring pixels, so an image shown at less than half its size is halved first.
int halvingsFor(double scale) {
    // The result is rounded down: a scale of 0.3 gives 1.74 and so one halving, which leaves the
    // image to be shown at 0.6 of its new size.
    return scale < 0.5 ? std::min(static_cast<int>(-std::log2(scale)), 4) : 0;
}

/// Puts an upright image on whole pixels, and tells whether it could. With hard edges, these are moved, so that
/// neighbours meet without a seam. Otherwise its object's origin is, so that the trimmed frames of a clip stay in line.
bool snapToPixels(DrawItem& item, bool hasHardEdges) {
    if (!item.isUpright() || item.transform.m11() < 0 || item.transform.m22() < 0)
        return false;
    const QPointF origin(item.transform.dx(), item.transform.dy());
    const QRectF shown = item.transform.mapRect(item.rect);
    // With an origin at 10.4, everything moves left by 0.4. The frames' differing offsets from
    // that origin are kept.
    item.rect = hasHardEdges ? pixelsOf(shown) : shown.translated(origin.toPoint() - origin);
    // From here on `rect` is in target pixels, so the old transform must not be applied again.
    item.transform.reset();
    return true;
}

/// What a turned image may touch, when what it shows lies within `reach` of its middle: that does not change as it
/// turns.
QRect turnedArea(const DrawItem& item, double reach) {
    // Smoothing and soft edges reach a little beyond the last pixel that shows.
    constexpr double BLUR = 2.5;
    const QTransform& transform = item.transform;
    // Target pixels to one pixel of the image, along the axis that is stretched more.
    const double stretch =
        std::max(item.rect.width() / item.image.width(), item.rect.height() / item.image.height()) *
        std::max(std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22()));
    // The margin counts once in image pixels and once in target pixels: a reach of 20 at a stretch
    // of 2 gives (20 + 2.5) * 2 + 2.5 = 47.5.
    const double radius = (reach + BLUR) * stretch + BLUR;
    const QPointF middle = transform.map(item.rect.center());
    return QRectF(middle - QPointF(radius, radius), middle + QPointF(radius, radius)).toAlignedRect();
}

} // namespace

DrawList::DrawList(RasterCache& cache, const QRect& clip, const QTransform& transform)
    : _cache(cache), _state{transform, clip} {}

void DrawList::add(const DisplayObject& object) {
    if (object.isDrawn())
        add(object, object.transform());
}

void DrawList::add(const DisplayObject& object, const QTransform& placement) {
    if (!object.isDrawn())
        return;
    // The object's placement applies before the inherited transform. Alphas multiply, so 0.5
    // within 0.5 gives 0.25, and desaturation holds for everything below the object that sets it.
    const QScopedValueRollback inherited(_state,
                                         State{placement * _state.transform, _state.clip, _state.alpha * object.alpha(),
                                               _state.desaturated || object.desaturated()});
    if (object.mask())
        addWithMask(object);
    else
        addClipped(object);
}

void DrawList::addWithMask(const DisplayObject& object) {
    addMasked([&] { addClipped(object); },
              [&] {
                  // The mask is placed in the object's own coordinates. This change needs no
                  // undoing here, because `addMasked` restores the state after each of its two
                  // calls.
                  _state.transform = object.maskTransform() * _state.transform;
                  addClipped(*object.mask());
              });
}

void DrawList::addClipped(const DisplayObject& object) {
    const std::optional<QRectF>& clip = object.clipRect();
    if (!clip) {
        object.draw(*this);
    } else if (_state.transform.type() > QTransform::TxScale) {
        // A turned rectangle cannot be expressed as a clip of whole pixels, so it becomes a mask
        // filled with white.
        addMasked([&] { object.draw(*this); }, [&] { addFill(*clip, SOLID_WHITE); });
    } else if (const QRect pixels = pixelsOf(_state.transform.mapRect(*clip)); !pixels.isEmpty()) {
        // Stays narrowed while the object and its children draw, until the caller's rollback.
        _state.clip &= pixels;
        if (!_state.clip.isEmpty())
            object.draw(*this);
    }
}

void DrawList::addMasked(const std::function<void()>& addContent, const std::function<void()>& addMask) {
    const auto collect = [this](const std::function<void()>& addItems, QRect& area) {
        // Alpha starts again at 1, because the group's item carries the inherited alpha; otherwise
        // it would count twice.
        const QScopedValueRollback outer(_state, State{_state.transform, area, 1, _state.desaturated});
        // The items gathered so far are set aside, so that `_items` holds only the new ones until
        // the exchange below puts the others back.
        DrawItems others = takeItems();
        if (!area.isEmpty())
            addItems();
        area = {};
        for (const DrawItem& item : _items)
            area |= item.area;
        return std::exchange(_items, std::move(others));
    };
    QRect area = _state.clip;
    const auto group = std::make_shared<MaskedGroup>();
    // The mask must come first: the area it covers becomes the clip for the content. If it covers
    // nothing, the content is not even asked to draw and no group is added.
    group->mask = collect(addMask, area);
    group->content = collect(addContent, area);
    if (!area.isEmpty())
        _items.push_back({.area = area, .alpha = _state.alpha, .group = group});
}

void DrawList::addFill(const QRectF& rect, QRgb argb) {
    const QRect area = areaOf(rect);
    if (area.isEmpty() || qAlpha(argb) == 0)
        return;
    DrawItem item{area, rect, _state.transform, _state.alpha};
    item.fill = recoloured(argb, RGB_MASK, _state.desaturated);
    if (item.isUpright()) {
        item.rect = pixelsOf(item.transform.mapRect(rect));
        item.transform.reset();
    }
    _items.push_back(std::move(item));
}

void DrawList::addImage(const QRectF& rect, const QImage& image, const QRect& part, QRgb tint) {
    const QRect area = areaOf(rect);
    if (area.isEmpty() || part.isEmpty())
        return;
    // A single pixel stretched over a rectangle is a plain fill. Desaturation is left to
    // `addFill`, hence the `false`.
    if (part.size() == QSize(1, 1)) {
        addFill(rect, recoloured(qUnpremultiply(image.pixel(part.topLeft())), tint, false));
        return;
    }
    const QSizeF unit = scale();
    // The larger of the two scales decides, so that no axis loses detail: 100 by 100 pixels shown
    // at 80 by 20 give 0.8, and the image is not halved.
    const double shownScale =
        std::max(unit.width() * rect.width() / part.width(), unit.height() * rect.height() / part.height());
    DrawItem item{area, rect, _state.transform, _state.alpha};
    item.image = _cache.variantOf(image, {part, tint, _state.desaturated, halvingsFor(shownScale)});
    if (snapToPixels(item, part != image.rect() || !image.hasAlphaChannel())) {
        const QSizeF stretch = item.rect.size() - item.image.size();
        // Shown at its own size, the image needs only whole pixels and no resampling.
        if (std::abs(stretch.width()) + std::abs(stretch.height()) < 0.01)
            item.rect = pixelsOf(item.rect);
        else
            item.resampled = _cache.resampledOf(item.image, item.rect);
        // Snapping has moved the rectangle, so the area found earlier no longer fits it.
        item.area = item.rect.toAlignedRect() & _state.clip;
    } else if (const std::optional<double> reach = _cache.reachOf(item.image)) {
        // Only narrows the area found before; without a known reach, that one stands.
        item.area &= turnedArea(item, *reach);
    }
    _items.push_back(std::move(item));
}

void DrawList::addImage(const QRectF& rect, const std::shared_ptr<const RunLengthImage>& runs, const QRect& part,
                        QRgb tint) {
    // Checked first so that runs out of view are not expanded.
    if (!areaOf(rect).isEmpty())
        addImage(rect, _cache.expansionOf(runs), part, tint);
}

void DrawList::addArt(const std::shared_ptr<const VectorArt>& art) {
    if (areaOf(art->bounds).isEmpty())
        return;
    const RasterCache::Raster raster = _cache.rasterOf(art, scale());
    addImage(raster.rect, raster.image, raster.image.rect());
}

QRect DrawList::areaOf(const QRectF& rect) const {
    const QRectF shown = _state.transform.mapRect(rect);
    // Covers empty rectangles, transforms that flatten to a line or point, and coordinates that
    // are infinite or not a number.
    if (rect.isEmpty() || !_state.transform.isInvertible() || !std::isfinite(shown.right() + shown.bottom()))
        return {};
    // Clipped while still in floating point, because far-off coordinates may not fit the integers
    // of a `QRect`.
    return (shown & _state.clip).toAlignedRect() & _state.clip;
}

QSizeF DrawList::scale() const {
    const QTransform& transform = _state.transform;
    // Lengths of the mapped axes, which stay right under rotation: after a quarter turn `m11`
    // alone would be 0.
    return {std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22())};
}

} // namespace dorplet
