/*
 * Keeps children by id and passes calls on to them. `_children` finds and holds them while `_ids`
 * keeps their order, so `add` and `remove` must change both. Transforms travel down through
 * `applyTransformUpdate`, from group to group. `play`, `resume` and `stop` look for items, so the
 * id of a child group gives null.
 */
#include "framework/audio/AudioGroup.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <ranges>

namespace dorplet {

AudioGroup::AudioGroup(QString id, const SoundTransform& defaultTransform)
    : AudioBase(std::move(id), true, defaultTransform) {}

IAudio& AudioGroup::add(std::shared_ptr<IAudio> child) {
    // A taken id leaves the map as it was, and the throw comes before `_ids` is touched.
    if (!_children.emplace(child->id(), child).second)
        throw Error("Child with id (" + child->id() + ") already added.");
    _ids.append(child->id());
    // The child takes on the group's transform at once, combined with its own default: a group at
    // 0.5 and a child default of 0.8 give 0.4.
    child->setTransform(transform());
    return *child;
}

AudioItem& AudioGroup::addItem(const QString& id, Sound sound, const SoundTransform& defaultTransform) {
    return static_cast<AudioItem&>(add(std::make_shared<AudioItem>(std::move(sound), id, defaultTransform)));
}

AudioGroup& AudioGroup::addGroup(const QString& id, const SoundTransform& defaultTransform) {
    return static_cast<AudioGroup&>(add(std::make_shared<AudioGroup>(id, defaultTransform)));
}

std::shared_ptr<IAudio> AudioGroup::remove(const QString& id, bool destroy) {
    // The extracted node keeps the key and the child alive to the end of the method. Use its key
    // from here on: `destroy` passes a reference into `_ids`, which is no longer good once the
    // entry is removed.
    const auto entry = _children.extract(id);
    if (!entry)
        return nullptr;
    _ids.removeOne(entry.key());
    if (destroy)
        entry.mapped()->destroy();
    return entry.mapped();
}

void AudioGroup::destroy() {
    // Starts from the front each time, because `remove` shortens the list.
    while (!_ids.isEmpty())
        remove(_ids.first(), true);
    AudioBase::destroy();
}

AudioItem* AudioGroup::play(const QString& id, int delay, bool killPreviousChannel) {
    // Comes before the lookup, so an unknown id silences an exclusive group too.
    if (_exclusive)
        stopAll();
    AudioItem* item = getItem(id);
    if (item)
        item->play(delay, killPreviousChannel);
    return item;
}

AudioItem* AudioGroup::resume(const QString& id) {
    AudioItem* item = getItem(id);
    if (item)
        item->resume();
    return item;
}

AudioItem* AudioGroup::stop(const QString& id) {
    AudioItem* item = getItem(id);
    if (item)
        item->stop();
    return item;
}

void AudioGroup::stopAll() {
    // A copy: those who hear of a stop may add or remove children.
    for (const QString& id : QStringList(_ids)) {
        // A child removed by a listener in the meantime is found by neither call, and its id is
        // passed over.
        if (AudioGroup* group = getGroup(id))
            group->stopAll();
        else
            stop(id);
    }
}

IAudio* AudioGroup::getAudio(const QString& id) const {
    const auto found = _children.find(id);
    return found == _children.end() ? nullptr : found->second.get();
}

void AudioGroup::applyTransformUpdate() {
    for (const QString& id : ids())
        getAudio(id)->setTransform(transform());
}

int AudioGroup::countChildren(bool (IAudio::*test)() const) const {
    return static_cast<int>(std::ranges::count_if(_children | std::views::values, test));
}

// Divides by the children that are playing, not by all: peaks of 0.6, 0.2 and 0 with two playing
// give 0.8 / 2 = 0.4. With none playing it returns 0.
double AudioGroup::meanPeak(double (IAudio::*peak)() const) const {
    double sum = 0;
    for (const auto& [id, child] : _children)
        sum += std::invoke(peak, child);
    const int playing = countChildren(&IAudio::isPlaying);
    return playing > 0 ? sum / playing : 0;
}

} // namespace dorplet
