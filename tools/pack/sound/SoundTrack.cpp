/*
 * Mixes notes into one growing buffer, changes that buffer in place with echo and filters, and
 * turns it into 16-bit samples at the end. Finishing measures the buffer as it stands, so it
 * belongs after the other steps.
 */
#include "pack/sound/SoundTrack.h"

#include "pack/sound/SoundFilter.h"
#include "platform/core/Error.h"

#include <algorithm>
#include <cmath>

namespace dorplet {

namespace {

constexpr double RUMBLE_HERTZ = 90;
/// The ear judges loudness over about this long.
constexpr double MOMENT = 0.2;
/// Below the mixer's limiter, so that a sound on its own is played as it is.
constexpr double HIGHEST_PEAK = 0.7;
/// What is this much weaker than the peak counts as silence.
constexpr double SILENCE = 0.004;
constexpr double FADE_IN = 0.002;
constexpr double FADE_OUT = 0.02;

constexpr double ROOM_ECHOES[] = {0.0191, 0.0233, 0.0297, 0.0331, 0.0371, 0.0437};
/// How long the room takes to fall by 60 decibels, and above what it soaks sound up.
constexpr double ROOM_TIME = 0.4;
constexpr double ROOM_HERTZ = 3500;

} // namespace

double SoundTrack::peak() const {
    double most = 0;
    for (const double sample : _samples)
        most = std::max(most, std::abs(sample));
    return most;
}

void SoundTrack::add(double time, const std::vector<double>& samples) {
    std::size_t at = framesIn(time);
    _samples.resize(std::max(_samples.size(), at + samples.size()));
    for (const double sample : samples)
        _samples[at++] += sample;
}

void SoundTrack::soften(double hertz) {
    SoundFilter top(_sampleRate), bottom(_sampleRate);
    // Each filter keeps its state along the whole track: first the rumble goes, then the top.
    for (double& sample : _samples)
        sample = top(bottom(sample, RUMBLE_HERTZ).high, hertz).low;
}

void SoundTrack::addRoom(double amount) {
    // Makes space for the echo to die away after the last note.
    _samples.resize(_samples.size() + framesIn(ROOM_TIME));
    // Each delay is fed from this copy, so it does not pick up the echoes that the others have
    // already added.
    const std::vector<double> dry = _samples;
    for (const double delay : ROOM_ECHOES) {
        // A factor of 0.001 is 60 decibels. A delay of 0.04 seconds would go round ten times in
        // ROOM_TIME and keep about half each time.
        const double kept = std::pow(0.001, delay / ROOM_TIME);
        std::vector<double> underWay(framesIn(delay));
        SoundFilter walls(_sampleRate);
        for (std::size_t index = 0; index < dry.size(); ++index) {
            // The buffer is a ring: the slot still holds what went in one delay ago, and is read
            // before it is overwritten.
            double& slot = underWay[index % underWay.size()];
            const double echo = walls(slot, ROOM_HERTZ).low * kept;
            slot = dry[index] + echo;
            _samples[index] += echo * amount / std::sqrt(std::size(ROOM_ECHOES));
        }
    }
}

Sound SoundTrack::finish(double decibels) const {
    const double peak = this->peak();
    if (peak == 0)
        throw Error("there is nothing to hear");
    std::size_t end = _samples.size();
    // Stops at the peak at the latest, so it cannot run past the start.
    while (std::abs(_samples[end - 1]) < peak * SILENCE)
        --end;
    end = std::min(end + framesIn(FADE_OUT), _samples.size());

    // The smaller gain wins: with a peak of 0.5 it is at most 1.4, however quiet the sound is.
    const double gain = std::min(std::pow(10, decibels / 20) / loudestMoment(), HIGHEST_PEAK / peak);
    QList<qint16> finished;
    for (std::size_t index = 0; index < end; ++index) {
        const double sinceStart = double(index) / _sampleRate, untilEnd = double(end - 1 - index) / _sampleRate;
        const double fade = std::min({sinceStart / FADE_IN, untilEnd / FADE_OUT, 1.0});
        // HIGHEST_PEAK keeps this within about 22937, so it fits 16 bits.
        finished << static_cast<qint16>(std::lround(_samples[index] * gain * fade * 32767));
    }
    return Sound(finished, _sampleRate);
}

// Keeps a running sum of squares over the window. A shorter sound is still divided by the full
// window, so one of 0.05 seconds counts as half its own level.
double SoundTrack::loudestMoment() const {
    const std::size_t window = framesIn(MOMENT);
    double energy = 0, most = 0;
    for (std::size_t index = 0; index < _samples.size(); ++index) {
        energy += _samples[index] * _samples[index];
        if (index >= window)
            energy -= _samples[index - window] * _samples[index - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / double(window));
}

} // namespace dorplet
