#pragma once

#include "platform/display/GpuSprite.h"

namespace dorplet {

/// The base of the controls: a sprite with a box of its own, which is its bounds whatever it holds. Setting its width
/// or height sizes the box, and dispatches `RESIZE`.
class UiControl : public GpuSprite {
public:
    /// Dispatched once, when the control first reaches the stage.
    static inline const QString INITIALIZE = QStringLiteral("initialize");

    bool isInitialized() const { return _initialized; }

    /// In the control's own coordinates.
    QRectF box() const { return {QPointF(), _size}; }
    void setWidth(double width) override { resizeBox({width, _size.height()}); }
    void setHeight(double height) override { resizeBox({_size.width(), height}); }

protected:
    void resizeBox(QSizeF size);
    /// Called when the box has a new size.
    virtual void resized() {}

    QRectF contentBounds(const QTransform& transform) const override { return transform.mapRect(box()); }
    /// A control is hit anywhere in its box, also between its children.
    DisplayObject* hitContent(QPointF point) override;
    void addedToStage() override;

private:
    QSizeF _size{0, 0};
    bool _initialized = false;
};

} // namespace dorplet
