#pragma once

#include "framework/assets/AssetGroupLoader.h"
#include "framework/assets/AssetMap.h"
#include "framework/assets/AssetSettings.h"
#include "framework/boot/IAppRoot.h"
#include "framework/persistence/IPersistantDataModel.h"
#include "model/ResolutionModel.h"
#include "platform/di/AsyncCommandQueue.h"
#include "platform/di/Named.h"
#include "platform/display/GpuDisplay.h"

namespace dorplet {

/// The folder against which the paths of the asset groups are resolved.
using DataRootPath = Named<File, "dataRootPath">;

/// Fixes the stage size, chooses the art size, declares the asset groups and loads those of the first screens.
class BootAssets final : public AsyncStepCommand {
public:
    BootAssets(AssetMap& assetMap, AssetGroupLoader& loader, AssetSettings& assetSettings, IAppRoot& appRoot,
               GpuDisplay& gpu, ResolutionModel& resolution, IPersistantDataModel& userData,
               const DataRootPath& dataRootPath);

    void execute() override;

private:
    void setGpuStageSize(int width, int height);
    /// Returns the number in the name of the art's folder.
    int chooseAssetSize();
    void declareGroups(int multiplier, const QString& locale);
    void finish();

    AssetMap& _assetMap;
    AssetGroupLoader& _loader;
    AssetSettings& _assetSettings;
    IAppRoot& _appRoot;
    GpuDisplay& _gpu;
    ResolutionModel& _resolution;
    IPersistantDataModel& _userData;
    File _dataRoot;
};

} // namespace dorplet
