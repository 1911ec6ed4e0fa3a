#pragma once

#include "platform/core/Error.h"
#include "platform/core/Trackable.h"

#include <QUrl>
#include <memory>
#include <vector>

class QFile;

namespace dorplet {

/// Takes the text that says what went wrong.
using FailureCallback = std::function<void(const QString& message)>;

/// The place of a file or folder, which need not exist. Everything the app changes on disk goes through this class.
///
/// Operations throw `IoError`. The asynchronous ones run on a worker and report later, on the app's thread, to exactly
/// one of their callbacks; either may be empty. Whatever writes creates the missing folders on its way.
class File {
public:
    File() = default;
    explicit File(const QString& path);

    bool operator==(const File&) const = default;
    bool isNull() const { return _path.isEmpty(); }

    const QString& nativePath() const { return _path; }
    QUrl url() const { return QUrl::fromLocalFile(_path); }
    QString name() const;
    /// What follows the name's last dot; empty without one.
    QString extension() const;
    File parent() const;
    File resolvePath(const QString& relativePath) const { return File(_path + u'/' + relativePath); }

    bool exists() const;
    bool isDirectory() const;
    qint64 size() const;
    /// Files and folders, hidden ones included, in name order; empty unless this is a folder.
    std::vector<File> getDirectoryListing() const;

    QByteArray read() const;
    /// Replaces the file as a whole: after a failure or a crash it holds either the old or the new content.
    void write(const QByteArray& bytes) const;
    /// Creates the file when it is missing. Does not wait for the disk.
    void append(const QByteArray& bytes) const;
    /// Replaces a file at the destination, in one step.
    void moveTo(const File& destination) const;
    void createDirectory() const;
    /// Does nothing when there is no such file. A link is deleted, not what it leads to, even when that is gone.
    void deleteFile() const;
    /// Deletes the folder with everything in it; does nothing when there is none.
    void deleteDirectory() const;
    /// Deletes whatever stands in the way of a file at this path inside `area`: anything but a file at the path itself,
    /// and anything but a folder on the way to it. A link counts as standing in the way, and is deleted rather than
    /// followed, so that nothing outside `area` is touched. A path that does not lie inside `area` is refused.
    void clearWayWithin(const File& area) const;
    /// The same for a folder at this path: there, anything but a folder stands in the way.
    void clearWayForFolderWithin(const File& area) const;

    void readAsync(std::function<void(const QByteArray&)> onComplete, FailureCallback onFailure) const;
    void writeAsync(const QByteArray& bytes, Callback onComplete, FailureCallback onFailure) const;
    /// Moves each first file to its second, one after another, up to the first that fails.
    static void moveAsync(std::vector<std::pair<File, File>> moves, Callback onComplete, FailureCallback onFailure);

    /// Asks backup tools to leave this existing folder out, where the file system can carry such a mark.
    void preventBackup() const;

private:
    QString _path;
};

/// A file held open for a body that arrives in many pieces, which spares opening it for each. Every piece counts as a
/// write, as with `File::append`.
class FileAppender {
public:
    /// Empties the file, or creates it.
    explicit FileAppender(const File& file);
    ~FileAppender();

    void append(const QByteArray& bytes);

private:
    File _file;
    std::unique_ptr<QFile> _handle;
};

/// While it lives, `beforeWrite` is called ahead of every write, move, deletion and new folder, and may throw `IoError`
/// to play a full or broken disk. Calls come from any thread, one at a time.
class WriteInterceptor {
public:
    explicit WriteInterceptor(std::function<void(const File& target)> beforeWrite);
    WriteInterceptor(const WriteInterceptor&) = delete;
    WriteInterceptor& operator=(const WriteInterceptor&) = delete;
    ~WriteInterceptor();
};

} // namespace dorplet
