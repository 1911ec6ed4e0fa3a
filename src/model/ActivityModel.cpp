/*
 * Keeps the activities in a deque that owns them and in a map by id that points into it, and
 * tracks which one is selected. Each way of selecting ends in `selectActivity`, which swaps the
 * asset group of the old activity for that of the new one and sends the signal when the loader
 * reports completion. Filtered lookups go through the map and so come out in id order before any
 * sorting or shuffling.
 */
#include "model/ActivityModel.h"

#include "framework/assets/AssetGroupLoader.h"
#include "framework/logging/Log.h"
#include "framework/utils/Rnd.h"

namespace dorplet {

ActivityModel::ActivityModel(ActivitySelectedSignal& activitySelected, AssetGroupLoader& assetGroupLoader)
    : _activitySelected(activitySelected), _assetGroupLoader(assetGroupLoader) {}

const IActivity* ActivityModel::selectRandomActivity() {
    ActivityList candidates = matching([this](const IActivity& activity) {
        return activity.duration() == duration &&
               (activity.location() == location || activity.location() == ActivityLocation::BOTH);
    });
    if (candidates.empty()) {
        log.critical(QString("No activity matching criteria: location: %1 | duration: %2").arg(location).arg(duration));
        return nullptr;
    }
    if (candidates.size() > 1) {
        candidates = Rnd::randomizeArray(candidates);
        // An activity is in the map under one id, so this removes at most one candidate. With two
        // or more to start from, `front` below still has something to return.
        std::erase(candidates, _previous);
    }
    selectActivity(*candidates.front());
    return candidates.front();
}

void ActivityModel::selectActivity(const IActivity& activity) {
    if (&activity == _selected) {
        announceSelection();
        return;
    }
    _previous = std::exchange(_selected, &activity);
    // `_previous` is null at the first selection, when there is nothing to unload.
    if (_previous && _assetGroupLoader.isLoaded({_previous->id()}))
        _assetGroupLoader.unload(_previous->id());
    // Attached before `load`, so that a completion sent from within that call would still be
    // heard.
    _assetGroupLoader.onComplete.addOnce(this, &ActivityModel::announceSelection);
    _assetGroupLoader.load({activity.id()});
}

void ActivityModel::selectActivityById(const QString& id) {
    // An unknown id throws `std::out_of_range` here, whereas `getActivity` answers it with null.
    selectActivity(*_byId.at(id));
}

ActivityList ActivityModel::getActivitiesByValues(const QString& wantedLocation, int wantedDuration) const {
    const bool anywhere = wantedLocation == ActivityLocation::ANY;
    const auto isWanted = [&](const IActivity& activity) {
        return (anywhere || activity.location() == wantedLocation) &&
               (wantedDuration == 0 || activity.duration() == wantedDuration);
    };
    ActivityList found = anywhere && wantedDuration == 0 ? getAllActivities() : matching(isWanted);
    // The sort ignores case and is stable: equal titles stay in catalogue order in the full list
    // and in id order in a filtered one.
    std::ranges::stable_sort(found, std::less(), [](const IActivity* activity) { return activity->title().toLower(); });
    return found;
}

ActivityList ActivityModel::getAllActivities() const {
    ActivityList all;
    for (const Activity& activity : _activities)
        all.push_back(&activity);
    return all;
}

IActivity& ActivityModel::addActivity(const QString& id, const QString& title, const QString& icon,
                                      const QString& activityLocation, int activityDuration,
                                      const QStringList& requirements, const QStringList& learning,
                                      const QString& download) {
    // A deque does not move its elements when it grows at the end, so the pointers in the map, the
    // selection and lists already handed out stay valid.
    Activity& activity =
        _activities.emplace_back(id, title, icon, activityLocation, activityDuration, requirements, learning, download);
    _byId[id] = &activity;
    return activity;
}

const IActivity* ActivityModel::getActivity(const QString& id) const {
    return hasActivity(id) ? _byId.at(id) : nullptr;
}

int ActivityModel::highestStepCount() const {
    // 0 means not yet counted, so an empty catalogue is counted again at the next call. Once a
    // higher count is found it is kept, and steps added later do not change it.
    if (_highestStepCount == 0) {
        for (const auto& [id, activity] : _byId)
            _highestStepCount = std::max(_highestStepCount, activity->numSteps());
    }
    return _highestStepCount;
}

ActivityList ActivityModel::matching(const std::function<bool(const IActivity&)>& matches) const {
    ActivityList found;
    for (const auto& [id, activity] : _byId) {
        if (matches(*activity))
            found.push_back(activity);
    }
    return found;
}

void ActivityModel::announceSelection() {
    _activitySelected.dispatch(*_selected);
}

} // namespace dorplet
