/*
 * Makes tweens and delayed calls and passes them to the current runner, which owns them while they
 * are pending. The caller gets a handle with a weak pointer, so it never keeps a tween alive.
 */
#include "platform/tween/TweenEngine.h"

#include "platform/tween/TweenRunner.h"

namespace dorplet {

namespace {

TweenHandle run(const std::shared_ptr<Tween>& tween, double delay) {
    TweenRunner::current().run(tween, delay);
    return TweenHandle(tween);
}

} // namespace

bool TweenHandle::isActive() const {
    // The lock is null for an empty handle and once the tween has been destroyed; both count as
    // inactive.
    const auto tween = _tween.lock();
    return tween && tween->phase() != Tween::Phase::Idle;
}

void TweenHandle::kill() {
    if (const auto tween = _tween.lock())
        tween->kill();
}

TweenHandle TweenEngine::to(DisplayObject& target, double duration, TweenVars vars) {
    // Copied out because vars is moved into the tween, which does not keep the delay.
    const double delay = vars.delay;
    return run(std::make_shared<Tween>(target, duration, std::move(vars)), delay);
}

TweenHandle TweenEngine::from(DisplayObject& target, double duration, TweenVars vars) {
    const double delay = vars.delay;
    const auto tween = std::make_shared<Tween>(target, duration, std::move(vars));
    // Must come before run, which starts a tween without delay at once and completes one without
    // length.
    tween->reverse();
    return run(tween, delay);
}

TweenHandle TweenEngine::delayedCall(double delay, Callback call) {
    return run(std::make_shared<Tween>(std::move(call)), delay);
}

void TweenEngine::killTweensOf(const DisplayObject& target) {
    TweenRunner::current().killTweensOf(target);
}

void TweenEngine::pauseAll() {
    TweenRunner::current().setPaused(true);
}

void TweenEngine::resumeAll() {
    TweenRunner::current().setPaused(false);
}

} // namespace dorplet
