#include "platform/runtime/StorageLock.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dorplet {

namespace {

[[noreturn]] void fail(const File& file, int error) {
    throw IoError(
        QString("Could not lock %1: %2").arg(file.nativePath(), QString::fromLocal8Bit(std::strerror(error))));
}

/// Never follows a link out of the storage, nor waits for a pipe that someone left in the way. A lock needs no write
/// access, so a file that cannot be written is opened for reading.
int openWithoutFollowing(const File& file, bool& isWritable) {
    constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    const QByteArray path = QFile::encodeName(file.nativePath());
    int descriptor = open(path.constData(), O_RDWR | O_CREAT | flags, 0644);
    isWritable = descriptor >= 0;
    if (!isWritable) {
        const int error = errno;
        descriptor = open(path.constData(), O_RDONLY | flags);
        errno = error;
    }
    return descriptor;
}

} // namespace

StorageLock::StorageLock(const File& storage) {
    try {
        storage.createDirectory();
        const File file = storage.resolvePath("dorplet.lock");
        // Anything else standing there would keep every later copy from locking.
        file.clearWayWithin(storage);
        if (!lock(file))
            throw Error("the app is already running with the storage in " + storage.nativePath());
    } catch (const IoError& error) {
        _problem = "the storage in " + storage.nativePath() + " cannot be locked (" + error.message() +
                   "): the app runs all the same, but a second copy would not be stopped";
    }
}

StorageLock::~StorageLock() {
    if (_descriptor >= 0)
        close(_descriptor);
}

bool StorageLock::lock(const File& file) {
    bool isWritable = false;
    const int descriptor = openWithoutFollowing(file, isWritable);
    if (descriptor < 0)
        fail(file, errno);
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        throw IoError(file.nativePath() + " is not a file");
    }
    int result = 0;
    do
        result = flock(descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        close(descriptor);
        if (error == EWOULDBLOCK)
            return false;
        fail(file, error);
    }
    _descriptor = descriptor;
    // Another name for a file elsewhere is no file of ours to write.
    if (isWritable && status.st_nlink == 1)
        nameHolder();
    return true;
}

/// Overwrites in place before it cuts off what is left, which on a full disk needs no new space unless the file was
/// empty. A failure changes nothing about the lock.
void StorageLock::nameHolder() const {
    const QByteArray holder = QByteArray::number(getpid()) + '\n';
    if (pwrite(_descriptor, holder.constData(), holder.size(), 0) == holder.size())
        (void)ftruncate(_descriptor, holder.size());
}

} // namespace dorplet
