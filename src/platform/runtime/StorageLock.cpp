#include "platform/runtime/StorageLock.h"

#include "platform/core/Error.h"

namespace dorplet {

StorageLock::StorageLock(const File& storage) : _lock(storage.resolvePath("dorplet.lock").nativePath()) {
    // Only a holder that has ended leaves a stale lock: the app may run for days.
    _lock.setStaleLockTime(0);
    storage.createDirectory();
    if (_lock.tryLock())
        return;
    if (_lock.error() == QLockFile::LockFailedError)
        throw Error("the app is already running with the storage in " + storage.nativePath());
    throw IoError("cannot lock the storage in " + storage.nativePath());
}

} // namespace dorplet
