#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/Touch.h"

#include <QRectF>
#include <QTransform>

namespace dorplet {

class DisplayObjectContainer;
class DrawList;
class GpuStage;

/// Which family an object belongs to: GPU objects turn in radians, classic ones in degrees.
enum class DisplayKind { Gpu, Classic };

/// A node of the display tree, placed in its parent by a position, a scale and a rotation about its pivot.
class DisplayObject : public Trackable, public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    /// The event of a text field or a control whose size has changed.
    static inline const QString RESIZE = QStringLiteral("resize");

    virtual ~DisplayObject();

    DisplayKind kind() const { return _kind; }
    const QString& name() const { return _name; }
    void setName(const QString& name) { _name = name; }

    double x() const { return _x; }
    double y() const { return _y; }
    QPointF position() const { return {_x, _y}; }
    virtual void setX(double x) { _x = x; }
    virtual void setY(double y) { _y = y; }
    void setPosition(double x, double y);
    void setPosition(QPointF position) { setPosition(position.x(), position.y()); }

    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    virtual void setScaleX(double scale) { _scaleX = scale; }
    virtual void setScaleY(double scale) { _scaleY = scale; }
    void setScale(double scale);

    /// The size of the bounds in the parent. Setting it sets the scale, but for objects that have a box of their own.
    double width() const { return bounds().width(); }
    double height() const { return bounds().height(); }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);
    void setSize(QSizeF size) { setSize(size.width(), size.height()); }

    double pivotX() const { return _pivotX; }
    double pivotY() const { return _pivotY; }
    void setPivotX(double x) { _pivotX = x; }
    void setPivotY(double y) { _pivotY = y; }
    void setPivot(double x, double y);

    /// Clockwise: radians that read back in (-pi, pi] on a GPU object, degrees on a classic one.
    double rotation() const { return _rotation; }
    void setRotation(double rotation);

    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// With false, touches pass through the object and its children.
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    /// Draws the object and its children in shades of grey.
    bool desaturated() const { return _desaturated; }
    void setDesaturated(bool desaturated) { _desaturated = desaturated; }

    /// In the object's own coordinates; limits what is drawn, what is touched and the bounds.
    const std::optional<QRectF>& clipRect() const { return _clipRect; }
    void setClipRect(const std::optional<QRectF>& rect) { _clipRect = rect; }
    /// Shows the object only where the mask draws. The mask itself is not shown; it stands where the tree has it or,
    /// without a parent, beside this object.
    DisplayObject* mask() const { return _mask.get(); }
    void setMask(std::shared_ptr<DisplayObject> mask);

    DisplayObjectContainer* parent() const { return _parent; }
    /// Destroys the object unless someone else holds it.
    void removeFromParent();
    /// The stage whose units the object is laid out in, also from the classic overlay; null while it is on neither.
    virtual const GpuStage* gpuStage() const;
    virtual bool isOnStage() const;
    /// On a stage, with neither itself nor an ancestor hidden or fully transparent.
    bool isShown() const;

    /// From the object's own coordinates to its parent's.
    QTransform transform() const;
    /// Sets position, scale and rotation and clears the pivot. The only way to slant an object.
    void setTransform(const QTransform& transform);
    /// From the object's own coordinates to those of `space`; null stands for the stage.
    QTransform transformTo(const DisplayObject* space) const;
    QPointF localToGlobal(QPointF point) const { return transformTo(nullptr).map(point); }
    QPointF globalToLocal(QPointF point) const { return transformTo(nullptr).inverted().map(point); }
    /// In the parent's coordinates. Hidden children count.
    QRectF bounds() const { return boundsUnder(transform()); }
    QRectF boundsIn(const DisplayObject* space) const { return boundsUnder(transformTo(space)); }
    QRectF localBounds() const { return boundsUnder({}); }

    /// The innermost object that takes a touch at this point of the object's own coordinates, or null.
    DisplayObject* hitTest(QPointF point);

    /// Every step of the touches that began on the object or on a descendant, innermost listeners first.
    TypedSignal<Touch> touched;
    /// Classic objects only: a press on the object or a descendant, and its release over the same object.
    TypedSignal<> mouseDown;
    TypedSignal<> click;

protected:
    explicit DisplayObject(DisplayKind kind) : _kind(kind) {}

    /// The box around what the object holds, once `transform` is applied to it.
    virtual QRectF contentBounds(const QTransform& transform) const = 0;
    /// Adds what the object shows, in its own coordinates.
    virtual void draw(DrawList& list) const = 0;
    /// By default the object is hit anywhere in its bounds.
    virtual DisplayObject* hitContent(QPointF point);
    virtual void addedToStage() {}

private:
    friend class DisplayObjectContainer;
    friend class DrawList;

    QRectF boundsUnder(const QTransform& transform) const;
    /// From the mask's coordinates to this object's.
    QTransform maskTransform() const;
    bool isDrawn() const { return _visible && _alpha > 0 && _maskedCount == 0; }

    DisplayKind _kind;
    QString _name;
    DisplayObjectContainer* _parent = nullptr;
    double _x = 0;
    double _y = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _pivotX = 0;
    double _pivotY = 0;
    double _rotation = 0;
    /// How much further than the x axis the y axis is turned, in radians.
    double _slant = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _desaturated = false;
    std::optional<QRectF> _clipRect;
    std::shared_ptr<DisplayObject> _mask;
    int _maskedCount = 0;
};

} // namespace dorplet
