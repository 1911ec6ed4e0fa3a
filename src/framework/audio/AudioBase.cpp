/*
 * Holds the rules for changing the transform in effect. The setters write `_transform` and then
 * call `applyTransformUpdate`, through which a subclass hands the result to its channel or
 * children. A volume of 0 or less counts as mute, whichever setter it comes through.
 */
#include "framework/audio/AudioBase.h"

namespace dorplet {

AudioBase::AudioBase(QString id, bool isGroup, const SoundTransform& defaultTransform)
    : _id(std::move(id)), _isGroup(isGroup), _transform(defaultTransform), _transformBeforeMute(defaultTransform),
      _defaultTransform(defaultTransform) {}

void AudioBase::destroy() {
    _id.clear();
    _transform = _transformBeforeMute = _defaultTransform = {};
}

void AudioBase::setTransform(const SoundTransform& transform) {
    // Leaves before `_transform` is overwritten, so `setMute` can still save the last audible
    // volume.
    if (transform.volume <= 0) {
        setMute(true);
        return;
    }
    // Read before the assignment replaces the levels it is derived from. A mono child thus stays
    // mono when its group passes down a stereo transform.
    const bool wasMono = mono();
    _transform = transform;
    _transform.volume = combinedVolume(transform.volume);
    _transform.pan = combinedPan(transform.pan);
    if (wasMono)
        foldToMono();
    applyTransformUpdate();
}

void AudioBase::setVolume(double volume) {
    if (volume <= 0) {
        setMute(true);
        return;
    }
    _transform.volume = combinedVolume(volume);
    applyTransformUpdate();
}

void AudioBase::setPan(double pan) {
    _transform.pan = combinedPan(pan);
    applyTransformUpdate();
}

void AudioBase::setMute(bool mute) {
    if (mute == this->mute())
        return;
    if (mute)
        _transformBeforeMute = _transform;
    // Restores the volume only, so a pan set while muted is kept. The saved volume already
    // includes the default and is not combined again.
    _transform.volume = mute ? 0 : _transformBeforeMute.volume;
    applyTransformUpdate();
}

// Mono means that each output side takes equal shares of both source channels.
bool AudioBase::mono() const {
    return _transform.rightToLeft == _transform.leftToLeft && _transform.leftToRight == _transform.rightToRight;
}

void AudioBase::setMono(bool mono) {
    if (mono == this->mono())
        return;
    // Must come before the fold. Reversed levels have 0 in `leftToLeft` and `rightToRight`, and
    // copying those would leave all four at 0, which is silence.
    setReverseStereo(false);
    if (mono)
        foldToMono();
    else
        _transform.leftToRight = _transform.rightToLeft = 0;
    applyTransformUpdate();
}

bool AudioBase::reverseStereo() const {
    return _transform.leftToRight + _transform.rightToLeft > _transform.leftToLeft + _transform.rightToRight;
}

void AudioBase::setReverseStereo(bool reverse) {
    if (reverse == reverseStereo())
        return;
    _transform.leftToLeft = _transform.rightToRight = reverse ? 0 : 1;
    _transform.leftToRight = _transform.rightToLeft = reverse ? 1 : 0;
    applyTransformUpdate();
}

void AudioBase::setDefaultTransform(const SoundTransform& transform) {
    _defaultTransform = transform;
    if (_relativeTransforming)
        applyTransformUpdate();
}

// A volume of 0.5 with a default of 0.8 gives 0.4.
double AudioBase::combinedVolume(double volume) const {
    return _relativeTransforming ? volume * _defaultTransform.volume : volume;
}

double AudioBase::combinedPan(double pan) const {
    return _relativeTransforming ? pan + _defaultTransform.pan : pan;
}

void AudioBase::foldToMono() {
    _transform.rightToLeft = _transform.leftToLeft;
    _transform.leftToRight = _transform.rightToRight;
}

} // namespace dorplet
