/*
 * Gives a test a mount namespace of its own, and small tmpfs disks to run out of space on. Outside
 * such a namespace, hasOwnMounts starts this same executable again under unshare, filtered to the
 * current test, and turns its result into an expectation here. An environment variable tells the
 * new process that it is the inner one, so it goes on to the test's body. There a SmallDisk can
 * mount, fill, lock and unmount its folder without the rest of the system noticing.
 */
#include "support/OwnMounts.h"

#include "support/Skips.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

namespace dorplet {

namespace {

constexpr auto OWN_MOUNTS = "DORPLET_OWN_MOUNTS";

/// The options of `unshare` that give a process mounts of its own: as root, or else as root of a user namespace.
QStringList isolation() {
    // Private propagation keeps mounts made inside from spreading back to the system's own.
    const QStringList mounts{"--mount", "--propagation", "private"};
    // Each set of options is tried out on the command "true", as only a run shows whether the
    // system permits it. Plain root comes first; an empty list means that neither way works.
    for (const QStringList& options : {mounts, QStringList{"--map-root-user"} + mounts})
        if (QProcess::execute("unshare", options + QStringList{"true"}) == 0)
            return options;
    return {};
}

std::filesystem::path systemPath(const File& file) {
    return QFile::encodeName(file.nativePath()).toStdString();
}

/// Whether the system took a new file of that many bytes whole; it may still have taken the file and some bytes.
bool tookFile(const File& folder, const std::string& name, qint64 bytes) {
    // O_EXCL refuses a name that exists already, so every success has used up a new entry.
    const int descriptor = open((systemPath(folder) / name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return false;
    const QByteArray block(SmallDisk::PAGE, 'f');
    bool isWhole = true;
    // Writes whole pages, so a size in between is rounded up, and zero bytes take an entry but no
    // page. A short write counts as failure.
    for (qint64 written = 0; written < bytes && isWhole; written += block.size())
        isWhole = ::write(descriptor, block.constData(), block.size()) == block.size();
    close(descriptor);
    return isWhole;
}

} // namespace

bool hasOwnMounts() {
    // Set only for the inner process below; without this check each run would start another.
    if (qEnvironmentVariableIsSet(OWN_MOUNTS))
        return true;
    const QStringList options = isolation();
    if (options.isEmpty()) {
        skipOrFail("No mount namespace can be made, neither as root nor in a user namespace.");
        return false;
    }
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QProcess process;
    process.setEnvironment(QProcess::systemEnvironment() << QString(OWN_MOUNTS) + "=1");
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start("unshare",
                  options + QStringList{QCoreApplication::applicationFilePath(),
                                        QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
    // Without a time limit, as the test itself decides how long it takes.
    process.waitForFinished(-1);
    const QString output = process.readAll();
    // The exit code alone is not enough: it is also 0 when the inner test was skipped or the
    // filter matched nothing, and then the summary does not say that 1 test passed.
    EXPECT_TRUE(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
                output.contains("[  PASSED  ] 1 test"))
        << qPrintable(output);
    return false;
}

SmallDisk::SmallDisk(const File& folder, int pages, int entries) : _folder(folder) {
    const QByteArray options = QString("size=%1,nr_inodes=%2,mode=0755").arg(pages * PAGE).arg(entries).toUtf8();
    if (mount("tmpfs", systemPath(folder).c_str(), "tmpfs", 0, options.constData()) != 0)
        throw IoError("Could not mount a disk on " + folder.nativePath() + ": " + std::strerror(errno));
}

SmallDisk::~SmallDisk() {
    // Detaching works even while files on the disk are still open.
    umount2(systemPath(_folder).c_str(), MNT_DETACH);
}

// A remount sets the flags anew, so leaving out MS_RDONLY makes the disk writable again.
void SmallDisk::setReadOnly(bool isReadOnly) const {
    // A user namespace may not make the file system read-only, only its mount, which writes find the same.
    const unsigned long flags = MS_REMOUNT | MS_BIND | (isReadOnly ? MS_RDONLY : 0);
    if (mount(nullptr, systemPath(_folder).c_str(), nullptr, flags, nullptr) != 0)
        throw IoError("Could not remount the disk on " + _folder.nativePath() + ": " + std::strerror(errno));
}

// Sets the spare room aside first, fills up the rest, then frees what was set aside. With 2 pages
// and 3 entries, spare0 takes 8192 bytes, spare1 and spare2 are empty, and removing them leaves
// just that much. The pages lie in spare0, so keeping some needs at least one entry.
void SmallDisk::fillAllBut(int pages, int entries) const {
    for (const File& entry : _folder.getDirectoryListing())
        std::filesystem::remove_all(systemPath(entry));
    const auto spare = [](int entry) { return "spare" + std::to_string(entry); };
    for (int entry = 0; entry < entries; ++entry)
        if (!tookFile(_folder, spare(entry), entry == 0 ? qint64{pages} * PAGE : 0))
            throw IoError("The disk on " + _folder.nativePath() + " is too small to spare so much");
    // Meant to fall short: it writes until no page is left, and the empty files after it then use
    // up the entries.
    tookFile(_folder, "filler", std::numeric_limits<qint64>::max());
    for (int entry = 0; tookFile(_folder, "entry" + std::to_string(entry), 0); ++entry) {
    }
    for (int entry = 0; entry < entries; ++entry)
        std::filesystem::remove(systemPath(_folder) / spare(entry));
}

} // namespace dorplet
