#pragma once

#include "framework/view/NativeJugglerEvent.h"
#include "platform/core/Timer.h"
#include "platform/display/TimelineClip.h"

namespace dorplet {

/// Steps classic clips at a fixed rate, whatever the display's. Its timer runs only while it is started and has a clip.
class NativeJuggler {
public:
    /// Must come before everything else.
    void init(double fps) { _interval = 1000 / fps; }
    void start();
    void stop();

    /// Takes over from the clip's own playback; ignored for a clip that is registered. A clip that does not loop gets
    /// `LAST_FRAME` on every tick until it is removed.
    void add(TimelineClip& movie, bool loop = false);
    void remove(const TimelineClip& movie);
    void dispose();

    bool isRunning() const { return _timer.isRunning(); }
    bool isStarted() const { return _isStarted; }

protected:
    static void dispatchNJE(TimelineClip& movie, const QString& type);

    TypedSignal<> onTick;

private:
    struct Entry {
        std::shared_ptr<TimelineClip> movie;
        bool loops;
    };

    void updateTimer();
    void tick();

    Timer _timer;
    double _interval = 0;
    bool _isStarted = false;
    std::vector<Entry> _movies;
};

} // namespace dorplet
