/*
 * Sends each pointer's touch to the object it began on and to that object's ancestors, from the
 * inside out. The chain is fixed when the touch begins, and moves and the end go to it wherever
 * the pointer is by then. Each link carries a watch on its object, so handlers may destroy objects
 * between steps. A pointer that ends or is cancelled leaves the map before its handlers run.
 */
#include "platform/display/TouchRouter.h"

#include "platform/display/DisplayObjectContainer.h"

namespace dorplet {

namespace {

struct Link {
    DisplayObject* object;
    Trackable::Watch life;
};

std::vector<Link> withAncestors(DisplayObject* object) {
    std::vector<Link> chain;
    for (; object; object = object->parent())
        chain.push_back({object, object->watch()});
    return chain;
}

/// Visits the objects that still exist, and keeps each alive while it is visited.
void bubble(const std::vector<Link>& chain, const std::function<void(DisplayObject&)>& visit) {
    for (const auto& [object, life] : chain) {
        if (life.expired())
            continue;
        const auto held = object->weak_from_this().lock();
        visit(*object);
    }
}

// An object lies within itself, and null lies within nothing.
bool liesWithin(const DisplayObject* object, const DisplayObject& outer) {
    return object && (object == &outer || liesWithin(object->parent(), outer));
}

} // namespace

struct TouchRouter::Pointer {
    void dispatch(TouchPhase phase) {
        // The phase also serves as a signal: if a handler cancels the touch, a nested dispatch
        // sets it to Ended and tells the whole chain, and the outer loop then falls silent instead
        // of reporting an older phase after the end.
        touch.phase = phase;
        touch.gesture = &gesture;
        bubble(chain, [&](DisplayObject& object) {
            // Checked anew for each object, because a handler further in may have destroyed the
            // target.
            touch.target = chain.front().life.expired() ? nullptr : chain.front().object;
            // A handler further in may have had the touch cancelled.
            if (touch.phase == phase)
                object.touched.dispatch(Touch(touch));
        });
    }

    /// The target and its ancestors at the time the touch began.
    std::vector<Link> chain;
    QTransform fromScreen;
    Touch touch;
    Touch::Gesture gesture;
};

void TouchRouter::begin(int id, QPointF point, DisplayObject& target, const QTransform& fromScreen) {
    const QPointF position = fromScreen.map(point);
    const auto pointer = std::make_shared<Pointer>(
        Pointer{withAncestors(&target), fromScreen, {.id = id, .position = position, .startPosition = position}});
    // Entered before the first dispatch, so that a handler can already cancel the touch. The local
    // pointer keeps it alive if one does.
    _pointers[id] = pointer;
    pointer->dispatch(TouchPhase::Began);
    bubble(pointer->chain, [](DisplayObject& object) {
        if (object.kind() == DisplayKind::Classic)
            object.mouseDown.dispatch();
    });
}

void TouchRouter::move(int id, QPointF point) {
    const auto found = _pointers.find(id);
    if (found == _pointers.end())
        return;
    const auto pointer = found->second;
    const QPointF position = pointer->fromScreen.map(point);
    // A pointer that has not moved since the last report is not reported again.
    if (std::exchange(pointer->touch.position, position) != position)
        pointer->dispatch(TouchPhase::Moved);
}

void TouchRouter::end(int id, QPointF point, const DisplayObject* under) {
    const auto pointer = take(id);
    if (!pointer)
        return;
    // Settled before the Ended handlers run, since they may rearrange the tree or destroy `under`.
    // A click needs press and release within the same object: pressed on one button and lifted
    // over its neighbour, only their common ancestors are clicked.
    std::vector<Link> clicked = pointer->chain;
    std::erase_if(clicked, [under](const Link& link) {
        return link.life.expired() || link.object->kind() != DisplayKind::Classic || !liesWithin(under, *link.object);
    });
    pointer->touch.position = pointer->fromScreen.map(point);
    pointer->dispatch(TouchPhase::Ended);
    if (pointer->gesture.mayTap)
        bubble(clicked, [](DisplayObject& object) { object.click.dispatch(); });
}

void TouchRouter::cancel(int id) {
    if (const auto pointer = take(id)) {
        pointer->touch.cancelled = true;
        pointer->gesture.mayTap = false;
        pointer->dispatch(TouchPhase::Ended);
    }
}

void TouchRouter::cancelAll() {
    // Starts over from the first entry each time, because handlers may change the map. It gets
    // shorter since cancel() removes the entry before telling anyone.
    while (!_pointers.empty())
        cancel(_pointers.begin()->first);
}

std::shared_ptr<TouchRouter::Pointer> TouchRouter::take(int id) {
    auto entry = _pointers.extract(id);
    return entry ? std::move(entry.mapped()) : nullptr;
}

} // namespace dorplet
