/*
 * Renders each playing sound as a voice that reads its sound at a moving cursor, applies its gain
 * and is added to the output frames, which then pass through the limiter. `start`, `setGain` and
 * `stop` change the voice table under the mutex; `mix` holds the same mutex while it advances the
 * voices and drops those that are over.
 */
#include "platform/media/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace dorplet {

namespace {

constexpr int GLIDE_FRAMES = SoundMixer::SAMPLE_RATE / 100;
/// The limiter leaves everything below its knee alone, and bends what is above towards its ceiling.
constexpr float KNEE = 0.7F;
constexpr float CEILING = 0.98F;
/// It lets go of a peak in about a fifth of a second.
constexpr float RELEASE_PER_FRAME = 5.0F / SoundMixer::SAMPLE_RATE;

/// The Catmull-Rom curve through four samples, `share` of the way from the second to the third.
float curve(float a, float b, float c, float d, float share) {
    return b + share / 2 * (c - a + share * (2 * a - 5 * b + 4 * c - d + share * (3 * (b - c) + d - a)));
}

StereoFrame frameAt(const Sound& sound, double cursor) {
    const auto index = static_cast<qsizetype>(cursor);
    const auto share = static_cast<float>(cursor - static_cast<double>(index));
    // Asks for frame -1 at the very start and for frames past the last near the end, so
    // `Sound::frame` has to accept such indexes.
    const StereoFrame a = sound.frame(index - 1), b = sound.frame(index);
    const StereoFrame c = sound.frame(index + 1), d = sound.frame(index + 2);
    return {curve(a.left, b.left, c.left, d.left, share), curve(a.right, b.right, c.right, d.right, share)};
}

} // namespace

SoundMixer::VoiceId SoundMixer::start(const Sound& sound, double position, const StereoGain& gain) {
    Voice voice{.sound = sound, .cursor = position * sound.sampleRate() / 1000};
    // A recording begins in silence by itself; anywhere else it has to be faded in.
    if (position > 0)
        voice.glideTo(gain);
    else
        voice.gain = gain;
    const std::scoped_lock lock(_mutex);
    _voices.emplace(++_lastId, std::move(voice));
    return _lastId;
}

void SoundMixer::setGain(VoiceId voice, const StereoGain& gain) {
    const std::scoped_lock lock(_mutex);
    const auto found = _voices.find(voice);
    // A stopping voice takes no new gain, or it would be removed at that gain instead of at
    // silence.
    if (found != _voices.end() && !found->second.isStopping)
        found->second.glideTo(gain);
}

void SoundMixer::stop(VoiceId voice) {
    const std::scoped_lock lock(_mutex);
    const auto found = _voices.find(voice);
    if (found == _voices.end())
        return;
    // A voice that was never mixed can go at once; one already heard first glides to silence, and
    // `mix` then removes it.
    if (found->second.isHeard) {
        found->second.isStopping = true;
        found->second.glideTo({});
    } else {
        _voices.erase(found);
    }
}

bool SoundMixer::isIdle() const {
    const std::scoped_lock lock(_mutex);
    return _voices.empty();
}

void SoundMixer::mix(std::span<StereoFrame> frames) {
    std::ranges::fill(frames, StereoFrame());
    const std::scoped_lock lock(_mutex);
    for (auto& [id, voice] : _voices) {
        voice.isHeard = true;
        for (StereoFrame& sum : frames) {
            const StereoFrame frame = voice.nextFrame();
            sum.left += frame.left;
            sum.right += frame.right;
        }
    }
    std::erase_if(_voices, [](const auto& entry) { return entry.second.isOver(); });
    for (StereoFrame& frame : frames)
        limit(frame);
}

void SoundMixer::limit(StereoFrame& frame) {
    // Rises at once, decays frame by frame and never drops below the knee, so the exact comparison
    // that follows holds for quiet input.
    _recentPeak = std::max({std::abs(frame.left), std::abs(frame.right), _recentPeak * (1 - RELEASE_PER_FRAME), KNEE});
    if (_recentPeak == KNEE)
        return;
    constexpr float headroom = CEILING - KNEE;
    // A peak of 1.4 gives tanh(2.5), about 0.987, hence a level near 0.976 and a gain near 0.697.
    // Both sides share it, which keeps their balance.
    const float gain = (KNEE + headroom * std::tanh((_recentPeak - KNEE) / headroom)) / _recentPeak;
    frame = {frame.left * gain, frame.right * gain};
}

void SoundMixer::Voice::glideTo(const StereoGain& next) {
    target = next;
    glideFramesLeft = GLIDE_FRAMES;
}

StereoFrame SoundMixer::Voice::nextFrame() {
    // Dividing by the frames left makes the glide linear: 1/441 of the way first, then 1/440 of
    // the rest, until 1/1 lands on the target.
    if (glideFramesLeft > 0)
        gain = gain.towards(target, 1 / static_cast<float>(glideFramesLeft--));
    const StereoFrame frame = gain(frameAt(sound, cursor));
    // A sound at 22050 Hz advances by half a frame for each output frame.
    cursor += static_cast<double>(sound.sampleRate()) / SAMPLE_RATE;
    return frame;
}

bool SoundMixer::Voice::isOver() const {
    return cursor >= static_cast<double>(sound.frameCount()) || (isStopping && glideFramesLeft == 0);
}

} // namespace dorplet
