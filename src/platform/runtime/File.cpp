/*
 * Does the app's disk work through Qt, `std::filesystem` and some system calls, and reports failed
 * reads, writes, moves and deletions as `IoError`. Writes, moves, deletions and new folders are
 * first announced to the one interceptor of the process, which can stop them by throwing. Writing
 * creates the parent folder first, so one call may announce two targets. The asynchronous forms
 * run the plain ones in a scheduler job and pass bytes or failure back through shared memory.
 */
#include "platform/runtime/File.h"

#include "platform/core/Scheduler.h"

#include <QDir>
#include <QSaveFile>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <unistd.h>

#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif

namespace dorplet {

namespace {

namespace fs = std::filesystem;

// Held while the interceptor runs, so that it cannot be removed in the middle of a call. The mutex
// is not recursive: an interceptor must not itself change the disk through `File`.
std::mutex interceptorMutex;
std::function<void(const File&)> interceptor;

void announceWrite(const File& target) {
    const std::lock_guard lock(interceptorMutex);
    if (interceptor)
        interceptor(target);
}

[[noreturn]] void fail(const char* action, const File& file, const QString& reason) {
    throw IoError(QString("Could not %1 %2: %3").arg(action, file.nativePath(), reason));
}

void check(const std::error_code& error, const char* action, const File& file) {
    if (error)
        fail(action, file, QString::fromLocal8Bit(error.message()));
}

/// Writes all the bytes or throws. Qt reports no reason when the system takes only some of them, as it does when the
/// disk fills up on the way: offering the rest again draws the system's refusal, and with it the reason.
void writeWhole(QFileDevice& device, QByteArrayView bytes, const File& file) {
    // If 6 of 10 bytes are taken, the other 4 are offered again. A result of 0 counts as a
    // failure, as the loop would otherwise never end.
    while (!bytes.isEmpty()) {
        const qint64 written = device.write(bytes.data(), bytes.size());
        if (written <= 0)
            fail("write", file, device.errorString());
        bytes = bytes.sliced(written);
    }
}

fs::path systemPath(const File& file) {
    return QFile::encodeName(file.nativePath()).toStdString();
}

/// Whether anything stands at the path, a link whose end is gone included.
bool isTaken(const File& file) {
    std::error_code error;
    // The status describes a link itself, not its target. A path that cannot be examined counts as
    // taken, so the deletion goes ahead and reports the reason.
    return fs::symlink_status(systemPath(file), error).type() != fs::file_type::not_found;
}

/// Deletes whatever stands in the way of an entry of the type `wanted` at `target` inside `area`.
void clearWay(const File& target, const File& area, fs::file_type wanted) {
    const fs::path base = systemPath(area);
    // Compares the paths as text, without following links. Inside "/a", the target "/a/b/c" gives
    // "b/c"; "/a" itself gives "." and "/x" gives "../x", which are both refused.
    const fs::path way = systemPath(target).lexically_relative(base);
    if (way.empty() || *way.begin() == "." || *way.begin() == "..")
        fail("make room for", target, "it does not lie inside " + area.nativePath());

    fs::path place = base;
    for (auto step = way.begin(); step != way.end(); ++step) {
        place /= *step;
        std::error_code error;
        const fs::file_type type = fs::symlink_status(place, error).type();
        // Nothing can stand below a missing entry. This comes before the error check, since a
        // missing entry may set `error` too.
        if (type == fs::file_type::not_found)
            return;
        const File standing(QFile::decodeName(place.c_str()));
        check(error, "make room for", standing);
        // For a file at "b/c", "b" must be a folder and "c" a regular file. A link has a type of
        // its own, so it never matches and is deleted.
        if (type == (std::next(step) == way.end() ? wanted : fs::file_type::directory))
            continue;
        announceWrite(standing);
        fs::remove_all(place, error);
        check(error, "delete", standing);
        // Whatever lay further down the path went with this entry.
        return;
    }
}

// Runs `operation` on a worker, then one of the callbacks on the app's thread. Both steps share
// `failure`, which stays empty on success. Only an `IoError` is caught and passed on.
void runAsync(Callback operation, Callback onComplete, FailureCallback onFailure) {
    const auto failure = std::make_shared<std::optional<QString>>();
    Scheduler::current().startJob(
        [failure, operation = std::move(operation)] {
            try {
                operation();
            } catch (const IoError& error) {
                *failure = error.message();
            }
        },
        [failure, onComplete = std::move(onComplete), onFailure = std::move(onFailure)] {
            // A failure without an `onFailure` is dropped; the second test keeps it from reaching
            // `onComplete`.
            if (*failure && onFailure)
                onFailure(**failure);
            else if (!*failure && onComplete)
                onComplete();
        });
}

} // namespace

// Cleaning makes equal places compare equal: "a//b/../c" becomes "a/c". An empty path stays empty,
// and so null.
File::File(const QString& path) : _path(QDir::cleanPath(path)) {}

QString File::name() const {
    // Without a slash the index is -1, and the whole path is the name.
    return _path.mid(_path.lastIndexOf(u'/') + 1);
}

QString File::extension() const {
    return QFileInfo(_path).suffix();
}

File File::parent() const {
    return File(QFileInfo(_path).path());
}

bool File::exists() const {
    return QFileInfo::exists(_path);
}

bool File::isDirectory() const {
    return QFileInfo(_path).isDir();
}

qint64 File::size() const {
    return QFileInfo(_path).size();
}

std::vector<File> File::getDirectoryListing() const {
    std::vector<File> entries;
    std::error_code error;
    // An error turns the iterator into the end, so a path that is no folder gives an empty list,
    // and a failure on the way ends the listing early.
    for (fs::directory_iterator entry(systemPath(*this), error); entry != fs::end(entry); entry.increment(error))
        entries.emplace_back(QFile::decodeName(entry->path().c_str()));
    // The system lists entries in no set order. All share one parent, so sorting by path sorts by
    // name.
    std::ranges::sort(entries, {}, &File::_path);
    return entries;
}

QByteArray File::read() const {
    QFile file(_path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Covers both opening and reading, and tells a failure from a file that is empty.
    if (file.error() != QFileDevice::NoError)
        fail("read", *this, file.errorString());
    return bytes;
}

void File::write(const QByteArray& bytes) const {
    parent().createDirectory();
    announceWrite(*this);
    // QSaveFile turns down a file that it may not replace in words of its own, so the system is asked first.
    const QByteArray path = QFile::encodeName(_path);
    if (exists() && access(path.constData(), W_OK) != 0)
        fail("write", *this, QString::fromLocal8Bit(std::strerror(errno)));
    // The bytes go to a temporary file, which replaces the old one at `commit`. If `writeWhole`
    // throws, the object is destroyed without a commit and the old content stays.
    QSaveFile file(_path);
    // Unbuffered, every byte goes through `writeWhole`: a flush would lose the reason again.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail("write", *this, file.errorString());
    writeWhole(file, bytes, *this);
    if (!file.commit())
        fail("write", *this, file.errorString());
}

void File::append(const QByteArray& bytes) const {
    parent().createDirectory();
    announceWrite(*this);
    QFile file(_path);
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered))
        fail("write", *this, file.errorString());
    // Unlike in `write`, a failure halfway leaves the bytes already taken in the file.
    writeWhole(file, bytes, *this);
}

