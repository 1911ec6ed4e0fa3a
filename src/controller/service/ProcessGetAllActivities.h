#pragma once

#include "controller/service/ImageFolders.h"
#include "platform/di/ContextCommand.h"
#include "platform/download/AssetQueue.h"
#include "service/ActivityService.h"

#include <QJsonObject>

namespace dorplet {

class AssetSettings;
class CancelProcessGetAllActivities;
class DiContext;
class DirectCommandRunner;
class IPersistantDataModel;
class LocalDataStorageService;
class ProcessGetAllActivitiesFailure;
class ProcessGetAllActivitiesProgress;
class ProcessGetAllActivitiesSuccess;
struct ImageRecord;

/// Takes a served catalogue in: downloads the images it lacks, swaps them into the image folder, stores the document
/// and fills the model. The document is stored last, so a stored catalogue always has its images.
///
/// One started while another runs does nothing: the running one reports for both.
class ProcessGetAllActivities final : public ContextCommand {
public:
    ProcessGetAllActivities(const RawUpdateData& rawUpdateData, LocalDataStorageService& storage,
                            ActivityService& service, DiContext& context, Injector& injector,
                            const AssetSettings& assetSettings, DirectCommandRunner& commands,
                            IPersistantDataModel& userData, CancelProcessGetAllActivities& onCancel,
                            ProcessGetAllActivitiesSuccess& onSuccess, ProcessGetAllActivitiesFailure& onFailure,
                            ProcessGetAllActivitiesProgress& onProgress);

    void execute() override;

private:
    void begin();
    void queueDownloads();
    void queueDownload(const ImageRecord& record);
    void imageLoaded();
    void finalize();
    void storeCatalogue();
    /// An image that could not be fetched from the host, after all its attempts.
    void imageFailed(const QString& message);
    void fail(const QString& message);
    void reportFailure(const QString& message);
    void stopDownloading();
    void end();

    QJsonObject _document;
    LocalDataStorageService& _storage;
    ActivityService& _service;
    DiContext& _context;
    Injector& _injector;
    const AssetSettings& _assetSettings;
    DirectCommandRunner& _commands;
    IPersistantDataModel& _userData;
    CancelProcessGetAllActivities& _onCancel;
    ProcessGetAllActivitiesSuccess& _onSuccess;
    ProcessGetAllActivitiesFailure& _onFailure;
    ProcessGetAllActivitiesProgress& _onProgress;

    ImageFolders _folders;
    AssetQueue _queue;
};

} // namespace dorplet
