/*
 * Drives one sound through the one channel it currently controls. `play` and `resume` drop the old
 * channel and start a new one at `_position`, which `stop` and the end of playback write back.
 */
#include "framework/audio/AudioItem.h"

#include "platform/media/SoundOutput.h"

namespace dorplet {

AudioItem::AudioItem(Sound sound, QString id, const SoundTransform& defaultTransform)
    : AudioBase(std::move(id), false, defaultTransform), _sound(std::move(sound)) {}

void AudioItem::play(int delay, bool killPreviousChannel) {
    _delay.stop();
    if (delay != 0) {
        // A negative delay still goes through the timer, with 0. Until it fires, the earlier
        // channel plays on.
        _delay.once(std::max(delay, 0), [this, killPreviousChannel] { play(0, killPreviousChannel); });
        return;
    }
    dropChannel(killPreviousChannel);
    _position = 0;
    startChannel();
    onPlay.dispatch(id(), this);
}

void AudioItem::resume() {
    _delay.stop();
    dropChannel(true);
    startChannel();
    onResume.dispatch(id(), this);
}

void AudioItem::stop() {
    _delay.stop();
    if (_channel) {
        _channel->stop();
        _position = _channel->position();
    }
    onStop.dispatch(id(), this);
}

void AudioItem::seek(double position) {
    _delay.stop();
    const bool wasPlaying = isPlaying();
    if (wasPlaying)
        stop();
    // Set after `stop`, which stores the old position.
    _position = position;
    if (wasPlaying)
        resume();
}

void AudioItem::destroy() {
    _delay.stop();
    dropChannel(true);
    _sound = {};
    AudioBase::destroy();
}

void AudioItem::applyTransformUpdate() {
    if (_channel)
        _channel->setTransform(transform());
}

void AudioItem::startChannel() {
    _channel = SoundOutput::current().play(_sound, _position, transform());
    _channel->onComplete.add(this, &AudioItem::channelCompleted);
}

void AudioItem::dropChannel(bool kill) {
    const auto channel = std::exchange(_channel, nullptr);
    if (!channel)
        return;
    // Detached even when the channel plays on; otherwise its end would reach `channelCompleted`
    // and reset the channel that replaced it.
    channel->onComplete.remove(this, &AudioItem::channelCompleted);
    if (kill)
        channel->stop();
}

void AudioItem::channelCompleted() {
    _channel.reset();
    _position = 0;
    // With `_loops` at 2 the sound plays three times, with `onPlay` for each repeat and
    // `onComplete` once at the end.
    if (_loops < 1) {
        onComplete.dispatch(id(), this);
        return;
    }
    --_loops;
    play();
}

} // namespace dorplet
