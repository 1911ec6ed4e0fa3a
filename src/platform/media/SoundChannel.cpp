/*
 * Follows one playback by the scheduler's clock while the mixer renders it as a voice. The
 * position is worked out from the start time, and a timer set for the rest of the sound calls
 * `complete`. Both `stop` and `complete` store the final position around `leave`, which clears the
 * pointer that marks the channel as playing.
 */
#include "platform/media/SoundChannel.h"

#include "platform/media/SoundOutput.h"

#include <algorithm>

namespace dorplet {

namespace {
constexpr double PEAK_WINDOW_MS = 25;
/// How far the device may lag behind the clock before the rest of a sound is given up.
constexpr double LONGEST_LAG_MS = 500;
} // namespace

SoundChannel::SoundChannel(SoundOutput& output, Sound sound, double position, const SoundTransform& transform)
    : _output(&output), _sound(std::move(sound)), _transform(transform),
      _position(position > 0 ? std::min(position, _sound.length()) : 0), _startTime(Scheduler::current().now()),
      _voice(output.mixer().start(_sound, _position, gain())) {
    _end.once(_sound.length() - _position, [this] { complete(); });
}

void SoundChannel::stop() {
    if (!isPlaying())
        return;
    _output->mixer().stop(_voice);
    // Has to come before `leave`: with `_output` null, `position` returns the stored value and no
    // longer asks the clock.
    _position = position();
    leave();
}

double SoundChannel::position() const {
    return isPlaying() ? std::min(_position + Scheduler::current().now() - _startTime, _sound.length()) : _position;
}

void SoundChannel::setTransform(const SoundTransform& transform) {
    _transform = transform;
    if (isPlaying())
        applyGain();
}

StereoGain SoundChannel::gain() const {
    return StereoGain::of(_transform).then(StereoGain::of(_output->transform()));
}

void SoundChannel::applyGain() {
    _output->mixer().setGain(_voice, gain());
}

StereoFrame SoundChannel::peaks() const {
    if (!isPlaying())
        return {};
    const auto indexAt = [this](double time) { return static_cast<qsizetype>(time * _sound.sampleRate() / 1000); };
    const double now = position();
    const StereoGain own = StereoGain::of(_transform);
    StereoFrame peak;
    // At 44100 Hz and a position of 1000 ms, this runs from frame 42997 to frame 44100.
    for (qsizetype index = indexAt(now - PEAK_WINDOW_MS); index <= indexAt(now); ++index) {
        const StereoFrame frame = own(_sound.frame(index));
        // With the peak so far as its lower bound, the clamp is a running maximum that stops at 1.
        peak = {std::clamp(std::abs(frame.left), peak.left, 1.0F), std::clamp(std::abs(frame.right), peak.right, 1.0F)};
    }
    return peak;
}

void SoundChannel::complete() {
    // Output and voice are copied because `leave` clears `_output` before this runs. A voice that
    // has run out by then is ignored by the mixer.
    callAfter(LONGEST_LAG_MS, _output, [output = _output, voice = _voice] { output->mixer().stop(voice); });
    _position = _sound.length();
    // Keeps the channel alive while its listeners run, as the output's hold may be the last.
    const auto alive = leave();
    onComplete.dispatch();
}

std::shared_ptr<SoundChannel> SoundChannel::leave() {
    _end.stop();
    return std::exchange(_output, nullptr)->release(*this);
}

} // namespace dorplet
