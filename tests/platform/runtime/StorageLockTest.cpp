#include "platform/runtime/StorageLock.h"

#include "support/Sandbox.h"

#include <filesystem>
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
            const StorageLock second(sandbox.storage());
            ADD_FAILURE() << "A second lock was made.";
        } catch (const Error& error) {
            EXPECT_EQ(error.message(),
                      "the app is already running with the storage in " + sandbox.storage().nativePath());
        }
    }
    EXPECT_EQ(StorageLock(sandbox.storage()).problem(), "");
}

/// What stands where the lock file goes, left by anyone: a file of its own is locked whatever it holds, and anything
/// else is left as it is, as is whatever lies outside the storage.
TEST(StorageLock, TakesAnyFileOfItsOwnAndLeavesAllElseAsItIs) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const fs::path& lock, const fs::path& outside)> make;
        bool isTaken;
    };
    const auto write = [](const QByteArray& bytes) {
        return [bytes](const fs::path& lock, const fs::path&) { File(QFile::decodeName(lock.c_str())).write(bytes); };
    };
    const std::vector<Case> cases{
        {"the lock of a copy on another machine", write("4242\ndorplet\nanother-machine\n8c9b1f7e3d2a4c5b\n"), true},
        {"a long file", write(QByteArray(10'000, 'x')), true},
        {"a second name of a file outside", [](auto& lock, auto& outside) { fs::create_hard_link(outside, lock); },
         true},
        {"a folder", [](auto& lock, auto&) { fs::create_directory(lock); }, false},
        {"a link out", [](auto& lock, auto& outside) { fs::create_symlink(outside, lock); }, false},
        {"a link to nowhere", [](auto& lock, auto& outside) { fs::create_symlink(outside.string() + "-not", lock); },
         false},
    };
    for (const Case& standing : cases) {
        SCOPED_TRACE(standing.name);
        Sandbox sandbox;
        const File lock = sandbox.storage("dorplet.lock");
        const File outside = sandbox.home("outside");
        outside.write("not ours");
        sandbox.storage().createDirectory();
        const fs::path lockPath(QFile::encodeName(lock.nativePath()).toStdString());
        standing.make(lockPath, QFile::encodeName(outside.nativePath()).toStdString());
        const fs::file_type before = fs::symlink_status(lockPath).type();

        const StorageLock taken(sandbox.storage());
        EXPECT_EQ(taken.problem().isEmpty(), standing.isTaken) << qPrintable(taken.problem());
        EXPECT_EQ(fs::symlink_status(lockPath).type(), before);
        EXPECT_EQ(outside.read(), "not ours");
        EXPECT_FALSE(File(outside.nativePath() + "-not").exists());
        if (standing.isTaken && fs::hard_link_count(lockPath) == 1) {
            EXPECT_EQ(lock.read(), ourPid);
        }
    }
}

TEST(StorageLock, AStorageThatCannotBeMadeGoesWithoutTheLock) {
    Sandbox sandbox;
    sandbox.storage().write("not a folder");
    EXPECT_THAT(StorageLock(sandbox.storage()).problem().toStdString(), testing::HasSubstr("cannot be locked"));
    EXPECT_EQ(sandbox.storage().read(), "not a folder");
}

} // namespace
} // namespace dorplet
