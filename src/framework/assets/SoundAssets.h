#pragma once

#include "framework/audio/AudioMixer.h"

namespace dorplet {

/// The sounds of the loaded groups, in audio groups named after their folders.
class SoundAssets {
public:
    /// The group lives as long as the store, and is empty until its sounds are loaded.
    AudioGroup& getGroup(const QString& id);

    /// Of all sound, from 0 to 1.
    double volume() const { return _mixer.globalVolume(); }
    void setVolume(double volume);
    /// Also cancels delayed starts.
    void stopAll();

    /// For the loader. A sound stays until every `add` has had its `release`.
    void add(const QString& group, const QString& id, const Sound& sound);
    void release(const QString& group, const QString& id);

private:
    AudioMixer _mixer;
    std::map<std::pair<QString, QString>, int> _holders;
};

} // namespace dorplet
