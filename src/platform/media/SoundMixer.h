#pragma once

#include "platform/media/StereoGain.h"

#include <map>
#include <mutex>
#include <span>

namespace dorplet {

/// Sums the playing sounds into one stereo stream. Every change of gain is a short glide, so nothing clicks, and a
/// limiter keeps the sum within full scale. The app's thread steers it while the device's thread calls `mix`.
class SoundMixer {
public:
    using VoiceId = quint64;
    static constexpr int SAMPLE_RATE = 44100;

    /// `position` is in milliseconds.
    VoiceId start(const Sound& sound, double position, const StereoGain& gain);
    void setGain(VoiceId voice, const StereoGain& gain);
    void stop(VoiceId voice);
    bool isIdle() const;

    /// Fills `frames` with the next stretch of the stream.
    void mix(std::span<StereoFrame> frames);

private:
    struct Voice {
        void glideTo(const StereoGain& next);
        StereoFrame nextFrame();
        bool isOver() const;

        Sound sound;
        /// In frames of the sound.
        double cursor = 0;
        StereoGain gain;
        StereoGain target;
        int glideFramesLeft = 0;
        bool isHeard = false;
        bool isStopping = false;
    };

    void limit(StereoFrame& frame);

    mutable std::mutex _mutex;
    std::map<VoiceId, Voice> _voices;
    VoiceId _lastId = 0;
    float _recentPeak = 0;
};

} // namespace dorplet
