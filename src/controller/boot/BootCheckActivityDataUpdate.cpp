/*
 * Sends the stored catalogue's timestamp to the service and removes the catalogue if a timely
 * answer offers an update. The answer, a failed call or the timer can end the wait, and
 * _hasTimedOut keeps a late reply from releasing the step a second time. A late offer only sets
 * FORCE_NEXT_BOOT_UPDATE, with which the next execute() starts no timer.
 */
#include "controller/boot/BootCheckActivityDataUpdate.h"

#include "app/Settings.h"
#include "controller/service/CatalogueImages.h"
#include "controller/service/ImageFolders.h"
#include "framework/assets/AssetSettings.h"
#include "framework/logging/Log.h"
#include "framework/persistence/IPersistantDataModel.h"
#include "model/ids/UserDataId.h"
#include "service/ActivityService.h"
#include "service/LocalDataStorageService.h"

#include <QRegularExpression>

namespace dorplet {

namespace {

constexpr double PATIENCE_MS = 2000;

// Takes the number at the start of the text and ignores what follows: "1700abc" gives 1700. Text
// without a leading number gives 0, as the empty capture converts to 0.
int leadingNumber(const QString& text) {
    return static_cast<int>(QRegularExpression(R"(^\s*-?[0-9]+)").match(text).captured().toLongLong());
}

} // namespace

BootCheckActivityDataUpdate::BootCheckActivityDataUpdate(ActivityService& service, IPersistantDataModel& userData,
                                                         LocalDataStorageService& storage,
                                                         const AssetSettings& assetSettings)
    : _service(service), _userData(userData), _storage(storage), _assetSettings(assetSettings) {}

void BootCheckActivityDataUpdate::execute() {
    // Without a timestamp there is nothing to compare, so the step ends without calling the
    // service.
    if (!_storage.has(Settings::ACTIVITIES_DATA_TS_FILE_NAME))
        return release();

    const int timestamp = leadingNumber(_storage.loadAsString(Settings::ACTIVITIES_DATA_TS_FILE_NAME));
    log.info(QString("Local data present with timestamp(%1), proceeding to ask server if an update is available.")
                 .arg(timestamp));
    detain();
    const auto call = _service.checkActivitiesUpdate(timestamp, guarded(this, &BootCheckActivityDataUpdate::answered),
                                                     guarded(this, &BootCheckActivityDataUpdate::callFailed));
    // This deadline is what bounds the wait when the timer below is not started.
    call->setParam(QueueLoader::DEADLINE, Settings::BOOT_CALL_DEADLINE);
    if (!_userData.getValue(UserDataId::FORCE_NEXT_BOOT_UPDATE).toBool())
        _timeOut.once(PATIENCE_MS, [this] { timedOut(); });
    // While the service is asked.
    _picturesAreMissing = picturesAreMissing();
}

void BootCheckActivityDataUpdate::timedOut() {
    log.info("Server didn't respond in time, proceeding with boot.");
    _hasTimedOut = true;
    release();
}

// In time, an offered update or missing pictures are each enough to discard the catalogue, and the
// flag is then left as it is. Only when neither applies is a set flag cleared.
void BootCheckActivityDataUpdate::answered(bool canUpdate) {
    if (!_hasTimedOut) {
        log.info(QString("Server responded in time. Can update: ") + (canUpdate ? "true" : "false"));
        // Otherwise the timer could still fire and release a step that has already been released.
        _timeOut.stop();
        if (canUpdate || _picturesAreMissing)
            discardCatalogue();
        else if (_userData.getValue(UserDataId::FORCE_NEXT_BOOT_UPDATE).toBool())
            // The update that made this start wait is no longer on offer.
            _userData.setValue(UserDataId::FORCE_NEXT_BOOT_UPDATE, false);
        release();
    } else if (canUpdate) {
        // The boot has already gone on, so the stored catalogue is left alone and only the flag
        // carries the news over.
        log.notice("Update is available, retaining for next boot.");
        _userData.setValue(UserDataId::FORCE_NEXT_BOOT_UPDATE, true);
    }
}

void BootCheckActivityDataUpdate::callFailed(const QString& /*callName*/, const QString& message) {
    log.notice("Something went wrong, message from service: " + message);
    _timeOut.stop();
    if (!_hasTimedOut)
        release();
}

bool BootCheckActivityDataUpdate::picturesAreMissing() const {
    QStringList paths;
    try {
        // The scale factor is part of the lookup, so it must have been chosen before this step
        // runs.
        const auto images = CatalogueImages::ofStored(
            _storage.loadAsJson(Settings::ACTIVITIES_DATA_FILE_NAME).toObject(), _assetSettings.scaleFactor());
        for (const ImageRecord& record : images.records())
            paths << record.path;
        paths = ImageFolders().missing(paths);
    } catch (const IoError& error) {
        log.warn(error.message());
        // If an error stops the check, nothing counts as missing and the service's answer alone
        // decides.
        return false;
    }
    if (!paths.isEmpty())
        log.notice(
            QString("%1 pictures of the stored catalogue are missing, such as %2.").arg(paths.size()).arg(paths[0]));
    return !paths.isEmpty();
}

// Removes the catalogue but not its timestamp file. If the removal fails, this is logged and the
// boot continues with the old catalogue in place.
void BootCheckActivityDataUpdate::discardCatalogue() {
    log.info("Deleting data for force redownload of activities.");
    try {
        _storage.remove(Settings::ACTIVITIES_DATA_FILE_NAME);
    } catch (const IoError& error) {
        log.warn(error.message());
    }
}

} // namespace dorplet
