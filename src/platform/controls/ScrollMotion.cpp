/*
 * Keeps one scroll position and a mode that decides what moves it. A finger goes through grab,
 * dragBy and coast in that order, and the samples gathered while it holds on supply the speed for
 * coasting. Coasting and glides move only when advance is called, and both end in jumpTo, which
 * clamps the position and sets the mode to rest.
 */
#include "platform/controls/ScrollMotion.h"

#include "platform/core/Scheduler.h"
#include "platform/tween/TweenVars.h"

#include <algorithm>
#include <cmath>

namespace dorplet {

namespace {

/// The share of a drag that still counts beyond an end.
constexpr double GIVE = 0.35;
/// How far back the finger's speed is measured.
constexpr double TRAIL_TIME = 0.1;
constexpr double MAX_SPEED = 9000;
constexpr double REST_SPEED = 15;
/// The time in which friction takes two thirds of the speed.
constexpr double FRICTION_TIME = 0.45;
/// The angular frequency of the critically damped spring at the ends.
constexpr double SPRING = 14;
constexpr double PHYSICS_STEP = 0.004;

double now() {
    return Scheduler::current().now() / 1000;
}

} // namespace

double ScrollMotion::velocity() const {
    if (_mode != Mode::Held)
        return _mode == Mode::Coasting ? _coastingVelocity : 0;

    const double time = now();
    // Samples are in order of time, as the search requires. A finger that has paused longer than
    // the trail finds none and so has no speed.
    const auto oldest = std::ranges::lower_bound(_trail, time - TRAIL_TIME, {}, &Sample::time);
    // A lone sample taken just now would mean dividing by zero.
    if (oldest == _trail.end() || oldest->time >= time)
        return 0;
    return std::clamp((_position - oldest->position) / (time - oldest->time), -MAX_SPEED, MAX_SPEED);
}

void ScrollMotion::jumpTo(double position) {
    _mode = Mode::Rest;
    _position = std::clamp(position, 0.0, _limit);
}

void ScrollMotion::glideTo(double goal, double duration) {
    _mode = Mode::Gliding;
    // Leaving out the elapsed time resets it to 0.
    _glide = {_position, goal, duration};
}

void ScrollMotion::grab() {
    _mode = Mode::Held;
    _trail = {{now(), _position}};
}

void ScrollMotion::dragBy(double distance) {
    const double excess = overshoot();
    _position += distance;
    // Takes back part of only the newly added excess. At 90 with a limit of 100, a drag of 30
    // reaches 120, and 65% of the 20 beyond the end is taken off, leaving 107.
    _position -= (overshoot() - excess) * (1 - GIVE);

    _trail.push_back({now(), _position});
    while (_trail.front().time < _trail.back().time - TRAIL_TIME)
        _trail.pop_front();
}

void ScrollMotion::coast() {
    // The speed must be read before the mode changes, because the trail counts only while held.
    _coastingVelocity = velocity();
    _mode = Mode::Coasting;
}

bool ScrollMotion::advance(double seconds) {
    if (_mode == Mode::Coasting)
        advanceCoast(seconds);
    else if (_mode == Mode::Gliding)
        advanceGlide(seconds);
    else
        return false;
    return isAtRest();
}

double ScrollMotion::overshoot() const {
    return _position - std::clamp(_position, 0.0, _limit);
}

void ScrollMotion::advanceCoast(double seconds) {
    // Short fixed steps keep the spring steady and the path nearly the same at any frame rate; the
    // last step takes what is left.
    for (; seconds > 0 && !isAtRest(); seconds -= PHYSICS_STEP) {
        const double step = std::min(seconds, PHYSICS_STEP);
        const double excess = overshoot();
        const double braking =
            excess == 0 ? _coastingVelocity / FRICTION_TIME : SPRING * (SPRING * excess + 2 * _coastingVelocity);
        _coastingVelocity -= braking * step;
        _position += _coastingVelocity * step;
        // Both must be small: at the turning point of a spring-back the speed is low too, but the
        // excess is not.
        if (std::abs(_coastingVelocity) < REST_SPEED && std::abs(overshoot()) < 1)
            jumpTo(_position);
    }
}

void ScrollMotion::advanceGlide(double seconds) {
    _glide.elapsed += seconds;
    if (_glide.elapsed >= _glide.duration)
        jumpTo(_glide.to);
    else
        _position = std::lerp(_glide.from, _glide.to, eased(Ease::QuadOut, _glide.elapsed / _glide.duration));
}

} // namespace dorplet
