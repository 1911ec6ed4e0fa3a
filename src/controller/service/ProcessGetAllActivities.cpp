/*
 * Carries one catalogue update from the injected data to the filled model, as a chain of callbacks
 * that outlives `execute`. `begin` takes the hold on the process and queues the images that are
 * lacking; the queue then leads to `finalize`, the folders' move to `storeCatalogue`, and that to
 * the success signal. Each way out passes through `end`, which gives up what `begin` took, before
 * the outcome is reported. Cancelling works only until `finalize` and reports neither success nor
 * failure.
 */
#include "controller/service/ProcessGetAllActivities.h"

#include "app/Settings.h"
#include "controller/service/CatalogueImages.h"
#include "controller/service/ParseGetAllActivities.h"
#include "framework/assets/AssetSettings.h"
#include "framework/logging/Log.h"
#include "framework/persistence/IPersistantDataModel.h"
#include "model/ids/UserDataId.h"
#include "platform/di/CommandRouters.h"
#include "platform/di/DiContext.h"
#include "service/LocalDataStorageService.h"
#include "service/StreamToFileLoader.h"
#include "signals/service/CancelProcessGetAllActivities.h"
#include "signals/service/ProcessGetAllActivitiesFailure.h"
#include "signals/service/ProcessGetAllActivitiesProgress.h"
#include "signals/service/ProcessGetAllActivitiesSuccess.h"

