#pragma once

#include "framework/audio/AudioBase.h"
#include "platform/media/SoundChannel.h"

namespace dorplet {

/// Plays one sound. Delays, positions and lengths are in milliseconds.
class AudioItem final : public AudioBase {
public:
    /// Carries the item's id and the item.
    using Signal = TypedSignal<QString, AudioItem*>;

    explicit AudioItem(Sound sound, QString id = {}, const SoundTransform& defaultTransform = {});

    /// Plays from the start. An earlier playback that is not killed runs to its end, out of the item's control.
    void play(int delay = 0, bool killPreviousChannel = true);
    /// Plays from where it was stopped or sought to.
    void resume();
    /// Also cancels a delayed start, as every other way of steering the item does.
    void stop();
    void seek(double position);
    /// `percent` runs from 0 to 1.
    void seekPercent(double percent) { seek(percent * length()); }
    void destroy() override;

    bool isPlaying() const override { return _channel && _channel->isPlaying(); }
    double leftPeak() const override { return _channel ? _channel->leftPeak() : 0; }
    double rightPeak() const override { return _channel ? _channel->rightPeak() : 0; }
    double position() const { return isPlaying() ? _channel->position() : _position; }
    double playProgress() const { return length() > 0 ? position() / length() : 0; }
    double length() const { return _sound.length(); }

    const Sound& sound() const { return _sound; }
    SoundChannel* channel() const { return _channel.get(); }
    /// Never: a sound is in memory whole before it can be played.
    bool isBuffering() const { return false; }
    const QMap<QString, QString>& id3() const { return _sound.tags(); }

    /// The repeats still to play; playing uses them up.
    int loops() const { return _loops; }
    void setLoops(int loops) { _loops = loops; }

    Signal onPlay;
    Signal onStop;
    Signal onResume;
    Signal onComplete;

private:
    void applyTransformUpdate() override;
    void startChannel();
    void dropChannel(bool kill);
    void channelCompleted();

    Sound _sound;
    std::shared_ptr<SoundChannel> _channel;
    int _loops = 0;
    double _position = 0;
    Timer _delay;
};

} // namespace dorplet
