#pragma once

#include "platform/di/AsyncCommandQueue.h"

namespace dorplet {

class ActivityService;
class IPersistantDataModel;
class LocalDataStorageService;

/// Gives the activity service its host: the one remembered, or after an upgrade or a change of locale the one that the
/// service names. A new answer also discards the stored catalogue.
class BootGetActivityServiceHost final : public AsyncStepCommand {
public:
    BootGetActivityServiceHost(ActivityService& service, IPersistantDataModel& userData,
                               LocalDataStorageService& storage);

    void execute() override;

private:
    bool mustAsk() const;
    void hostReceived(const QString& host, const QString& api);
    void callFailed(const QString& callName, const QString& message);

    ActivityService& _service;
    IPersistantDataModel& _userData;
    LocalDataStorageService& _storage;
};

} // namespace dorplet
