/*
 * Declares a command that holds references to the tracker, the services and the sources of their
 * start values. It owns none of them, so each must outlive the command.
 */
#pragma once

#include "framework/assets/AssetSettings.h"
#include "framework/device/AppDescriptorModel.h"
#include "framework/persistence/IPersistantDataModel.h"
#include "framework/tracking/ITracker.h"
#include "platform/di/ContextCommand.h"
#include "service/ActivityService.h"
#include "service/LocalDataStorageService.h"
#include "service/PhotoService.h"

namespace dorplet {

/// Starts the tracker and the three services.
class BootServices final : public ContextCommand {
public:
    BootServices(ITracker& tracker, IPersistantDataModel& userData, AppDescriptorModel& descriptor,
                 AssetSettings& assetSettings, PhotoService& photos, LocalDataStorageService& storage,
                 ActivityService& service)
        : _tracker(tracker), _userData(userData), _descriptor(descriptor), _assetSettings(assetSettings),
          _photos(photos), _storage(storage), _service(service) {}

    // Reads the user data and the scale factor when it is called, not at construction, so they may
    // still change in between but must be final by then.
    void execute() override;

private:
    ITracker& _tracker;
    IPersistantDataModel& _userData;
    AppDescriptorModel& _descriptor;
    AssetSettings& _assetSettings;
    PhotoService& _photos;
    LocalDataStorageService& _storage;
    ActivityService& _service;
};

} // namespace dorplet
