#pragma once

#include "platform/display/DisplayObject.h"

namespace dorplet {

/// An object that owns children and draws them in order, the last on top.
class DisplayObjectContainer : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~DisplayObjectContainer() override;

    /// Puts the child on top, by way of `addChildAt`.
    virtual DisplayObject& addChild(std::shared_ptr<DisplayObject> child);
    /// Takes the child from the parent it had, which may be this one. An index past the end means on top.
    virtual DisplayObject& addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Returns the child, for whoever wants it to live on; null if it was not a child.
    virtual std::shared_ptr<DisplayObject> removeChild(DisplayObject& child);
    void removeChildren();

    /// `addChild` that keeps the child's type: `GpuImage& cog = add(gfx.image(id));`
    template <class T>
    T& add(std::shared_ptr<T> child) {
        T& added = *child;
        addChild(std::move(child));
        return added;
    }

    /// Makes a child and adds it: `GpuSprite& drum = emplace<GpuSprite>();`
    template <class T, class... Arguments>
    T& emplace(Arguments&&... arguments) {
        return add(std::make_shared<T>(std::forward<Arguments>(arguments)...));
    }

    const Children& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    DisplayObject& getChildAt(int index) const { return *_children.at(index); }
    DisplayObject* getChildByName(const QString& name) const;
    /// -1 if it is not a child.
    int getChildIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, int index);
    void bringToFront(DisplayObject& child) { setChildIndex(child, numChildren()); }
    /// Whether the object is this one or a descendant.
    bool contains(const DisplayObject& object) const;

protected:
    using DisplayObject::DisplayObject;

    QRectF contentBounds(const QTransform& transform) const override;
    void draw(DrawList& list) const override;
    /// A container is hit only where one of its children is.
    DisplayObject* hitContent(QPointF point) override;
    void addedToStage() override;

private:
    Children _children;
};

} // namespace dorplet
