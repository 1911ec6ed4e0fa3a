/*
 * Lines up the generator's screens in a row and remembers where each one stands. init() has to
 * come before the children are added, as their places are worked out from the area and position it
 * stores.
 */
#include "view/maker/Maker.h"

#include "platform/tween/TweenEngine.h"
#include "view/maker/MakerAnimation.h"
#include "view/maker/MakerDuration.h"
#include "view/maker/MakerGenerator.h"
#include "view/maker/MakerLocation.h"
#include "view/maker/activity/MakerActivity.h"

namespace dorplet {

namespace {

constexpr double GAP = 100;
/// Leaves room for the conveyor, which is longer than a screen.
constexpr double ACTIVITY_GAP = 340;

// Looked up by the exact type of the child, so a class derived from one of these would not be
// given a slot.
const std::map<std::type_index, Maker::Slot> SLOTS{
    {typeid(MakerLocation), Maker::LOCATION},   {typeid(MakerDuration), Maker::DURATION},
    {typeid(MakerGenerator), Maker::GENERATOR}, {typeid(MakerAnimation), Maker::ANIMATION},
    {typeid(MakerActivity), Maker::ACTIVITY},
};

} // namespace

void Maker::init(const QRectF& area, QPointF position) {
    _area = area;
    _position = position;
}

DisplayObject& Maker::addChild(std::shared_ptr<DisplayObject> child) {
    DisplayObject& added = StateView::addChild(std::move(child));
    if (const auto found = SLOTS.find(typeid(added)); found != SLOTS.end()) {
        const Slot slot = found->second;
        const double spacing = _area.width() + (slot == ACTIVITY ? ACTIVITY_GAP : GAP);
        // With a width of 1000 and a position of 500, slot value 1 stands at 500 and slot value 2
        // at 500 + 1100 = 1600.
        added.setPosition(_position.x() + (slot - 1) * spacing, 0);
        _childPositions[slot] = added.position();
    }
    return added;
}

// Gives nothing for a slot that no child has filled yet.
std::optional<QPointF> Maker::getChildPosition(int num) const {
    const auto found = _childPositions.find(num);
    return found == _childPositions.end() ? std::nullopt : std::optional(found->second);
}

void Maker::intro(Callback onComplete) {
    // The whole row slides in from half a screen's width to the right.
    TweenEngine::from(*this, 0.8, {.x = _position.x() + _area.width() * 0.5, .onComplete = std::move(onComplete)});
}

} // namespace dorplet
