#pragma once

namespace dorplet {

/// A two-pole filter whose frequency may change from one sample to the next.
class SoundFilter {
public:
    struct Outputs {
        double low;
        /// At full strength at the filter's frequency.
        double band;
        double high;
    };

    /// A higher `focus` makes the band narrower; with the default, `low` and `high` are flat.
    explicit SoundFilter(int sampleRate, double focus = 0.7) : _sampleRate(sampleRate), _damping(1 / focus) {}

    Outputs operator()(double input, double hertz);

private:
    int _sampleRate;
    double _damping;
    double _bandState = 0;
    double _lowState = 0;
};

} // namespace dorplet
