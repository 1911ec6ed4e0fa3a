/*
 * Counts the holders of each sound by group and id, so loaded groups can share one: the first
 * `add` puts it into the mixer and the last `release` destroys it there.
 */
#include "framework/assets/SoundAssets.h"

namespace dorplet {

AudioGroup& SoundAssets::getGroup(const QString& id) {
    AudioGroup* const group = _mixer.getGroup(id);
    return group ? *group : _mixer.addGroup(id);
}

void SoundAssets::setVolume(double volume) {
    _mixer.setGlobalVolume(std::clamp(volume, 0.0, 1.0));
}

void SoundAssets::stopAll() {
    _mixer.stopAll();
    _mixer.globalStop();
}

void SoundAssets::add(const QString& group, const QString& id, const Sound& sound) {
    // A second `add` only raises the count and keeps the first sound.
    if (++_holders[{group, id}] == 1)
        getGroup(group).addItem(id, sound);
}

void SoundAssets::release(const QString& group, const QString& id) {
    if (--_holders[{group, id}] == 0)
        getGroup(group).remove(id, true);
}

} // namespace dorplet
