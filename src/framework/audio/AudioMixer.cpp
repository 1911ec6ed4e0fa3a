/*
 * Changes the transform of `_output`. Volumes go through `setGlobalTransform`, which turns 0 or
 * less into mute, so the last audible volume is saved first.
 */
#include "framework/audio/AudioMixer.h"

namespace dorplet {

void AudioMixer::setGlobalTransform(const SoundTransform& transform) {
    if (transform.volume > 0)
        _output.setTransform(transform);
    else
        setGlobalMute(true);
}

void AudioMixer::setGlobalVolume(double volume) {
    SoundTransform changed = globalTransform();
    changed.volume = volume;
    setGlobalTransform(changed);
}

void AudioMixer::setGlobalPan(double pan) {
    SoundTransform changed = globalTransform();
    changed.pan = pan;
    _output.setTransform(changed);
}

void AudioMixer::setGlobalMute(bool mute) {
    if (mute == globalMute())
        return;
    if (mute)
        _globalTransformBeforeMute = globalTransform();
    // Takes the volume from the saved transform but the current pan, so a pan set while muted is
    // kept.
    _output.setTransform({.volume = mute ? 0 : _globalTransformBeforeMute.volume, .pan = globalPan()});
}

} // namespace dorplet
