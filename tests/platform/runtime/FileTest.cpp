/*
 * Tests how files and local stores behave when writing goes wrong, and that old content survives
 * it. Failures come from the system itself: a tiny limit on file size, a small mounted disk that
 * is full or read-only, or permissions that are taken away. Asynchronous work and answers arrive
 * only when the sandbox's clock settles, so the tests check both before and after that. The
 * mounted disks are used only where the process may have mounts of its own.
 */
#include "platform/runtime/File.h"

#include "platform/runtime/LocalStore.h"
#include "support/OwnMounts.h"
#include "support/Sandbox.h"

#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>

namespace dorplet {
namespace {

/// Makes the system refuse to let any file grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_usual);
        // Only the soft limit drops, to 8 bytes. The hard limit stays, because an ordinary process
        // could not raise it again in the destructor.
        const rlimit tiny{8, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }

private:
    rlimit _usual;
};

TEST(File, AFailedWriteIsHeardOfAndLeavesTheOldContent) {
    Sandbox sandbox;
    const File file = sandbox.storage("a/b/note.txt");
    file.write("old");
    QString failure;
    // The temporary lives until the end of the whole expression, so the limit covers the write and
    // is lifted before the next statement.
    EXPECT_THROW((FullDisk(), file.write("far too much to fit")), IoError);
    EXPECT_THROW((FullDisk(), sandbox.storage("log").append("far too much to fit")), IoError);
    {
        // A named object this time: the limit has to last until settle() has carried out the
        // write.
        const FullDisk disk;
        file.writeAsync("far too much to fit", {}, [&](const QString& message) { failure = message; });
        sandbox.clock.settle();
    }
    EXPECT_TRUE(failure.contains("note.txt"));
    EXPECT_EQ(file.read(), "old");
    // Nothing else may remain in the folder, such as a half-written file.
    EXPECT_EQ(file.parent().getDirectoryListing(), std::vector{file});
}

/// A disk of 64 pages and 32 entries, mounted on the folder, which is made.
std::unique_ptr<SmallDisk> smallDiskAt(const File& folder) {
    folder.createDirectory();
    return std::make_unique<SmallDisk>(folder, 64, 32);
}

/// Runs a write that is to fail, for this reason in the system's words.
void expectRefusal(const std::function<void()>& write, const std::string& reason) {
    try {
        write();
        ADD_FAILURE() << "The write went through.";
    } catch (const IoError& error) {
        // Only the end is compared, since the text before it differs from one kind of write to
        // another.
        EXPECT_THAT(error.message().toStdString(), testing::EndsWith(": " + reason));
    }
}

/// Whatever writes, on a real disk that has room for only some of the bytes: the system takes those, and the reason
/// that it gives for the rest is the one reported.
TEST(File, AWriteThatFillsTheDiskSaysWhy) {
    if (!hasOwnMounts())
        return;
    Sandbox sandbox;
    // The whole storage folder becomes the small disk, because the local store keeps its file
    // there too.
    const File disk = sandbox.storage();
    const auto mounted = smallDiskAt(disk);
    // Qt gathers up to 16 KiB before it writes.
    const QByteArray few(3 * SmallDisk::PAGE, 'x');
    // 24 pages against 3, so one write can stay in Qt's buffer until the end while the other has
    // to go out in several parts.
    const QByteArray many(8 * few.size(), 'x');
    const File file = disk.resolvePath("folder/file");
    const std::vector<std::pair<const char*, std::function<void()>>> writes{
        {"a file replaced by a few bytes", [&] { file.write(few); }},
        {"a file replaced by many", [&] { file.write(many); }},
        {"a file appended to", [&] { file.append(few); }},
        {"a file appended to piece by piece", [&] { FileAppender(file).append(few); }},
        {"a store",
         [&] {
             LocalStore store("default");
             store.data()["text"] = QString(few);
             store.flush();
         }},
        {"folders", [&] { file.resolvePath("deeper/still").createDirectory(); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        // Done anew before each write, since the one before may have used or freed some room. One
        // free page is too little for the three that even the short writes need.
        mounted->fillAllBut(1, 2);
        expectRefusal(write, "No space left on device");
    }
}

/// Takes from this thread for good the power that root has to pass over permissions, even when it asks whether it may.
void giveUpPowerOverPermissions() {
    // The zero stands for the calling thread. This version of the call splits the capabilities
    // over two structures of 32 bits each, hence the array of two.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capabilities[2]{};
    // Reads the present set first, so that only the two bits cleared below change.
    syscall(SYS_capget, &header, capabilities);
    constexpr quint32 power = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;
    capabilities[0].effective &= ~power;
    // What has left the permitted set cannot be taken back, which is what makes the loss
    // permanent.
    capabilities[0].permitted &= ~power;
    syscall(SYS_capset, &header, capabilities);
}

TEST(File, AWriteThatIsRefusedSaysWhy) {
    if (!hasOwnMounts())
        return;
    Sandbox sandbox;
    const File disk = sandbox.storage();
    const auto mounted = smallDiskAt(disk);
    const File folder = disk.resolvePath("folder");
    const File file = folder.resolvePath("file");
    file.write("old");
    const std::vector<std::pair<const char*, std::function<void()>>> writes{
        {"a file replaced", [&] { file.write("new"); }},
        {"a file appended to", [&] { file.append("more"); }},
        {"a file emptied to be appended to", [&] { FileAppender{file}; }},
        {"a file moved", [&] { file.moveTo(folder.resolvePath("moved")); }},
        {"a file deleted", [&] { file.deleteFile(); }},
        {"a folder made", [&] { folder.resolvePath("new").createDirectory(); }},
    };
    // The order counts. Read-only can be undone, and the second entry does so to let the other
    // reason show; the power given up there does not return, so it has to come last.
    const std::vector<std::pair<const char*, std::function<void()>>> refusals{
        {"Read-only file system", [&] { mounted->setReadOnly(true); }},
        {"Permission denied",
         [&] {
             mounted->setReadOnly(false);
             // Without write permission on the folder no entry in it can be made, renamed or
             // deleted. The file needs its own change, because appending to it does not touch the
             // folder.
             QFile::setPermissions(folder.nativePath(), QFile::ReadOwner | QFile::ExeOwner);
             QFile::setPermissions(file.nativePath(), QFile::ReadOwner);
             giveUpPowerOverPermissions();
         }},
    };
    for (const auto& [reason, refuse] : refusals) {
        refuse();
        for (const auto& [name, write] : writes) {
            SCOPED_TRACE(name);
            expectRefusal(write, reason);
        }
    }
    // Twelve refused writes, six for each reason, have left the content alone.
    EXPECT_EQ(file.read(), "old");
}

TEST(File, MovesReplaceAndReportLater) {
    Sandbox sandbox;
    const File from = sandbox.storage("from");
    const File to = sandbox.storage("folder/to");
    from.append("ne");
    from.append("w");
    to.write("old");

    QStringList reports;
    const auto fail = [&](const QString&) { reports << "failed"; };
    // The first round moves the file over the old one. The second finds nothing to move and must
    // fail without harming the target.
    for (int round = 0; round < 2; ++round) {
        File::moveAsync(
            {{from, to}}, [&] { reports << "moved"; }, fail);
        // Still only the reports of earlier rounds: the outcome may not be reported from within
        // the call.
        EXPECT_EQ(reports.size(), round);
        sandbox.clock.settle();
    }
    to.readAsync([&](const QByteArray& bytes) { reports << bytes; }, fail);
    // The file has moved away, so only the failure callback is needed here.
    from.readAsync({}, fail);
    sandbox.clock.settle();
    EXPECT_EQ(reports, (QStringList{"moved", "failed", "new", "failed"}));
}

TEST(File, DeletingAFolderDoesNotFollowLinksOutOfIt) {
    Sandbox sandbox;
    sandbox.home("outside/keep").write("kept");
    sandbox.storage("tmp/deep/.hidden").write("");
    // The link leads to a folder outside the one deleted. The link itself has to go, but what it
    // points to must stay.
    QFile::link(sandbox.home("outside").nativePath(), sandbox.storage("tmp/link").nativePath());
    sandbox.storage("tmp").deleteDirectory();
    EXPECT_FALSE(sandbox.storage("tmp").exists());
    EXPECT_TRUE(sandbox.home("outside/keep").exists());
}

TEST(LocalStore, KeepsWhatWasFlushedAndOpensEmptyWhenDamaged) {
    Sandbox sandbox;
    const QVariantMap values{{"text", "\ud55c"}, {"number", 0.5}, {"flag", true}};
    LocalStore store("default");
    store.data() = values;
    EXPECT_EQ(store.flush(10), LocalStore::FlushAnswer::Flushed);
    // Changed in memory only. As the flush that follows fails, a store opened afresh has to show
    // the values from the flush before.
    store.data()["lost"] = 1;
    EXPECT_THROW((FullDisk(), store.flush()), IoError);
    EXPECT_EQ(LocalStore("default").data(), values);
    EXPECT_TRUE(LocalStore("other").data().isEmpty());

    const File file = sandbox.storage("stores/default.json");
    // Cuts off the last 5 bytes, which leaves the JSON incomplete. Such a store opens empty and
    // does not throw.
    file.write(file.read().chopped(5));
    EXPECT_TRUE(LocalStore("default").data().isEmpty());
}

TEST(LocalStore, AsksForSpaceBeyondItsAllowance) {
    Sandbox sandbox;
    LocalStore store("default");
    std::vector<LocalStore::Status> answers;
    store.status.add(&store, [&](LocalStore::Status status) { answers.push_back(status); });
    store.data()["key"] = 1;

    // Both sizes exceed the allowance, so both flushes wait for an answer. The first request is
    // refused and the second granted.
    for (const qint64 space : {std::numeric_limits<qint64>::max(), 2 * LocalStore::ALLOWANCE}) {
        EXPECT_EQ(store.flush(space), LocalStore::FlushAnswer::Pending);
        // A second store reads what is on disk: nothing may be written before the answer has come.
        EXPECT_TRUE(LocalStore("default").data().isEmpty());
        sandbox.clock.settle();
    }
    EXPECT_EQ(answers, (std::vector{LocalStore::Status::FLUSH_FAILED, LocalStore::Status::FLUSH_SUCCESS}));
    EXPECT_EQ(LocalStore("default").data().value("key"), 1);
    // The granted space is remembered, so the same size now goes through at once.
    EXPECT_EQ(store.flush(2 * LocalStore::ALLOWANCE), LocalStore::FlushAnswer::Flushed);
}

} // namespace
} // namespace dorplet
