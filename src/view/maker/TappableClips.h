#pragma once

#include "platform/core/Timer.h"
#include "platform/display/GpuJuggler.h"
#include "platform/display/TapRecognizer.h"

namespace dorplet {

class AudioGroup;

/// The frame clips of one screen that play once, with a sound, when tapped. Each is on the juggler only while it plays.
class TappableClips final : public Trackable {
public:
    /// Milliseconds between the starts of `loopInTurn`.
    static constexpr double STAGGER = 200;

    TappableClips(GpuJuggler& jug, AudioGroup& fx) : _jug(jug), _fx(fx) {}

    void add(GpuFrameClip& clip, const QString& sound);

    /// Plays one clip to its end, silently. One that is looping goes on looping.
    void play(GpuFrameClip& clip);
    void loopAll();
    /// Loops the clips from their first frames, starting one after the other. Returns the milliseconds until each has
    /// played once.
    double loopInTurn();
    /// Puts every clip back on its first frame, and drops the starts still to come.
    void stopAll();

private:
    void stop(GpuFrameClip& clip);

    GpuJuggler& _jug;
    AudioGroup& _fx;
    std::vector<GpuFrameClip*> _clips;
    std::deque<TapRecognizer> _taps;
    TimerGroup _starts;
};

} // namespace dorplet
