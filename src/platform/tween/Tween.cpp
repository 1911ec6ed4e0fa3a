/*
 * Moves properties of one display object between recorded start and end values. The constructor
 * turns each given value into a track, start records the values on the first run, render sets what
 * lies between, and complete sets the end and calls back. Tracks that are not held are skipped,
 * which lets competing tweens divide an object between them.
 */
#include "platform/tween/Tween.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

namespace dorplet {

namespace {

template <auto Get, auto Set>
constexpr TweenProperty PROPERTY{[](const DisplayObject& object) { return (object.*Get)(); },
                                 [](DisplayObject& object, double value) { (object.*Set)(value); }};

constexpr TweenProperty SCALE_X = PROPERTY<&DisplayObject::scaleX, &DisplayObject::setScaleX>;
constexpr TweenProperty SCALE_Y = PROPERTY<&DisplayObject::scaleY, &DisplayObject::setScaleY>;
constexpr TweenProperty ALPHA = PROPERTY<&DisplayObject::alpha, &DisplayObject::setAlpha>;
// Shares its getter with ALPHA, and holds() compares getters, so alpha and autoAlpha compete as
// one property.
constexpr TweenProperty AUTO_ALPHA{ALPHA.get, [](DisplayObject& object, double alpha) {
                                       object.setAlpha(alpha);
                                       object.setVisible(alpha > 0);
                                   }};

} // namespace

Tween::Tween(DisplayObject& target, double duration, TweenVars vars)
    : _target(&target), _targetLife(target.watch()), _duration(duration), _repeat(vars.repeat), _ease(vars.ease),
      _onComplete(std::move(vars.onComplete)) {
    const auto track = [this](const TweenProperty& property, const std::optional<TweenValue>& goal) {
        if (goal)
            _tracks.push_back({property, *goal});
    };
    track(PROPERTY<&DisplayObject::x, &DisplayObject::setX>, vars.x);
    track(PROPERTY<&DisplayObject::y, &DisplayObject::setY>, vars.y);
    track(PROPERTY<&DisplayObject::pivotX, &DisplayObject::setPivotX>, vars.pivotX);
    track(PROPERTY<&DisplayObject::pivotY, &DisplayObject::setPivotY>, vars.pivotY);
    // A scale for one axis wins over the common one: scale 2 with scaleX 3 gives 3 across and 2
    // down.
    track(SCALE_X, vars.scaleX ? vars.scaleX : vars.scale);
    track(SCALE_Y, vars.scaleY ? vars.scaleY : vars.scale);
    track(PROPERTY<&DisplayObject::rotation, &DisplayObject::setRotation>, vars.rotation);
    track(ALPHA, vars.alpha);
    track(AUTO_ALPHA, vars.autoAlpha);
    if (vars.custom)
        track(vars.custom->property, vars.custom->value);
}

// With y at 100 and a goal that resolves to -300, the track runs from -300 to 100 and y jumps to
// -300 now. As the values count as recorded, start will not read them again.
void Tween::reverse() {
    record();
    for (Track& track : _tracks)
        std::swap(track.from, track.to);
    rewind();
}

void Tween::waitUntil(double startTime) {
    _startTime = startTime;
    _phase = Phase::Waiting;
}

void Tween::start() {
    if (!_isRecorded)
        record();
    _phase = Phase::Running;
}

void Tween::render(double time) {
    // With duration 2 and one repeat the length is 4, and 3 seconds in the ratio is 0.5. The end
    // needs its own case, because there the remainder would be 0 and show the start.
    if (time >= endTime())
        apply(1);
    else if (time > _startTime)
        apply(eased(_ease, std::fmod(time - _startTime, _duration) / _duration));
}

void Tween::rewind() {
    for (Track& track : _tracks)
        track.isHeld = true;
    // Before the first recording `from` is a mere 0, and apply must not touch a target that is
    // gone.
    if (_isRecorded && !_targetLife.expired())
        apply(0);
}

void Tween::complete() {
    apply(1);
    // Set before the callback, which may play this same tween again; afterwards it would undo
    // that.
    _phase = Phase::Idle;
    if (_onComplete)
        _onComplete();
}

bool Tween::competesWith(const Tween& other) const {
    return _target == other._target && std::ranges::any_of(_tracks, [&](const Track& track) {
               return track.isHeld && other.holds(track.property);
           });
}

void Tween::yieldTo(const Tween& winner) {
    // A tween of x and y that yields x goes on moving y.
    for (Track& track : _tracks)
        track.isHeld = track.isHeld && !winner.holds(track.property);
    if (std::ranges::none_of(_tracks, &Track::isHeld))
        kill();
}

void Tween::record() {
    for (Track& track : _tracks) {
        track.from = track.property.get(*_target);
        track.to = track.goal.resolve(track.from);
    }
    _isRecorded = true;
}

bool Tween::holds(const TweenProperty& property) const {
    return std::ranges::any_of(_tracks,
                               [&](const Track& track) { return track.isHeld && track.property.get == property.get; });
}

void Tween::apply(double ratio) {
    // lerp returns exactly `from` at 0 and `to` at 1, and a ratio beyond 1 goes past the end.
    for (const Track& track : _tracks)
        if (track.isHeld)
            track.property.set(*_target, std::lerp(track.from, track.to, ratio));
}

} // namespace dorplet
