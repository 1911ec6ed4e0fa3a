#pragma once

#include "framework/audio/AudioGroup.h"
#include "platform/media/SoundOutput.h"

namespace dorplet {

/// The root group. Its global operations reach every sound of the app, whether in the tree or not.
class AudioMixer final : public AudioGroup {
public:
    explicit AudioMixer(const SoundTransform& defaultTransform = {}) : AudioGroup("AudioMixer", defaultTransform) {}

    void globalStop() { _output.stopAll(); }

    /// Setting it, or the global volume, with a volume of 0 or less only mutes the output.
    const SoundTransform& globalTransform() const { return _output.transform(); }
    void setGlobalTransform(const SoundTransform& transform);
    double globalVolume() const { return globalTransform().volume; }
    void setGlobalVolume(double volume);
    double globalPan() const { return globalTransform().pan; }
    void setGlobalPan(double pan);
    bool globalMute() const { return globalVolume() == 0; }
    /// Unmuting an output that this mixer did not mute gives it full volume.
    void setGlobalMute(bool mute);

private:
    SoundOutput& _output = SoundOutput::current();
    SoundTransform _globalTransformBeforeMute;
};

} // namespace dorplet
