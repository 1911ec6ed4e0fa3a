#pragma once

#include <deque>

namespace dorplet {

/// How a scroll position moves between 0 and a limit: after a finger, on its own momentum, or in a glide to a goal.
/// Beyond its ends it resists the finger and springs back. Times are seconds.
class ScrollMotion {
public:
    double position() const { return _position; }
    /// In units per second.
    double velocity() const;
    double limit() const { return _limit; }
    void setLimit(double limit) { _limit = limit; }
    bool isAtRest() const { return _mode == Mode::Rest; }

    void jumpTo(double position);
    void glideTo(double goal, double duration);
    void grab();
    void dragBy(double distance);
    /// Lets go at the speed the finger had last.
    void coast();

    /// Tells whether the motion came to rest in this step.
    bool advance(double seconds);

private:
    enum class Mode { Rest, Held, Coasting, Gliding };

    struct Sample {
        double time;
        double position;
    };
    struct Glide {
        double from = 0;
        double to = 0;
        double duration = 0;
        double elapsed = 0;
    };

    double overshoot() const;
    void advanceCoast(double seconds);
    void advanceGlide(double seconds);

    Mode _mode = Mode::Rest;
    double _position = 0;
    double _limit = 0;
    double _coastingVelocity = 0;
    Glide _glide;
    /// Where the finger has had it lately.
    std::deque<Sample> _trail;
};

} // namespace dorplet
