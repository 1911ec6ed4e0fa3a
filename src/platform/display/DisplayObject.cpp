/*
 * Implements placement, bounds, masking and hit testing for nodes of the display tree. Position,
 * scale, rotation, slant and pivot are stored separately, and `transform` combines them into a
 * matrix on demand; `transformTo` chains such matrices along the tree. Bounds and hit tests build
 * on those matrices, so nothing has to be refreshed when a node moves.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/DisplayObjectContainer.h"

#include <cmath>
#include <numbers>

namespace dorplet {

namespace {

constexpr double PI = std::numbers::pi;

/// The scale that gives `natural` the length `wanted`; a mirrored object stays mirrored.
double scaleToLength(double scale, double natural, double wanted) {
    // With a natural length of 50, a scale of -2 and 200 wanted, the result is -4. Empty content
    // keeps its scale, as no factor could give it a length.
    return natural > 0 ? std::copysign(1.0, scale) * wanted / natural : scale;
}

} // namespace

DisplayObject::~DisplayObject() {
    // Gives up the claim on the mask, which can then be drawn again if it lives on and masks
    // nothing else.
    setMask(nullptr);
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setWidth(double width) {
    _scaleX = scaleToLength(_scaleX, localBounds().width(), width);
}

void DisplayObject::setHeight(double height) {
    _scaleY = scaleToLength(_scaleY, localBounds().height(), height);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setPivot(double x, double y) {
    _pivotX = x;
    _pivotY = y;
}

void DisplayObject::setRotation(double rotation) {
    if (_kind == DisplayKind::Gpu) {
        // The remainder lies in [-pi, pi], so three quarters of a turn becomes -pi/2. The lower
        // end is then folded onto pi to give each direction one value.
        rotation = std::remainder(rotation, 2 * PI);
        if (rotation <= -PI)
            rotation = PI;
    }
    _rotation = rotation;
}

void DisplayObject::setAlpha(double alpha) {
    _alpha = std::clamp(alpha, 0.0, 1.0);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    // One mask can serve several objects, hence a count and not a flag. Setting the same mask
    // again lowers and raises it, with no net change.
    if (_mask)
        --_mask->_maskedCount;
    _mask = std::move(mask);
    if (_mask)
        ++_mask->_maskedCount;
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(*this);
}

const GpuStage* DisplayObject::gpuStage() const {
    return _parent ? _parent->gpuStage() : nullptr;
}

bool DisplayObject::isOnStage() const {
    return _parent && _parent->isOnStage();
}

bool DisplayObject::isShown() const {
    return isDrawn() && (_parent ? _parent->isShown() : isOnStage());
}

QTransform DisplayObject::transform() const {
    const double angle = _kind == DisplayKind::Gpu ? _rotation : _rotation * PI / 180;
    const double cos = angle == 0 ? 1 : std::cos(angle);
    const double sin = angle == 0 ? 0 : std::sin(angle);
    const QPointF across(cos * _scaleX, sin * _scaleX);
    const QPointF down =
        _scaleY * (_slant == 0 ? QPointF(-sin, cos) : QPointF(-std::sin(angle + _slant), std::cos(angle + _slant)));
    // The origin is shifted so that the pivot lands on the position: with x = 100, scale 2, pivot
    // x = 10 and no rotation, it lies at 80.
    const QPointF origin = position() - across * _pivotX - down * _pivotY;
    return {across.x(), across.y(), down.x(), down.y(), origin.x(), origin.y()};
}

void DisplayObject::setTransform(const QTransform& transform) {
    const double across = std::atan2(transform.m12(), transform.m11());
    const double down = std::atan2(-transform.m21(), transform.m22());
    setPivot(0, 0);
    setPosition(transform.dx(), transform.dy());
    // Scales come out non-negative, so mirroring is carried by the slant: a matrix with m11 = -1
    // and m22 = 1 gives a rotation of pi and a slant of -pi.
    setScaleX(std::hypot(transform.m11(), transform.m12()));
    setScaleY(std::hypot(transform.m21(), transform.m22()));
    setRotation(_kind == DisplayKind::Gpu ? across : across * 180 / PI);
    _slant = down - across;
}

QTransform DisplayObject::transformTo(const DisplayObject* space) const {
    if (space == this)
        return {};
    // Climb only to the common ancestor: one further up may be scaled to nothing.
    for (const DisplayObject* above = space; above; above = above->_parent) {
        // This object is an ancestor of `space`, so the path is measured upwards from there and
        // inverted.
        if (above == this)
            return space->transformTo(this).inverted();
    }
    if (_parent)
        return transform() * _parent->transformTo(space);
    // At a root with `space` in another tree, both sides are taken to stage coordinates and joined
    // there. The left factor of a `QTransform` product applies first.
    return space ? transform() * space->transformTo(nullptr).inverted() : transform();
}

QRectF DisplayObject::boundsUnder(const QTransform& transform) const {
    const QRectF content = contentBounds(transform);
    return _clipRect ? content & transform.mapRect(*_clipRect) : content;
}

QTransform DisplayObject::maskTransform() const {
    // A mask without a parent is placed in the coordinates of this object's parent, so they are
    // converted to this object's own.
    return _mask->_parent ? _mask->transformTo(this) : _mask->transform() * transform().inverted();
}

DisplayObject* DisplayObject::hitTest(QPointF point) {
    if (!isDrawn() || !_touchable || (_clipRect && !_clipRect->contains(point)))
        return nullptr;
    // The mask is asked through `hitContent` because `hitTest` rejects any object in use as a
    // mask.
    if (_mask && !_mask->hitContent(maskTransform().inverted().map(point)))
        return nullptr;
    return hitContent(point);
}

DisplayObject* DisplayObject::hitContent(QPointF point) {
    return contentBounds({}).contains(point) ? this : nullptr;
}

} // namespace dorplet
