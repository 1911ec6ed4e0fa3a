#pragma once

#include "platform/display/DisplayObject.h"

#include <QSet>

namespace dorplet {

/// Recognises taps on an object and its descendants. Where recognizers are nested, a tap belongs to the innermost.
class TapRecognizer : public Trackable {
public:
    /// How far a finger may wander, in stage units, and still tap.
    static constexpr double SLOP = 60;

    explicit TapRecognizer(DisplayObject& target);

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    TypedSignal<> gestureRecognized;

private:
    void follow(const Touch& touch);
    bool targetTakesTaps() const;

    DisplayObject& _target;
    QSet<int> _fingers;
    bool _enabled = true;
};

} // namespace dorplet
