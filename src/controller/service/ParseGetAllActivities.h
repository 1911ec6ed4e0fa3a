#pragma once

#include "platform/di/ContextCommand.h"

#include <QJsonObject>

namespace dorplet {

class ActivityModel;
class AssetMap;
class LocalDataStorageService;

/// Records a stored catalogue's timestamp and, while the model is empty, fills it and declares one asset group per
/// activity. Members that are missing or of another type count as empty.
class ParseGetAllActivities final : public ContextCommand {
public:
    ParseGetAllActivities(const QJsonObject& document, ActivityModel& model, AssetMap& assetMap,
                          LocalDataStorageService& storage);

    void execute() override;

private:
    void recordTimestamp();
    void addActivity(const QString& id, const QJsonValue& entry);

    const QJsonObject _document;
    ActivityModel& _model;
    AssetMap& _assetMap;
    LocalDataStorageService& _storage;
};

} // namespace dorplet
