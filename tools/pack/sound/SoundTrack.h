#pragma once

#include "platform/media/wav/Sound.h"

#include <vector>

namespace dorplet {

/// A mono sound in the making. Times are in seconds.
class SoundTrack {
public:
    explicit SoundTrack(int sampleRate) : _sampleRate(sampleRate) {}

    double peak() const;

    /// Mixes `samples` in from `time` on, growing as needed.
    void add(double time, const std::vector<double>& samples);
    /// Takes off what lies above `hertz`, and the rumble that no small loudspeaker can play.
    void soften(double hertz);
    /// Adds the echo of a small room; `amount` is its strength beside the sound itself.
    void addRoom(double amount);

    /// Cuts off the silence at the end, fades both ends and makes the loudest moment `decibels` loud, or as near to
    /// that as leaves its peaks room. Fails with an `Error` when there is nothing to hear.
    Sound finish(double decibels) const;

private:
    std::size_t framesIn(double time) const { return static_cast<std::size_t>(time * _sampleRate); }
    double loudestMoment() const;

    int _sampleRate;
    std::vector<double> _samples;
};

} // namespace dorplet
