#include "platform/runtime/File.h"

#include "platform/runtime/LocalStore.h"
#include "support/Sandbox.h"

#include <csignal>
#include <sys/resource.h>

namespace dorplet {
namespace {

/// Makes the system refuse to let any file grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_usual);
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
    EXPECT_THROW((FullDisk(), file.write("far too much to fit")), IoError);
    EXPECT_THROW((FullDisk(), sandbox.storage("log").append("far too much to fit")), IoError);
    {
        const FullDisk disk;
        file.writeAsync("far too much to fit", {}, [&](const QString& message) { failure = message; });
        sandbox.clock.settle();
    }
    EXPECT_TRUE(failure.contains("note.txt"));
    EXPECT_EQ(file.read(), "old");
    EXPECT_EQ(file.parent().getDirectoryListing(), std::vector{file});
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
    for (int round = 0; round < 2; ++round) {
        File::moveAsync(
            {{from, to}}, [&] { reports << "moved"; }, fail);
        EXPECT_EQ(reports.size(), round);
        sandbox.clock.settle();
    }
    to.readAsync([&](const QByteArray& bytes) { reports << bytes; }, fail);
    from.readAsync({}, fail);
    sandbox.clock.settle();
    EXPECT_EQ(reports, (QStringList{"moved", "failed", "new", "failed"}));
}

TEST(File, DeletingAFolderDoesNotFollowLinksOutOfIt) {
    Sandbox sandbox;
    sandbox.home("outside/keep").write("kept");
    sandbox.storage("tmp/deep/.hidden").write("");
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
    store.data()["lost"] = 1;
    EXPECT_THROW((FullDisk(), store.flush()), IoError);
    EXPECT_EQ(LocalStore("default").data(), values);
    EXPECT_TRUE(LocalStore("other").data().isEmpty());

    const File file = sandbox.storage("stores/default.json");
    file.write(file.read().chopped(5));
    EXPECT_TRUE(LocalStore("default").data().isEmpty());
}

TEST(LocalStore, AsksForSpaceBeyondItsAllowance) {
    Sandbox sandbox;
    LocalStore store("default");
    std::vector<LocalStore::Status> answers;
    store.status.add(&store, [&](LocalStore::Status status) { answers.push_back(status); });
    store.data()["key"] = 1;

    for (const qint64 space : {std::numeric_limits<qint64>::max(), 2 * LocalStore::ALLOWANCE}) {
        EXPECT_EQ(store.flush(space), LocalStore::FlushAnswer::Pending);
        EXPECT_TRUE(LocalStore("default").data().isEmpty());
        sandbox.clock.settle();
    }
    EXPECT_EQ(answers, (std::vector{LocalStore::Status::FLUSH_FAILED, LocalStore::Status::FLUSH_SUCCESS}));
    EXPECT_EQ(LocalStore("default").data().value("key"), 1);
    EXPECT_EQ(store.flush(2 * LocalStore::ALLOWANCE), LocalStore::FlushAnswer::Flushed);
}

} // namespace
} // namespace dorplet
