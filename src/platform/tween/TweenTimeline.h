#pragma once

#include "platform/tween/TweenVars.h"

#include <vector>

namespace dorplet {

class Tween;

/// A sequence of tweens that can be played again and again. Tweens run together until `then` starts the next group:
///
///     _entry.to(*this, 0.5, {.alpha = 1}).then().from(*_left, 1, {.y = -300}).from(*_right, 1, {.y = -300});
///     _entry.play();
///
/// A run goes on to its end when the timeline is destroyed.
class TweenTimeline {
public:
    TweenTimeline& to(DisplayObject& target, double duration, TweenVars vars);
    /// Puts the object at the values of `vars` at once, also before the timeline plays.
    TweenTimeline& from(DisplayObject& target, double duration, TweenVars vars);
    /// What is added from here on waits for the end of everything added so far.
    TweenTimeline& then();

    /// Runs from the beginning. A later run first puts every object back at the start values recorded on the first.
    void play();
    /// Ends the run where it is, without any completion.
    void stop();

private:
    struct Entry {
        double offset;
        std::shared_ptr<Tween> tween;
    };

    Tween& add(DisplayObject& target, double duration, TweenVars vars);

    /// In the order of their starts.
    std::vector<Entry> _entries;
    double _groupStart = 0;
    double _length = 0;
};

} // namespace dorplet
