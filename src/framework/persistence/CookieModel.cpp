/*
 * Keeps named values in a local store and saves them after each change. A flush may stay pending;
 * until its answer arrives, `setCookie` queues whole calls and replays them in order afterwards. A
 * failed answer sets `_deniedAccess`, after which values are changed without a flush unless the
 * caller overrides that.
 */
#include "framework/persistence/CookieModel.h"

#include "platform/core/Error.h"

namespace dorplet {

CookieModel::CookieModel(const QString& name, const QString& localPath, bool secure, bool clearPreviousSession)
    : _localStore(name, localPath, secure) {
    if (clearPreviousSession)
        deleteAll();
}

bool CookieModel::setCookieDefault(const QString& id, const QVariant& value) {
    if (hasCookie(id))
        return false;
    // While a flush is pending this is only queued, yet the result is still true.
    setCookie(id, value);
    return true;
}

void CookieModel::setCookie(const QString& id, const QVariant& value, int minDiskSpace, bool overrideDenial) {
    if (_pendingState) {
        _queuedSaveRequests.emplace_back([=, this] { setCookie(id, value, minDiskSpace, overrideDenial); });
        return;
    }
    activeData().insert(id, value);
    if (!_deniedAccess || overrideDenial)
        flush(minDiskSpace);
}

void CookieModel::deleteAll() {
    if (_deniedAccess)
        _data.clear();
    else
        _localStore.clear();
}

void CookieModel::flush(int minDiskSpace) {
    try {
        // If this throws, `_pendingState` stays false, since `setCookie` flushes only when nothing
        // is pending.
        _pendingState = _localStore.flush(minDiskSpace) == LocalStore::FlushAnswer::Pending;
    } catch (const IoError&) {
        // The value holds for this run, and the next flush that succeeds takes it to the disk.
    }
    if (_pendingState)
        _localStore.status.addOnce(this, &CookieModel::localStore_netStatus_handler);
}

void CookieModel::localStore_netStatus_handler(LocalStore::Status status) {
    _pendingState = false;
    _deniedAccess = status == LocalStore::Status::FLUSH_FAILED;
    // The queue is emptied before the replay: if the first request leaves a flush pending again,
    // the rest queue up anew in the same order without touching the list being walked.
    for (const Callback& request : std::exchange(_queuedSaveRequests, {}))
        request();
}

} // namespace dorplet
