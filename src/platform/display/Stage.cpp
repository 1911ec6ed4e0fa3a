/*
 * Keeps display trees in a stack, each with a function that maps it to screen pixels, and walks it
 * two ways: drawing from the bottom up, hit testing from the top down. A press is hit-tested and
 * handed to the touch router with the inverse mapping; moves then go by pointer id alone. The
 * trees are not owned, so both walks check a layer's watch before they touch its tree.
 */
#include "platform/display/Stage.h"

#include "platform/core/Scheduler.h"
#include "platform/display/DrawList.h"
#include "platform/display/Painting.h"
#include "platform/display/TouchRouter.h"

#include <QPainter>

namespace dorplet {

namespace {

class StageRoot final : public ClassicSprite {
public:
    bool isOnStage() const override { return true; }
};

} // namespace

Stage::Stage(QSize screenSize)
    : _size(screenSize), _touches(std::make_unique<TouchRouter>()), _root(std::make_shared<StageRoot>()) {
    _layers.push_back({_root.get(), _root->watch(), [] { return QTransform(); }});
}

Stage::~Stage() = default;

void Stage::setFrameRate(double framesPerSecond) {
    Scheduler::current().setFrameRate(framesPerSecond);
}

void Stage::setFocus(DisplayObject* object) {
    _focus = object ? object->weak_from_this() : std::weak_ptr<DisplayObject>();
}

void Stage::addLayer(DisplayObject& tree, std::function<QTransform()> toScreen) {
    // The constructor put the root in first, so inserting before the last entry keeps it on top:
    // adding A, then B gives A, B, root.
    _layers.insert(_layers.end() - 1, {&tree, tree.watch(), std::move(toScreen)});
}

void Stage::setSuspended(bool suspended) {
    _suspended = suspended;
    if (suspended)
        cancelPointers();
}

void Stage::pointerDown(QPointF point, int id) {
    // Runs even when the press lands on nothing or the stage is suspended, so that a touch whose
    // release never came does not linger under this id.
    _touches->cancel(id);
    if (const Hit hit = hitAt(point); hit.object && !_suspended)
        _touches->begin(id, point, *hit.object, hit.fromScreen);
}

void Stage::pointerMove(QPointF point, int id) {
    _touches->move(id, point);
}

void Stage::pointerUp(QPointF point, int id) {
    _touches->end(id, point, objectAt(point));
}

void Stage::cancelPointers() {
    _touches->cancelAll();
}

Stage::Hit Stage::hitAt(QPointF point) const {
    if (!QRectF(QPointF(), _size).contains(point))
        return {};
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
        if (layer->life.expired())
            continue;
        const QTransform fromScreen = layer->toScreen().inverted();
        if (DisplayObject* object = layer->tree->hitTest(layer->tree->globalToLocal(fromScreen.map(point))))
            return {object, fromScreen};
    }
    return {};
}

void Stage::flatten(DrawList& list) const {
    list.addFill({QPointF(), _size}, _color | ~RGB_MASK);
    for (const Layer& layer : _layers) {
        if (!layer.life.expired())
            list.add(*layer.tree, layer.tree->transform() * layer.toScreen());
    }
}

QImage Stage::screenshot() const {
    // Starts uninitialised; the opaque fill that flatten adds first covers all of it.
    QImage picture(_size, QImage::Format_RGB32);
    RasterCache cache;
    DrawList list(cache, picture.rect());
    flatten(list);
    QPainter painter(&picture);
    paintItems(painter, list.takeItems(), picture.rect());
    painter.end();
    return picture;
}

} // namespace dorplet
