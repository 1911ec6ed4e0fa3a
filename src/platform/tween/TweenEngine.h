#pragma once

#include "platform/tween/TweenVars.h"

namespace dorplet {

class Tween;

/// Refers to a tween or a delayed call for as long as it is pending. Dropping the handle does not stop it.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : _tween(std::move(tween)) {}

    bool isActive() const;
    /// Stops it where it is, without its completion.
    void kill();

private:
    std::weak_ptr<Tween> _tween;
};

/// Moves the properties of display objects over time, on the frames of the one clock. Times are seconds.
///
///     TweenEngine::to(*box, 0.3, {.x = by(-30), .autoAlpha = 0, .delay = 0.2, .ease = Ease::ElasticOut,
///                                 .onComplete = guarded(this, &View::done)});
///
/// A tween starts after its delay: it reads its start values then, and takes its properties over from the running
/// tweens of the same object. One that has lost them all ends without its completion. A tween that is still waiting
/// loses nothing, so a view that begins its exit kills its entry first, and the reverse.
class TweenEngine {
public:
    /// From the values that the object has at the start to those of `vars`. With no duration and no delay, at once.
    static TweenHandle to(DisplayObject& target, double duration, TweenVars vars);
    /// From the values of `vars`, which are applied at once whatever the delay, back to those the object has now.
    static TweenHandle from(DisplayObject& target, double duration, TweenVars vars);

    /// Unlike a runtime timer, a delayed call waits while the engine is paused.
    static TweenHandle delayedCall(double delay, Callback call);

    /// Calls `function` after `delay`, unless `owner` is gone by then.
    template <class Owner, class Function>
    static TweenHandle delayedCall(double delay, Owner* owner, Function function) {
        return delayedCall(delay, guarded(owner, std::move(function)));
    }

    /// Kills the object's running and waiting tweens, those of timelines too.
    static void killTweensOf(const DisplayObject& target);

    /// Stops the time of all tweens and delayed calls, also of those made before `resumeAll`.
    static void pauseAll();
    static void resumeAll();
};

} // namespace dorplet
