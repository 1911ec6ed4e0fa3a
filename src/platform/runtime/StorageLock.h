#pragma once

#include "platform/runtime/File.h"

#include <QLockFile>

namespace dorplet {

/// Keeps the private storage to one running copy of the app for as long as it lives, so that no two copies download
/// into one folder or write one log. The lock of a copy that was killed is taken over.
class StorageLock {
public:
    /// Throws `Error` when another copy that is running holds the storage, or the lock cannot be made.
    explicit StorageLock(const File& storage);

private:
    QLockFile _lock;
};

} // namespace dorplet
