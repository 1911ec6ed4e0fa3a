#pragma once

#include "platform/core/Timer.h"
#include "platform/di/AsyncCommandQueue.h"

namespace dorplet {

class ActivityService;
class AssetSettings;
class IPersistantDataModel;
class LocalDataStorageService;

/// Asks whether a newer catalogue exists, and if so discards the stored one. The boot waits two seconds for the answer;
/// once an update has been reported too late, later boots wait for the call's own deadline, until a catalogue has been
/// downloaded and stored or the service no longer reports the update.
///
/// Pictures of the stored catalogue that are not on disk, as after a restore from a backup that leaves them out, count
/// as an update when the answer comes in time, so that the download fetches them.
class BootCheckActivityDataUpdate final : public AsyncStepCommand {
public:
    BootCheckActivityDataUpdate(ActivityService& service, IPersistantDataModel& userData,
                                LocalDataStorageService& storage, const AssetSettings& assetSettings);

    void execute() override;

private:
    void timedOut();
    void answered(bool canUpdate);
    void callFailed(const QString& callName, const QString& message);
    bool picturesAreMissing() const;
    void discardCatalogue();

    ActivityService& _service;
    IPersistantDataModel& _userData;
    LocalDataStorageService& _storage;
    const AssetSettings& _assetSettings;
    Timer _timeOut;
    bool _hasTimedOut = false;
    bool _picturesAreMissing = false;
};

} // namespace dorplet
