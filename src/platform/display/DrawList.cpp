#include "platform/display/DrawList.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Pixels.h"

#include <QScopedValueRollback>

namespace dorplet {

namespace {

constexpr QRgb SOLID_WHITE = 0xFFFFFFFF;

/// Smoothing blends only neighbouring pixels, so an image shown at less than half its size is halved first.
int halvingsFor(double scale) {
    return scale < 0.5 ? std::min(static_cast<int>(-std::log2(scale)), 4) : 0;
}

/// Puts an image that is shown in its own size on whole pixels, where it is sharpest and merely copied.
void snapIfUnscaled(DrawItem& item) {
    if (!item.isUpright() || item.transform.m11() < 0 || item.transform.m22() < 0)
        return;
    const QRectF shown = item.transform.mapRect(item.rect);
    if (std::abs(shown.width() - item.image.width()) + std::abs(shown.height() - item.image.height()) < 0.01) {
        item.rect = QRect(pixelsOf(shown).topLeft(), item.image.size());
        item.transform.reset();
    }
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
                  _state.transform = object.maskTransform() * _state.transform;
                  addClipped(*object.mask());
              });
}

void DrawList::addClipped(const DisplayObject& object) {
    const std::optional<QRectF>& clip = object.clipRect();
    if (!clip) {
        object.draw(*this);
    } else if (_state.transform.type() > QTransform::TxScale) {
        addMasked([&] { object.draw(*this); }, [&] { addFill(*clip, SOLID_WHITE); });
    } else if (const QRect pixels = pixelsOf(_state.transform.mapRect(*clip)); !pixels.isEmpty()) {
        _state.clip &= pixels;
        if (!_state.clip.isEmpty())
            object.draw(*this);
    }
}

void DrawList::addMasked(const std::function<void()>& addContent, const std::function<void()>& addMask) {
    const auto collect = [this](const std::function<void()>& addItems, QRect& area) {
        const QScopedValueRollback outer(_state, State{_state.transform, area, 1, _state.desaturated});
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
    const QSizeF unit = scale();
    const double shownScale =
        std::max(unit.width() * rect.width() / part.width(), unit.height() * rect.height() / part.height());
    DrawItem item{area, rect, _state.transform, _state.alpha};
    item.image = _cache.variantOf(image, {part, tint, _state.desaturated, halvingsFor(shownScale)});
    snapIfUnscaled(item);
    _items.push_back(std::move(item));
}

void DrawList::addArt(const std::shared_ptr<const VectorArt>& art) {
    if (areaOf(art->bounds).isEmpty())
        return;
    const RasterCache::Raster raster = _cache.rasterOf(art, scale());
    addImage(raster.rect, raster.image, raster.image.rect());
}

QRect DrawList::areaOf(const QRectF& rect) const {
    const QRectF shown = _state.transform.mapRect(rect);
    if (rect.isEmpty() || !_state.transform.isInvertible() || !std::isfinite(shown.right() + shown.bottom()))
        return {};
    return (shown & _state.clip).toAlignedRect() & _state.clip;
}

QSizeF DrawList::scale() const {
    const QTransform& transform = _state.transform;
    return {std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22())};
}

} // namespace dorplet
