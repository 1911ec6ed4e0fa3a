/*
 * Turns the phases of a touch into taps: Began claims the gesture, straying beyond SLOP drops the
 * finger for good, and Ended signals a tap if the finger is still in the set and the target can
 * take it.
 */
#include "platform/display/TapRecognizer.h"

#include "platform/display/DisplayObjectContainer.h"

#include <QLineF>

namespace dorplet {

TapRecognizer::TapRecognizer(DisplayObject& target) : _target(target) {
    target.touched.add(this, &TapRecognizer::follow);
}

void TapRecognizer::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled)
        _fingers.clear();
}

void TapRecognizer::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // The claim is made before _enabled is checked, so a disabled recognizer still keeps the
        // gesture from those that hear of it later.
        if (!std::exchange(touch.gesture->hasRecognizer, true) && _enabled)
            _fingers.insert(touch.id);
    } else if (!touch.gesture->mayTap || QLineF(touch.startPosition, touch.position).length() > SLOP) {
        _fingers.remove(touch.id);
    } else if (touch.phase == TouchPhase::Ended && _fingers.remove(touch.id) && targetTakesTaps()) {
        // A whole hand on one button is one tap.
        _fingers.clear();
        gestureRecognized.dispatch();
    }
}

bool TapRecognizer::targetTakesTaps() const {
    for (const DisplayObject* object = &_target; object; object = object->parent()) {
        if (!object->touchable())
            return false;
    }
    return _target.isShown();
}

} // namespace dorplet
