#include "controller/service/ImageFolders.h"

#include "app/Settings.h"
#include "framework/utils/FileUtil.h"
#include "platform/runtime/Runtime.h"

namespace dorplet {

namespace {

/// Every return to the app's thread may have to wait for a frame to be drawn, so one job makes a run of moves.
constexpr std::size_t MOVES_PER_JOB = 250;

QString pathBelow(const File& folder, const File& entry) {
    return entry.nativePath().mid(folder.nativePath().size() + 1);
}

/// Downloads do not wait for the disk, so a power cut can leave an empty file under an image's name.
bool holdsImage(const File& file) {
    return file.size() > 0 && !file.isDirectory();
}

} // namespace

ImageFolders::ImageFolders()
    : _stored(Runtime::current().storageDirectory().resolvePath(Settings::ACTIVITIES_DATA_FOLDER_NAME)),
      _temp(Runtime::current().storageDirectory().resolvePath(Settings::ACTIVITIES_DATA_TEMP_FOLDER_NAME)) {}

void ImageFolders::prepare() {
    for (const File& folder : {_temp, _stored}) {
        folder.createDirectory();
        folder.preventBackup();
    }
}

bool ImageFolders::allow(const QString& path) {
    if (_allowed.contains(path))
        return false;
    _stored.resolvePath(path).parent().createDirectory();
    tempFile(path).parent().createDirectory();
    _allowed.insert(path);
    return true;
}

bool ImageFolders::has(const QString& path) const {
    return holdsImage(_stored.resolvePath(path)) || holdsImage(tempFile(path));
}

QStringList ImageFolders::missing(const QStringList& paths) const {
    QSet<QString> listedFolders;
    QSet<QString> present;
    QStringList absent;
    for (const QString& path : paths) {
        const QString folder = path.left(std::max<qsizetype>(path.lastIndexOf(u'/'), 0));
        if (!listedFolders.contains(folder)) {
            listedFolders.insert(folder);
            for (const File& entry : _stored.resolvePath(folder).getDirectoryListing())
                present.insert(pathBelow(_stored, entry));
        }
        if (!present.contains(path))
            absent << path;
    }
    return absent;
}

void ImageFolders::moveDownloads() {
    _tempEntries = FileUtil::getAllFiles(_temp, true);
    _numTaken = 0;
    moveNext();
}

void ImageFolders::prune() {
    for (const File& entry : FileUtil::getAllFiles(_stored, true)) {
        if (!_allowed.contains(pathBelow(_stored, entry)) && !entry.isDirectory())
            entry.deleteFile();
    }
    _temp.deleteDirectory();
}

void ImageFolders::moveNext() {
    if (_numTaken == _tempEntries.size()) {
        onMoveProgress.dispatch(1);
        onMoved.dispatch();
        return;
    }
    std::vector<std::pair<File, File>> moves;
    while (_numTaken < _tempEntries.size() && moves.size() < MOVES_PER_JOB) {
        const File& entry = _tempEntries[_numTaken++];
        onMoveProgress.dispatch(static_cast<double>(_numTaken) / _tempEntries.size());
        // The leftovers of cut-off transfers are never allowed, and go with the temp folder.
        if (const QString path = pathBelow(_temp, entry); _allowed.contains(path) && holdsImage(entry))
            moves.emplace_back(entry, _stored.resolvePath(path));
    }
    File::moveAsync(std::move(moves), guarded(this, &ImageFolders::moveNext),
                    guarded(this, [this](const QString& message) { onMoveFailed.dispatch(message); }));
}

} // namespace dorplet
