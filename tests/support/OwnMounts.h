#pragma once

#include "platform/runtime/File.h"

namespace dorplet {

/// Whether the test that calls it runs with mounts of its own, which no other process sees and which end with it. When
/// it does not, it runs again in a new process that has them, whose failures become its own, and this returns false.
/// Where the system allows no such process, the test is skipped with that reason, or fails with `DORPLET_NO_SKIPS` set:
///
///     if (!hasOwnMounts())
///         return;
bool hasOwnMounts();

/// A file system in memory, mounted on an existing folder while it lives; only with mounts of one's own.
class SmallDisk {
public:
    static constexpr int PAGE = 4096;

    SmallDisk(const File& folder, int pages, int entries);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    /// Empties it, then fills it up but for `pages` pages and `entries` files or folders.
    void fillAllBut(int pages, int entries) const;
    void setReadOnly(bool isReadOnly) const;

private:
    File _folder;
};

} // namespace dorplet
