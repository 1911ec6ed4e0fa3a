#pragma once

#include "platform/runtime/File.h"

namespace dorplet {

/// Keeps the private storage to one running copy of the app for as long as it lives, so that no two copies download
/// into one folder. The lock is the system's advisory lock on the file "dorplet.lock", which ends with its holder
/// however that ends, so whatever a copy leaves behind stops no one. The file names the holder's process for people.
/// Whatever else stands in its place, a folder, a link or a pipe, is deleted first, a link rather than what it leads
/// to.
class StorageLock {
public:
    /// Throws `Error` when another copy that is running holds the storage. Where no lock can be made at all (a storage
    /// that is read-only, full or out of reach) the app runs without one, and `problem` says why.
    explicit StorageLock(const File& storage);
    ~StorageLock();
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;

    /// Empty while the storage is locked.
    const QString& problem() const { return _problem; }

private:
    /// False when another process holds the lock.
    bool lock(const File& file);
    void nameHolder() const;

    int _descriptor = -1;
    QString _problem;
};

} // namespace dorplet
