#pragma once

#include "platform/tween/Tween.h"

namespace dorplet {

/// The live tweens of one scheduler. Each frame it plays their starts and ends in the order of their exact times, and
/// what a completion starts counts from that time, so that chains keep their timing at any frame rate.
class TweenRunner : public Trackable {
public:
    static TweenRunner& current();
    TweenRunner();

    /// Without a delay the tween takes its properties over at once, and if it has no length it completes at once.
    void run(const std::shared_ptr<Tween>& tween, double delay);
    void killTweensOf(const DisplayObject& target);
    void setPaused(bool paused);

private:
    /// Seconds on a clock that stands still while paused.
    double clockTime() const;
    void advance();
    std::shared_ptr<Tween> nextDue(double time) const;
    void start(Tween& tween);

    std::vector<std::shared_ptr<Tween>> _tweens;
    /// The exact time of the start or end being played.
    std::optional<double> _eventTime;
    std::optional<double> _pausedAt;
    double _timeSpentPaused = 0;
};

} // namespace dorplet
