#pragma once

#include <QPointF>

namespace dorplet {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended };

/// One step of a finger or of the pressed mouse. Whoever heard a touch begin hears it end, wherever that happens.
struct Touch {
    /// What the listeners of one touch agree on while it lasts.
    struct Gesture {
        bool mayTap = true;
        bool hasRecognizer = false;
        bool isScrolling = false;
    };

    /// Keeps this touch from ending as a tap or a click, as when it has begun to scroll.
    void cancelTap() const { gesture->mayTap = false; }

    /// Tells apart the fingers that are down at one time.
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In stage units.
    QPointF position;
    QPointF startPosition;
    /// The innermost object on which the touch began; null once that is gone.
    DisplayObject* target = nullptr;
    /// The touch has ended because the system took it away, not because the finger was lifted.
    bool cancelled = false;
    Gesture* gesture = nullptr;
};

} // namespace dorplet
