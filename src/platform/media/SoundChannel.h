#pragma once

#include "platform/core/Timer.h"
#include "platform/media/SoundMixer.h"

namespace dorplet {

class SoundOutput;

/// One playback of a sound, made by `SoundOutput`. Its position and its end follow the one clock, heard or not.
class SoundChannel {
public:
    SoundChannel(SoundOutput& output, Sound sound, double position, const SoundTransform& transform);

    void stop();
    bool isPlaying() const { return _output != nullptr; }
    /// In milliseconds; it stays where the channel stopped.
    double position() const;

    void setTransform(const SoundTransform& transform);

    /// How loud the last moment was, from 0 to 1, with this channel's transform; 0 once it is over.
    double leftPeak() const { return peaks().left; }
    double rightPeak() const { return peaks().right; }

    /// The sound has run to its end. A channel that was stopped never completes.
    TypedSignal<> onComplete;

private:
    friend SoundOutput;

    StereoGain gain() const;
    void applyGain();
    StereoFrame peaks() const;
    void complete();
    /// Leaves the output, and returns the output's hold on this channel.
    std::shared_ptr<SoundChannel> leave();

    /// Null once the channel is over.
    SoundOutput* _output;
    Sound _sound;
    SoundTransform _transform;
    /// Where it started while playing, then where it ended.
    double _position;
    double _startTime;
    SoundMixer::VoiceId _voice;
    Timer _end;
};

} // namespace dorplet