namespace dorplet {

namespace {

constexpr int NUM_CONNECTIONS = 10;

/// Mapped in the injector for as long as a process runs.
struct DownloadUnderWay {};

} // namespace

// The document is converted here and no reference to the raw data is kept, which lets `execute`
// unmap it at once.
ProcessGetAllActivities::ProcessGetAllActivities(
    const RawUpdateData& rawUpdateData, LocalDataStorageService& storage, ActivityService& service, DiContext& context,
    Injector& injector, const AssetSettings& assetSettings, DirectCommandRunner& commands,
    IPersistantDataModel& userData, CancelProcessGetAllActivities& onCancel, ProcessGetAllActivitiesSuccess& onSuccess,
    ProcessGetAllActivitiesFailure& onFailure, ProcessGetAllActivitiesProgress& onProgress)
    : _document(rawUpdateData.value.toJsonObject()), _storage(storage), _service(service), _context(context),
      _injector(injector), _assetSettings(assetSettings), _commands(commands), _userData(userData), _onCancel(onCancel),
      _onSuccess(onSuccess), _onFailure(onFailure), _onProgress(onProgress), _queue(NUM_CONNECTIONS) {}

void ProcessGetAllActivities::execute() {
    // Done on every path, also when this update is turned away.
    _injector.unmap<RawUpdateData>();
    if (_injector.hasMapping<DownloadUnderWay>()) {
        log.info("A catalogue download is under way already.");
    } else if (!_document.value("activities").isArray()) {
        const QString message = "Data object doesn't have the correct format.";
        log.critical(message);
        // What answered did not serve a catalogue.
        _service.forgetHost();
        // Not through `fail`: nothing has begun, so there is nothing to end.
        reportFailure(message);
    } else {
        begin();
    }
}

void ProcessGetAllActivities::begin() {
    log.info("New data validated. Proceeding to analyse and download images and videos.");
    // From here until `end`, another update finds this mapping and leaves without doing anything.
    _injector.map<DownloadUnderWay>().toValue(DownloadUnderWay());
    // The downloads and the move report back after `execute` has returned, so the command must be
    // kept until `end` releases it.
    _context.detain(shared_from_this());
    _onCancel.addOnce(this, &ProcessGetAllActivities::end);
    try {
        _folders.prepare();
        queueDownloads();
    } catch (const IoError& error) {
        return fail(error.message());
    }

    log.debug(QString("There are %1 objects to download.").arg(_queue.numLoaders()));
    // Even with nothing to fetch, the rest must run: images may lie complete in the temp folder,
    // unwanted ones need pruning, and the document is still to be stored.
    if (_queue.numLoaders() == 0)
        return finalize();
    // The first error that the queue reports ends the whole update, not just that image.
    _queue.onError.addOnce(this, &ProcessGetAllActivities::imageFailed);
    _queue.onComplete.addOnce(this, &ProcessGetAllActivities::finalize);
    _queue.onChildComplete.add(this, &ProcessGetAllActivities::imageLoaded);
    _queue.start();
}

void ProcessGetAllActivities::queueDownloads() {
    const CatalogueImages images(_document, _assetSettings.scaleFactor());
    // From here on the document is the one that goes with the records' paths; it is this one that
    // is stored and parsed, not the one served.
    _document = images.document();
    for (const ImageRecord& record : images.records()) {
        // Each image must be allowed before asking whether it is there, since `prune` deletes the
        // stored files that are not allowed. An image named twice is queued once at most.
        if (!_folders.allow(record.path))
            log.info(record.storedId + " already added to queue. Skipping...");
        else if (!_folders.has(record.path))
            queueDownload(record);
    }
}

void ProcessGetAllActivities::queueDownload(const ImageRecord& record) {
    const QVariantMap fields{{"uid", record.serviceId},
                             {"width", record.size.width()},
                             {"height", record.size.height()},
                             {"method", ImageRecord::RESIZE_METHOD}};
    const File file = _folders.tempFile(record.path);
    const auto loader = std::make_shared<StreamToFileLoader>(
        file, _service.createRequest(ActivityService::GET_IMAGE, fields), record.storedId);
    loader->setParam(QueueLoader::SIZE_LIMIT, Settings::PICTURE_SIZE_LIMIT);
    // An earlier run got nothing, perhaps from a cache on the way.
    if (_folders.isEmpty(file) || _folders.isEmpty(StreamToFileLoader::partialFile(file)))
        loader->setParam(QueueLoader::PREVENT_CACHE, true);
    // The image itself, its partial file and its marker: a download may write under each of these
    // names.
    for (const File& written : {file, StreamToFileLoader::partialFile(file), StreamToFileLoader::unprovenFile(file)})
        _folders.clearWayFor(written);
    _queue.add(loader);
}

void ProcessGetAllActivities::imageLoaded() {
    log.debug(QString("There are %1 objects to left download").arg(_queue.numLoaders() - _queue.numLoaded()));
    // The cast keeps the division from being a whole-number one: 3 of 12 gives 0.25. A loader has
    // completed by now, so the total is not zero.
    _onProgress.dispatch(static_cast<double>(_queue.numLoaded()) / _queue.numLoaders(),
                         ProcessGetAllActivitiesProgress::DOWNLOADING);
}

void ProcessGetAllActivities::finalize() {
    log.debug("Finalizing... Not possible to cancel anymore.");
    // Takes the cancel listener away before any file moves, so that a late cancel cannot end the
    // process between moving the images and storing the document.
    stopDownloading();
    _folders.onMoveProgress.add(
        this, [this](double progress) { _onProgress.dispatch(progress, ProcessGetAllActivitiesProgress::FINALIZING); });
    // The move tells its outcome through these signals alone, so they are connected before it
    // starts.
    _folders.onMoved.addOnce(this, &ProcessGetAllActivities::storeCatalogue);
    _folders.onMoveFailed.addOnce(this, &ProcessGetAllActivities::fail);
    _folders.moveDownloads();
}

void ProcessGetAllActivities::storeCatalogue() {
    log.info("Finalizing Step 2, proceeding to delete unwanted files and temp dir.");
    try {
        // Runs only after the move, as it also deletes the temp folder. If it or the saving
        // throws, the flag and the model stay as they were.
        _folders.prune();
        _storage.saveAsJson(Settings::ACTIVITIES_DATA_FILE_NAME, _document);
    } catch (const IoError& error) {
        return fail(error.message());
    }
    // What is stored now is at least as new as an update that was announced too late for an earlier start.
    if (_userData.getValue(UserDataId::FORCE_NEXT_BOOT_UPDATE).toBool())
        _userData.setValue(UserDataId::FORCE_NEXT_BOOT_UPDATE, false);
    log.info("Update succeeded, populating model and releasing process.");
    // The model is filled before success is reported, so listeners find the activities there. The
    // process has ended by then too, so that a new update can start from the report.
    _commands.map<ParseGetAllActivities>().execute(_document);
    end();
    _onSuccess.dispatch();
}

void ProcessGetAllActivities::imageFailed(const QString& message) {
    end();
    // Before the report, on which the next attempt may start at once.
    _service.forgetHost();
    reportFailure(message);
}

// For failures of the local storage, in preparing, moving, pruning or saving. They say nothing
// about the host, so unlike `imageFailed` this does not forget it.
void ProcessGetAllActivities::fail(const QString& message) {
    end();
    reportFailure(message);
}

void ProcessGetAllActivities::reportFailure(const QString& message) {
    log.notice("Update failed: " + message);
    _onFailure.dispatch(message);
}

// Runs twice once `finalize` is reached, there and again from `end`, so both calls must bear being
// repeated.
void ProcessGetAllActivities::stopDownloading() {
    _onCancel.remove(this);
    _queue.destroy();
}

// Undoes the steps of `begin`. Giving up the hold on the command comes last, after its members
// have been used.
void ProcessGetAllActivities::end() {
    stopDownloading();
    _injector.unmap<DownloadUnderWay>();
    _context.release(this);
}

} // namespace dorplet
