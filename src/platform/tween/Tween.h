#pragma once

#include "platform/tween/TweenVars.h"

#include <vector>

namespace dorplet {

/// One move of one object, or without an object a delayed call. Made and run by `TweenEngine` and `TweenTimeline`.
class Tween {
public:
    enum class Phase { Idle, Waiting, Running };

    explicit Tween(Callback call) : _onComplete(std::move(call)) {}
    Tween(DisplayObject& target, double duration, TweenVars vars);

    /// Makes this a from-tween: the given values become the start, the object's present ones the end.
    void reverse();

    Phase phase() const { return _target && _targetLife.expired() ? Phase::Idle : _phase; }
    const DisplayObject* target() const { return _target; }
    double length() const { return _duration * (_repeat + 1); }
    double startTime() const { return _startTime; }
    double endTime() const { return _startTime + length(); }

    void waitUntil(double startTime);
    /// Records the start values, on the first run only.
    void start();
    void render(double time);
    /// Takes back the properties it lost, and puts the object at the start values if they are known yet.
    void rewind();
    void complete();
    void kill() { _phase = Phase::Idle; }

    bool competesWith(const Tween& other) const;
    /// Gives up the properties that `winner` moves, and dies with the last of them.
    void yieldTo(const Tween& winner);

private:
    struct Track {
        TweenProperty property;
        TweenValue goal;
        double from = 0;
        double to = 0;
        bool isHeld = true;
    };

    void record();
    bool holds(const TweenProperty& property) const;
    void apply(double ratio);

    DisplayObject* _target = nullptr;
    Trackable::Watch _targetLife;
    std::vector<Track> _tracks;
    bool _isRecorded = false;
    double _duration = 0;
    int _repeat = 0;
    Ease _ease = Ease::Linear;
    Callback _onComplete;
    double _startTime = 0;
    Phase _phase = Phase::Idle;
};

} // namespace dorplet
