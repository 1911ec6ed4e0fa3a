/*
 * Keeps the children in painting order, and each child's `_parent` in step with that list.
 * `addChild` passes through `addChildAt`, which links the child before telling it about the stage.
 * Drawing walks the list forwards and hit testing walks it backwards, so whatever is painted last
 * is hit first.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/core/Error.h"
#include "platform/display/DrawList.h"

namespace dorplet {

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children are shared and may outlive the container, so their pointer to it must not stay
    // behind.
    for (const auto& child : _children)
        child->_parent = nullptr;
}

DisplayObject& DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObject& DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child)
        throw ArgumentError("A child cannot be null.");
    // Climbs from this container to the root, so that neither the container itself nor an ancestor
    // of it can be added and close a cycle.
    for (const DisplayObject* above = this; above; above = above->parent()) {
        if (above == child.get())
            throw ArgumentError("An object cannot be added to itself or to one of its descendants.");
    }
    // A child that is already here only changes its place; it is not told again that it came to
    // the stage.
    if (child->_parent == this) {
        setChildIndex(*child, index);
        return *child;
    }
    child->removeFromParent();
    child->_parent = this;
    // Copied rather than moved into the list, because `child` is still used below.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), child);
    if (isOnStage())
        child->addedToStage();
    return *child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject& child) {
    const int index = getChildIndex(child);
    if (index < 0)
        return nullptr;
    // Holding the pointer here keeps the child alive through the erase, even if the list had the
    // last reference.
    auto removed = std::move(_children[index]);
    _children.erase(_children.begin() + index);
    removed->_parent = nullptr;
    return removed;
}

void DisplayObjectContainer::removeChildren() {
    // Loops over a copy, since `removeChild` erases from `_children`.
    for (const auto& child : Children(_children))
        removeChild(*child);
}

DisplayObject* DisplayObjectContainer::getChildByName(const QString& name) const {
    const auto found = std::ranges::find(_children, name, &DisplayObject::name);
    return found == _children.end() ? nullptr : found->get();
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find(_children, &child, &std::shared_ptr<DisplayObject>::get);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

void DisplayObjectContainer::setChildIndex(DisplayObject& child, int index) {
    const int from = getChildIndex(child);
    if (from < 0)
        throw ArgumentError("Only a child can be given a place among the children.");
    auto moved = std::move(_children[from]);
    _children.erase(_children.begin() + from);
    // The clamp sees the list without the child: moving A of A, B, C to 3 clamps to 2 and gives B,
    // C, A.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(moved));
}

bool DisplayObjectContainer::contains(const DisplayObject& object) const {
    return &object == this || (object.parent() && contains(*object.parent()));
}

QRectF DisplayObjectContainer::contentBounds(const QTransform& transform) const {
    QRectF all;
    for (const auto& child : _children)
        all |= child->boundsUnder(child->transform() * transform);
    // Without any area, the result is an empty rectangle at the point where the container's origin
    // lands.
    return all.isNull() ? transform.mapRect(QRectF()) : all;
}

void DisplayObjectContainer::draw(DrawList& list) const {
    for (const auto& child : _children)
        list.add(*child);
}

DisplayObject* DisplayObjectContainer::hitContent(QPointF point) {
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        bool hasArea = false;
        // The point goes through the inverse of the child's transform; a child scaled to nothing
        // has none and is passed over.
        const QPointF inChild = (*child)->transform().inverted(&hasArea).map(point);
        if (DisplayObject* hit = hasArea ? (*child)->hitTest(inChild) : nullptr)
            return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::addedToStage() {
    for (const auto& child : Children(_children))
        child->addedToStage();
}

} // namespace dorplet
