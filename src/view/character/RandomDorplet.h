#pragma once

#include "framework/view/NativeSprite.h"
#include "platform/display/TimelineClip.h"
#include "platform/tween/TweenEngine.h"

namespace dorplet {

/// Dorplet peeking in at the bottom-left corner of the screen, which is the origin. He takes no touches.
class RandomDorplet final : public NativeSprite {
public:
    void init();
    /// Rewinds the peek clip.
    void useDorplet();
    /// Slides in, plays the clip twice and slides out; a peek under way starts again.
    void play();
    /// Slides out.
    void hide();
    /// Ends the peek at once.
    void stop();

private:
    void startRun();
    void showNextFrame();

    static constexpr int _dorplet_repeat = 2;

    TimelineClip* _clip = nullptr;
    Timer _frameTimer;
    int _ticks = 0;
    int _runsDone = 0;
    TweenHandle _pause;
};

} // namespace dorplet
