/*
 * Drives the live tweens from the scheduler's frames. Each frame, advance plays the due starts and
 * ends one at a time, then drops idle tweens and renders the running ones. While an event plays,
 * _eventTime holds its exact time, and run counts from there. Killing only marks a tween idle; the
 * list shrinks in advance alone, so callbacks can kill without upsetting a loop.
 */
#include "platform/tween/TweenRunner.h"

#include "platform/core/Scheduler.h"

#include <algorithm>

namespace dorplet {

namespace {

using Phase = Tween::Phase;

/// Times this close are the same time: sums such as 15 x 0.1 are not exact.
constexpr double INSTANT = 1e-7;

/// At the same time, ends come before starts.
double dueTime(const Tween& tween) {
    // An end at 1.5 is due at 1.49999995 and so precedes a start at 1.5, even if rounding puts
    // them slightly apart.
    return tween.phase() == Phase::Running ? tween.endTime() - INSTANT / 2 : tween.startTime();
}

} // namespace

TweenRunner& TweenRunner::current() {
    return Scheduler::current().attached<TweenRunner>();
}

TweenRunner::TweenRunner() {
    Scheduler::current().enterFrame.add(this, &TweenRunner::advance);
    Scheduler::current().keepFramesWhile(*this, [this] { return !_tweens.empty(); });
}

void TweenRunner::run(const std::shared_ptr<Tween>& tween, double delay) {
    // A timeline runs the same tweens again, perhaps before the last frame's cleanup; a second
    // entry would render them twice.
    if (std::ranges::find(_tweens, tween) == _tweens.end())
        _tweens.push_back(tween);

    if (delay > 0) {
        // If a tween ended at 1.0 but the frame came at 1.016, a delay of 0.5 set in its
        // completion is due at 1.5, not 1.516.
        tween->waitUntil(_eventTime.value_or(clockTime()) + delay);
    } else if (!tween->target()) {
        // Left to the next frame, or a call that schedules itself would never let this one end.
        tween->waitUntil(clockTime() + 2 * INSTANT);
    } else {
        tween->waitUntil(_eventTime.value_or(clockTime()));
        // The phase reads Idle despite waitUntil when the target is gone, and such a tween must
        // not start.
        if (tween->phase() == Phase::Waiting)
            start(*tween);
    }
}

void TweenRunner::killTweensOf(const DisplayObject& target) {
    for (const auto& tween : _tweens)
        if (tween->target() == &target)
            tween->kill();
}

void TweenRunner::setPaused(bool paused) {
    const double time = clockTime();
    // Paused at 5 and resumed when the scheduler is at 8, the clock has spent 3 paused and goes on
    // from 5. Pausing twice keeps the first time.
    _timeSpentPaused = Scheduler::current().now() / 1000 - time;
    _pausedAt = paused ? std::optional(time) : std::nullopt;
}

double TweenRunner::clockTime() const {
    return _pausedAt.value_or(Scheduler::current().now() / 1000 - _timeSpentPaused);
}

void TweenRunner::advance() {
    if (_pausedAt)
        return;

    const double time = clockTime();
    // Asked afresh after each event, since a callback can add or kill tweens and a start can take
    // properties away.
    while (const std::shared_ptr<Tween> tween = nextDue(time + INSTANT)) {
        if (tween->phase() == Phase::Running) {
            _eventTime = tween->endTime();
            tween->complete();
        } else {
            _eventTime = tween->startTime();
            start(*tween);
        }
    }
    _eventTime.reset();

    std::erase_if(_tweens, [](const auto& tween) { return tween->phase() == Phase::Idle; });
    for (const auto& tween : _tweens)
        if (tween->phase() == Phase::Running)
            tween->render(time);
}

std::shared_ptr<Tween> TweenRunner::nextDue(double time) const {
    const auto isDue = [time](const Tween& tween) { return tween.phase() != Phase::Idle && dueTime(tween) <= time; };

    // On equal due times the tween listed first wins.
    std::shared_ptr<Tween> next;
    for (const auto& tween : _tweens)
        if (isDue(*tween) && (!next || dueTime(*tween) < dueTime(*next)))
            next = tween;

    // A tween that ends in this frame is allowed to, before a delayed one takes its property.
    if (next && next->phase() == Phase::Waiting)
        for (const auto& tween : _tweens)
            if (tween->phase() == Phase::Running && isDue(*tween) && tween->competesWith(*next))
                return tween;
    return next;
}

void TweenRunner::start(Tween& tween) {
    // The starting tween is still Waiting here, so it is not its own rival.
    for (const auto& rival : _tweens)
        if (rival->phase() == Phase::Running && rival->competesWith(tween))
            rival->yieldTo(tween);
    tween.start();
    if (tween.length() <= 0)
        tween.complete();
}

} // namespace dorplet
