/*
 * Restores the remembered host and api, or asks the service for new ones and saves the answer.
 * UPGRADE_DETECTED and ACTIVE_LOCALE must be up to date before this step runs, because mustAsk()
 * decides by them. LAST_KNOWN_LOCALE doubles as the mark of a completed answer, which is why it is
 * deleted first and written last. Once a call is made, the step stays detained until one of the
 * two callbacks releases it.
 */
#include "controller/boot/BootGetActivityServiceHost.h"

#include "app/Settings.h"
#include "framework/logging/Log.h"
#include "framework/persistence/IPersistantDataModel.h"
#include "model/ids/UserDataId.h"
#include "service/ActivityService.h"
#include "service/LocalDataStorageService.h"

namespace dorplet {

namespace {
constexpr int NUM_ATTEMPTS = 3;
}

BootGetActivityServiceHost::BootGetActivityServiceHost(ActivityService& service, IPersistantDataModel& userData,
                                                       LocalDataStorageService& storage)
    : _service(service), _userData(userData), _storage(storage) {}

void BootGetActivityServiceHost::execute() {
    if (!mustAsk()) {
        log.info("Restoring host and api to Activity Service");
        _service.restoreHost(_userData.getValue(UserDataId::LAST_KNOWN_HOST).toString(),
                             _userData.getValue(UserDataId::LAST_KNOWN_API).toString());
        return release();
    }
    log.info("Upgraded or Last know locale differs from device locale, proceeding to fetch info from server.");
    detain();
    const auto call = _service.getHost(guarded(this, &BootGetActivityServiceHost::hostReceived),
                                       guarded(this, &BootGetActivityServiceHost::callFailed));
    call->setParam(QueueLoader::RETRIES, NUM_ATTEMPTS);
    call->setParam(QueueLoader::DEADLINE, Settings::BOOT_CALL_DEADLINE);
}

bool BootGetActivityServiceHost::mustAsk() const {
    // A damaged pair, or one that an earlier version took in, would otherwise be restored at every start, and no call
    // would ever succeed again. A forgotten one is gone.
    const QVariant api = _userData.getValue(UserDataId::LAST_KNOWN_API);
    // The type is tested before the text, because toString() would also turn a stored number into
    // a plausible string.
    const bool knowsHost =
        api.typeId() == QMetaType::QString &&
        ActivityService::isServiceAddress(_userData.getValue(UserDataId::LAST_KNOWN_HOST).toString(), api.toString());
    return !knowsHost || _userData.getValue(UserDataId::UPGRADE_DETECTED).toBool() ||
           _userData.getValue(UserDataId::LAST_KNOWN_LOCALE) != _userData.getValue(UserDataId::ACTIVE_LOCALE);
}

void BootGetActivityServiceHost::hostReceived(const QString& host, const QString& api) {
    log.info("Saving host and api information: host:" + host + " | api:" + api);
    // From here until the locale is written again, the stored state counts as unfinished.
    _userData.deleteValue(UserDataId::LAST_KNOWN_LOCALE);
    _userData.setValue(UserDataId::LAST_KNOWN_HOST, host);
    _userData.setValue(UserDataId::LAST_KNOWN_API, api);
    try {
        log.info("Deleting data for force redownload of activities.");
        // If either removal throws, the line that stores the locale is skipped, so the next start
        // asks again instead of trusting a catalogue that belongs to the former host or locale.
        _storage.remove(Settings::ACTIVITIES_DATA_TS_FILE_NAME);
        _storage.remove(Settings::ACTIVITIES_DATA_FILE_NAME);
        // The locale marks all of this as done: a boot that is cut short before here asks again.
        _userData.setValue(UserDataId::LAST_KNOWN_LOCALE, _userData.getValue(UserDataId::ACTIVE_LOCALE));
    } catch (const IoError& error) {
        log.warn(error.message());
    }
    release();
}

// Leaves the user data and the service's host untouched and lets the boot go on.
void BootGetActivityServiceHost::callFailed(const QString& /*callName*/, const QString& message) {
    log.notice("Something went wrong, message from service: " + message);
    release();
}

} // namespace dorplet
