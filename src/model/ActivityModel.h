#pragma once

#include "model/activity/Activity.h"
#include "model/activity/ActivityDuration.h"
#include "model/activity/ActivityLocation.h"
#include "signals/model/ActivitySelectedSignal.h"

#include <map>

namespace dorplet {

class AssetGroupLoader;

/// The catalogue in memory, the generator's two choices and the selected activity. Activities are never removed.
class ActivityModel final : public Trackable {
public:
    ActivityModel(ActivitySelectedSignal& activitySelected, AssetGroupLoader& assetGroupLoader);

    /// Selects an activity that suits `location` and `duration`, avoiding the previous one; null when none suits.
    const IActivity* selectRandomActivity();
    /// Announces the selection once its pictures are loaded; for the activity that is selected already, at once.
    void selectActivity(const IActivity& activity);
    void selectActivityById(const QString& id);

    /// Sorted by title. "anywhere" and 0 match everything; any other location matches only itself.
    ActivityList getActivitiesByValues(const QString& wantedLocation = {}, int wantedDuration = 0) const;
    /// In catalogue order.
    ActivityList getAllActivities() const;

    /// An id that comes again replaces the earlier activity everywhere but in the list of all activities.
    IActivity& addActivity(const QString& id, const QString& title, const QString& icon,
                           const QString& activityLocation, int activityDuration, const QStringList& requirements,
                           const QStringList& learning, const QString& download);

    const IActivity* getActivity(const QString& id) const;
    const IActivity* getSelectedActivity() const { return _selected; }
    bool hasSelectedActivity() const { return _selected; }
    const IActivity* previousSelectedActivity() const { return _previous; }
    bool hasActivity(const QString& id) const { return _byId.contains(id); }
    bool hasData() const { return !_activities.empty(); }
    int highestStepCount() const;

    int timestamp() const { return _timestamp; }
    void setTimestamp(int timestamp) { _timestamp = timestamp; }

    QString location = ActivityLocation::INDOOR;
    int duration = ActivityDuration::SHORT;
    bool is_last_step_active = false;

private:
    ActivityList matching(const std::function<bool(const IActivity&)>& matches) const;
    void announceSelection();

    ActivitySelectedSignal& _activitySelected;
    AssetGroupLoader& _assetGroupLoader;
    std::deque<Activity> _activities;
    std::map<QString, const IActivity*> _byId;
    const IActivity* _selected = nullptr;
    const IActivity* _previous = nullptr;
    int _timestamp = 0;
    mutable int _highestStepCount = 0;
};

} // namespace dorplet
