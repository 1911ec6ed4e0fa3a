/*
 * Loads and unloads asset groups around changes of state. prepareValidation() cancels a load under
 * way, may unload the previously selected activity's group, then asks groupsFor() what the new
 * state needs and either goes on at once or leaves it to load(). After the change, updateState()
 * unloads the scenes missing from _lastRequested, the list that both phases share.
 */
#include "controller/responders/AssetGuardResponder.h"

#include "framework/logging/Log.h"
#include "model/ids/AssetMapId.h"
#include "model/ids/SecId.h"
#include "model/ids/TrackId.h"
#include "platform/core/Scheduler.h"
#include "platform/tween/TweenEngine.h"
#include "utils/ActivityIndicatorUtil.h"

namespace dorplet {

namespace {

// Activity groups are not listed, as prepareValidation() unloads those by the activity's id.
constexpr const char* UNLOADABLE_GROUPS[] = {AssetMapId::SCENE_INTRO, AssetMapId::SCENE_HOME,
                                             AssetMapId::SCENE_ALL_ACTIVITIES, AssetMapId::SCENE_HELP};

/// Seconds for which the spinner stays after a load, so that it never just flickers.
constexpr double SPINNER_HOLD = 1;

} // namespace

AssetGuardResponder::AssetGuardResponder(StateNavigator& navigator, AssetGroupLoader& loader, ActivityModel& activities,
                                         ITracker& tracker)
    : _navigator(navigator), _loader(loader), _activities(activities), _tracker(tracker) {}

void AssetGuardResponder::initialize() {
    ActivityIndicatorUtil::initSpinner();
}

void AssetGuardResponder::prepareValidation(const NavState&, const NavState& full, Callback callOnPrepared) {
    // Emptying _load destroys the old trackable, which owns the completion listener and the
    // delayed call, so the dropped request is not continued later.
    if (std::exchange(_load, nullptr))
        ActivityIndicatorUtil::hideSpinner();

    const IActivity* previous = _activities.previousSelectedActivity();
    if (previous && full.contains(SecId::MAKER) && !_navigator.isDynamic(full))
        unload(previous->id());

    const QStringList groups = groupsFor(full);
    // Going from the main screen to a state that needs nothing keeps SCENE_HOME listed, so
    // updateState() spares it.
    if (!groups.isEmpty())
        _lastRequested = groups;
    if (groups.isEmpty() || _loader.isLoaded(groups))
        callOnPrepared();
    else
        load(std::move(callOnPrepared));
}

void AssetGuardResponder::updateState(const NavState&, const NavState&) {
    for (const char* id : UNLOADABLE_GROUPS) {
        if (!_lastRequested.contains(id))
            unload(id);
    }
}

QStringList AssetGuardResponder::groupsFor(const NavState& full) const {
    if (_navigator.isDynamic(full)) {
        // Among dynamic states only help directly over the base state needs a group. The others
        // get an empty list even above the maker, since this branch returns before the checks
        // below.
        const NavState helpOverBase =
            _navigator.getStateWithoutDynamic(full).add(StateNavigator::DYNAMIC).add(SecId::HELP);
        return full.equals(helpOverBase) ? QStringList{AssetMapId::SCENE_HELP} : QStringList();
    }
    if (full.equals(SecId::SPLASH) || full.equals(SecId::INTRO))
        return {AssetMapId::SCENE_INTRO, AssetMapId::SCENE_HOME};
    if (full.equals(SecId::MAIN_SCREEN))
        return {AssetMapId::SCENE_HOME};
    if (full.contains(SecId::MAKER) && _activities.hasSelectedActivity())
        return {_activities.getSelectedActivity()->id()};
    if (full.equals(SecId::ALL_ACTIVITIES))
        return {AssetMapId::SCENE_ALL_ACTIVITIES};
    return {};
}

void AssetGuardResponder::load(Callback callOnPrepared) {
    // The clock is read here, before the load begins, so the reported time includes the spinner's
    // hold: a load of 400 ms is sent as about 1400.
    const auto finish = [this, start = Scheduler::current().now(), callOnPrepared = std::move(callOnPrepared)] {
        // Emptied before callOnPrepared(), so that a request made from there does not take this
        // finished load for one under way.
        _load.reset();
        ActivityIndicatorUtil::hideSpinner();
        _tracker.timing(TrackId::LOADING, TrackId::ASSET_IDS(_lastRequested),
                        static_cast<int>(Scheduler::current().now() - start));
        callOnPrepared();
    };

    _load = std::make_unique<Trackable>();
    ActivityIndicatorUtil::showSpinner();
    _loader.onComplete.add(_load.get(), [this, finish] {
        // A completion counts only once the whole list is loaded; the listener then removes
        // itself, so finish is scheduled once.
        if (!_loader.isLoaded(_lastRequested))
            return;
        _loader.onComplete.remove(_load.get());
        TweenEngine::delayedCall(SPINNER_HOLD, _load.get(), finish);
    });
    log.debug("Loading: " + _lastRequested.join(','));
    _loader.load(_lastRequested);
}

void AssetGuardResponder::unload(const QString& id) {
    if (_loader.isLoaded({id})) {
        log.debug("Unloading: " + id);
        _loader.unload(id);
    }
}

} // namespace dorplet
