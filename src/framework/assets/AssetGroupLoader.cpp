/*
 * Starts asset groups and turns the steps they finish into progress and completion signals. `load`
 * creates the groups that do not exist yet and queues its ids in `_calls`. A group's `onStepDone`
 * leads to `reportProgress`, and a loaded group to a deferred `reportCompletions`, which takes
 * finished calls off the queue one at a time.
 */
#include "framework/assets/AssetGroupLoader.h"

#include "framework/assets/AssetMap.h"
#include "framework/logging/Log.h"
#include "platform/core/Scheduler.h"

namespace dorplet {

AssetGroupLoader::AssetGroupLoader(const AssetMap& map, const AssetSettings& settings, TextureAssets& gfx,
                                   TextAssets& txt, SoundAssets& snd)
    : _map(map), _stores{settings, gfx, txt, snd} {}

void AssetGroupLoader::load(const QStringList& ids) {
    for (const QString& id : ids) {
        if (_groups.contains(id))
            continue;
        const AssetGroupBuilder* const mapped = _map.find(id);
        if (!mapped)
            log.warn("Missing asset group: " + id);
        // An unmapped id gets a group without files, so loading it again finds the entry and does
        // not warn.
        AssetGroup& group = _groups.try_emplace(id, mapped ? *mapped : AssetGroupBuilder(), _stores).first->second;
        group.onStepDone.add(this, [this, id] { reportProgress(id); });
    }
    _calls << ids;
    // Needed even when every group is loaded already, since no step would then trigger the report.
    callLater(this, &AssetGroupLoader::reportCompletions);
}

bool AssetGroupLoader::isLoaded(const QStringList& ids) const {
    return std::ranges::all_of(ids, [this](const QString& id) { return isLoaded(id); });
}

bool AssetGroupLoader::isLoaded(const QString& id) const {
    return _groups.contains(id) && _groups.at(id).isLoaded();
}

void AssetGroupLoader::unload(const QString& id) {
    _groups.erase(id);
    callLater(this, &AssetGroupLoader::reportCompletions);
}

// Ids without a group are skipped, so an unloaded group holds nothing up. Groups at 3 of 4 and 1
// of 4 steps give 4 / 8 = 0.5; with no steps at all the result is 1, without dividing by zero.
double AssetGroupLoader::progressOf(const QStringList& ids) const {
    int steps = 0;
    int stepsDone = 0;
    for (const auto& [id, group] : _groups) {
        if (ids.contains(id)) {
            steps += group.steps();
            stepsDone += group.stepsDone();
        }
    }
    return stepsDone == steps ? 1 : double(stepsDone) / steps;
}

void AssetGroupLoader::reportProgress(const QString& id) {
    if (isLoaded(id))
        callLater(this, &AssetGroupLoader::reportCompletions);
    // Where several calls wait for the same group, the earliest one is measured.
    const auto call = std::ranges::find_if(_calls, [&](const QStringList& ids) { return ids.contains(id); });
    if (call != _calls.end())
        onProgress.dispatch(id, progressOf(*call));
}

void AssetGroupLoader::reportCompletions() {
    const auto call = std::ranges::find_if(_calls, [this](const QStringList& ids) { return progressOf(ids) == 1; });
    if (call == _calls.end())
        return;
    // Taken off before the dispatch, so that a listener may call `load` again. The next run looks
    // for another finished call.
    const QStringList ids = _calls.takeAt(call - _calls.begin());
    callLater(this, &AssetGroupLoader::reportCompletions);
    onComplete.dispatch(ids.value(ids.size() - 1));
}

} // namespace dorplet
