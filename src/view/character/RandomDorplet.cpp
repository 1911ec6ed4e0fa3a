/*
 * Slides a clip in from the left, steps it through its frames on a timer, and slides it out after
 * the last run. A run that ends either books the next one after a second's pause or calls hide,
 * and hide finishes in stop, which resets the counters for the next peek.
 */
#include "view/character/RandomDorplet.h"

#include "app/Settings.h"

namespace dorplet {

namespace {
/// Degrees, while he is out of sight.
constexpr double TILT = 15;
} // namespace

void RandomDorplet::init() {
    setTouchable(false);
    _clip = &emplace<TimelineClip>("DorpletPeek");
    _clip->setPosition(-_clip->width(), -0.8 * _clip->height());
    _clip->setRotation(TILT);
    _clip->setVisible(false);
    useDorplet();
}

void RandomDorplet::useDorplet() {
    _clip->gotoAndStop(1);
    _frameTimer.stop();
    _ticks = 0;
}

void RandomDorplet::play() {
    parent()->bringToFront(*this);
    stop();
    _clip->setVisible(true);
    startRun();
    TweenEngine::to(*_clip, 0.6, {.x = 20, .rotation = 0});
}

void RandomDorplet::hide() {
    // Spares callers a check: when no peek is on, there is nothing to slide out.
    if (!_clip->visible())
        return;
    TweenEngine::to(*_clip, 0.3,
                    {.x = -_clip->width(), .rotation = TILT, .onComplete = guarded(this, &RandomDorplet::stop)});
}

void RandomDorplet::stop() {
    _clip->setVisible(false);
    // hide leaves the frame timer running during the slide, so a run may end and book another
    // meanwhile. That one must not start once the clip is hidden.
    _pause.kill();
    _runsDone = 0;
    useDorplet();
}

void RandomDorplet::startRun() {
    useDorplet();
    _frameTimer.repeat(1000.0 / Settings::FPS, [this] { showNextFrame(); });
}

void RandomDorplet::showNextFrame() {
    // Ticks count from 1, as frames do: a clip of 24 frames ends its run on the 24th tick, with
    // frame 24 showing.
    _clip->gotoAndStop(++_ticks);
    if (_ticks < _clip->totalFrames())
        return;
    _frameTimer.stop();
    if (++_runsDone < _dorplet_repeat)
        _pause = TweenEngine::delayedCall(1, this, &RandomDorplet::startRun);
    else
        hide();
}

} // namespace dorplet
