/*
 * Checks that a StorageLock keeps a storage folder to one holder, writes the process id into
 * "dorplet.lock" and lets go on destruction. A folder that is already held makes the constructor
 * throw, while one that cannot be locked at all leaves a text in problem and no exception. The
 * table test puts all kinds of things where the lock file belongs and watches a folder outside the
 * storage for changes.
 */
#include "platform/runtime/StorageLock.h"

#include "support/Sandbox.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace dorplet {
namespace {

const QByteArray ourPid = QByteArray::number(getpid()) + '\n';

TEST(StorageLock, HoldsTheStorageWhileItLivesAndNamesItsHolder) {
    Sandbox sandbox;
    {
        const StorageLock held(sandbox.storage());
        EXPECT_EQ(held.problem(), "");
        EXPECT_EQ(sandbox.storage("dorplet.lock").read(), ourPid);
        try {
            // Tried from the same process, where a classic POSIX record lock would simply be
            // granted again, so the refusal has to work between two locks of one process too.
            const StorageLock second(sandbox.storage());
            ADD_FAILURE() << "A second lock was made.";
        } catch (const Error& error) {
            EXPECT_EQ(error.message(),
                      "the app is already running with the storage in " + sandbox.storage().nativePath());
        }
    }
    // The first lock went out of scope above, so the storage must be free again.
    EXPECT_EQ(StorageLock(sandbox.storage()).problem(), "");
}

/// What stands where the lock file goes, left by anyone: a file of its own is locked whatever it holds, anything else
/// is cleared away for a new one, and nothing outside the storage is touched.
TEST(StorageLock, TakesAnyFileOfItsOwnAndClearsAllElseAway) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const fs::path& lock, const fs::path& outside)> make;
    };
    const auto write = [](const QByteArray& bytes) {
        // The bytes are captured by copy, because the returned function runs long after the
        // argument is gone.
        return [bytes](const fs::path& lock, const fs::path&) { File(QFile::decodeName(lock.c_str())).write(bytes); };
    };
    const auto link = [](const char* target) {
        // An empty target gives the outside folder itself, and "nowhere" a link whose target does
        // not exist.
        return [target](const fs::path& lock, const fs::path& outside) { fs::create_symlink(outside / target, lock); };
    };
    const std::vector<Case> cases{
        {"the lock of a copy on another machine", write("4242\ndorplet\nanother-machine\n8c9b1f7e3d2a4c5b\n")},
        {"a long file", write(QByteArray(10'000, 'x'))},
        {"a second name of a file outside",
         [](auto& lock, auto& outside) { fs::create_hard_link(outside / "file", lock); }},
        {"an empty folder", [](auto& lock, auto&) { fs::create_directory(lock); }},
        {"a folder with a link out in it",
         [](auto& lock, auto& outside) {
             // If clearing the folder followed this link, it would delete the file outside.
             fs::create_directories(lock / "deeper");
             fs::create_directory_symlink(outside, lock / "deeper/out");
         }},
        {"a link to a file outside", link("file")},
        {"a link to nowhere", link("nowhere")},
        {"a link to a folder outside", link("")},
        {"a pipe", [](auto& lock, auto&) { mkfifo(lock.c_str(), 0644); }},
    };
    for (const Case& standing : cases) {
        SCOPED_TRACE(standing.name);
        Sandbox sandbox;
        const File outside = sandbox.home("outside");
        outside.resolvePath("file").write("not ours");
        // The storage has to exist before make can put anything into it.
        sandbox.storage().createDirectory();
        const File lock = sandbox.storage("dorplet.lock");
        const fs::path lockPath(QFile::encodeName(lock.nativePath()).toStdString());
        standing.make(lockPath, QFile::encodeName(outside.nativePath()).toStdString());

        const StorageLock taken(sandbox.storage());
        EXPECT_EQ(taken.problem(), "");
        // Unlike status, symlink_status does not follow a link, so a link left in place would not
        // pass for a regular file.
        const bool isFile = fs::symlink_status(lockPath).type() == fs::file_type::regular;
        EXPECT_TRUE(isFile);
        // Reading is tried only on a regular file: opening a pipe that has no writer would block
        // the test.
        if (isFile) {
            // With a second name left, the content is shared with the file outside, so writing the
            // process id would change that file. It may be locked as it is, but must still read
            // "not ours".
            EXPECT_EQ(lock.read(), fs::hard_link_count(lockPath) == 1 ? ourPid : "not ours");
        }
        // The whole listing is compared, which also catches a file created through the link to
        // nowhere.
        EXPECT_EQ(outside.getDirectoryListing(), std::vector{outside.resolvePath("file")});
        EXPECT_EQ(outside.resolvePath("file").read(), "not ours");
        EXPECT_THROW(StorageLock{sandbox.storage()}, Error);
    }
}

TEST(StorageLock, AStorageThatCannotBeMadeGoesWithoutTheLock) {
    Sandbox sandbox;
    // A plain file stands where the folder should go. It must survive, and the lock must not
    // throw.
    sandbox.storage().write("not a folder");
    EXPECT_THAT(StorageLock(sandbox.storage()).problem().toStdString(), testing::HasSubstr("cannot be locked"));
    EXPECT_EQ(sandbox.storage().read(), "not a folder");
}

} // namespace
} // namespace dorplet
