#pragma once

#include "framework/assets/AssetGroupLoader.h"
#include "framework/navigation/StateNavigator.h"
#include "framework/tracking/ITracker.h"
#include "model/ActivityModel.h"

namespace dorplet {

/// Holds every change of state, behind the spinner, until the asset groups it needs are loaded, and afterwards unloads
/// the scenes that are no longer needed.
class AssetGuardResponder final : public InitResponder, public AsyncValidationResponder, public UpdateResponder {
public:
    AssetGuardResponder(StateNavigator& navigator, AssetGroupLoader& loader, ActivityModel& activities,
                        ITracker& tracker);

    void initialize() override;
    void prepareValidation(const NavState& truncated, const NavState& full, Callback callOnPrepared) override;
    bool validate(const NavState&, const NavState&) override { return true; }
    void updateState(const NavState& truncated, const NavState& full) override;

private:
    QStringList groupsFor(const NavState& full) const;
    void load(Callback callOnPrepared);
    void unload(const QString& id);

    StateNavigator& _navigator;
    AssetGroupLoader& _loader;
    ActivityModel& _activities;
    ITracker& _tracker;
    /// Carries over through the states that need nothing of their own.
    QStringList _lastRequested;
    /// Owns the callbacks of the load under way. The navigator drops a request for a newer one, and so does the guard.
    std::unique_ptr<Trackable> _load;
};

} // namespace dorplet