FileAppender::FileAppender(const File& file) : _file(file), _handle(std::make_unique<QFile>(file.nativePath())) {
    file.parent().createDirectory();
    announceWrite(file);
    if (!_handle->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        fail("write", file, _handle->errorString());
}

// Defined here because the header only declares `QFile`, and deleting the handle needs the full
// type.
FileAppender::~FileAppender() = default;

void FileAppender::append(const QByteArray& bytes) {
    announceWrite(_file);
    writeWhole(*_handle, bytes, _file);
}

void File::moveTo(const File& destination) const {
    destination.parent().createDirectory();
    announceWrite(destination);
    std::error_code error;
    // A rename does not copy, so moving to another file system fails.
    fs::rename(systemPath(*this), systemPath(destination), error);
    check(error, "move", *this);
}

void File::createDirectory() const {
    // An existing folder is not announced. When several levels are missing, only the deepest is.
    if (isDirectory())
        return;
    announceWrite(*this);
    std::error_code error;
    fs::create_directories(systemPath(*this), error);
    check(error, "create the folder", *this);
}

void File::deleteFile() const {
    // `exists` follows links and would overlook one whose target is gone.
    if (!isTaken(*this))
        return;
    announceWrite(*this);
    std::error_code error;
    fs::remove(systemPath(*this), error);
    check(error, "delete", *this);
}

void File::deleteDirectory() const {
    if (!exists())
        return;
    announceWrite(*this);
    std::error_code error;
    fs::remove_all(systemPath(*this), error);
    check(error, "delete", *this);
}

void File::clearWayWithin(const File& area) const {
    clearWay(*this, area, fs::file_type::regular);
}

void File::clearWayForFolderWithin(const File& area) const {
    clearWay(*this, area, fs::file_type::directory);
}

void File::readAsync(std::function<void(const QByteArray&)> onComplete, FailureCallback onFailure) const {
    const auto bytes = std::make_shared<QByteArray>();
    // The job holds its own copy of the `File`, so this one may be gone before it runs. The worker
    // fills `bytes` before the callback reads them.
    runAsync([bytes, file = *this] { *bytes = file.read(); },
             [bytes, onComplete = std::move(onComplete)] {
                 if (onComplete)
                     onComplete(*bytes);
             },
             std::move(onFailure));
}

void File::writeAsync(const QByteArray& bytes, Callback onComplete, FailureCallback onFailure) const {
    runAsync([bytes, file = *this] { file.write(bytes); }, std::move(onComplete), std::move(onFailure));
}

void File::moveAsync(std::vector<std::pair<File, File>> moves, Callback onComplete, FailureCallback onFailure) {
    // All moves share one job. The first to throw ends the loop, and those already done are not
    // undone.
    const auto moveInTurn = [moves = std::move(moves)] {
        for (const auto& [file, destination] : moves)
            file.moveTo(destination);
    };
    runAsync(moveInTurn, std::move(onComplete), std::move(onFailure));
}

void File::preventBackup() const {
#ifdef Q_OS_LINUX
    constexpr std::string_view no = "false";
    // The result is ignored: a file system without such attributes just leaves the folder
    // unmarked.
    setxattr(systemPath(*this).c_str(), "user.xdg.robots.backup", no.data(), no.size(), 0);
#endif
}

// There is one slot for the whole process: a second interceptor replaces the first, and destroying
// either empties it.
WriteInterceptor::WriteInterceptor(std::function<void(const File&)> beforeWrite) {
    const std::lock_guard lock(interceptorMutex);
    interceptor = std::move(beforeWrite);
}

WriteInterceptor::~WriteInterceptor() {
    const std::lock_guard lock(interceptorMutex);
    interceptor = nullptr;
}

} // namespace dorplet
