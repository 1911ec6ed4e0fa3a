#pragma once

#include "platform/core/Timer.h"
#include "platform/di/AsyncCommandQueue.h"

namespace dorplet {

class ActivityService;
class IPersistantDataModel;
class LocalDataStorageService;

/// Asks whether a newer catalogue exists, and if so discards the stored one. The boot waits two seconds for the answer;
/// once an update has been reported too late, later boots wait for as long as it takes, until a catalogue has been
/// downloaded and stored or the service no longer reports the update.
class BootCheckActivityDataUpdate final : public AsyncStepCommand {
public:
    BootCheckActivityDataUpdate(ActivityService& service, IPersistantDataModel& userData,
                                LocalDataStorageService& storage);

    void execute() override;

private:
    void timedOut();
    void answered(bool canUpdate);
    void callFailed(const QString& callName, const QString& message);
    void discardCatalogue();

    ActivityService& _service;
    IPersistantDataModel& _userData;
    LocalDataStorageService& _storage;
    Timer _timeOut;
    bool _hasTimedOut = false;
};

} // namespace dorplet
