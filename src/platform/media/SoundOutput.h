#pragma once

#include "platform/media/SoundChannel.h"

#include <vector>

namespace dorplet {

class SoundDevice;

/// Where all the app's sounds go: to the loudspeaker on the real clock, and nowhere on a virtual one.
class SoundOutput : public Trackable {
public:
    static SoundOutput& current() { return Scheduler::current().attached<SoundOutput>(); }

    SoundOutput();
    ~SoundOutput();

    /// Plays once from `position` milliseconds. The sound runs to its end even if the channel is let go.
    std::shared_ptr<SoundChannel> play(const Sound& sound, double position = 0, const SoundTransform& transform = {});
    void stopAll();

    /// Applies to every channel, after the channel's own transform.
    const SoundTransform& transform() const { return _transform; }
    void setTransform(const SoundTransform& transform);

    SoundMixer& mixer() { return _mixer; }
    /// False on a virtual clock.
    bool isAudible() const { return _device != nullptr; }

    TypedSignal<> transformChanged;

private:
    friend SoundChannel;

    std::shared_ptr<SoundChannel> release(const SoundChannel& channel);

    SoundTransform _transform;
    SoundMixer _mixer;
    std::vector<std::shared_ptr<SoundChannel>> _playing;
    std::unique_ptr<SoundDevice> _device;
};

} // namespace dorplet
