#include "controller/service/ImageFolders.h"

#include "app/Settings.h"
#include "platform/core/Error.h"
#include "platform/core/Scheduler.h"
#include "platform/runtime/Runtime.h"

#include <QFile>
#include <filesystem>

namespace dorplet {

namespace {

namespace fs = std::filesystem;

/// Every return to the app's thread may have to wait for a frame to be drawn, so one job makes a long run of moves.
constexpr std::size_t MOVES_PER_JOB = 1000;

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
    for (const File& file : {_stored.resolvePath(path), tempFile(path)}) {
        const File folder = file.parent();
        if (!_madeFolders.contains(folder.nativePath())) {
            folder.createDirectory();
            _madeFolders.insert(folder.nativePath());
        }
    }
    _allowed.insert(path);
    return true;
}

bool ImageFolders::has(const QString& path) const {
    const auto holds = [this](const File& file) { return isListed(file) && holdsImage(file); };
    return holds(_stored.resolvePath(path)) || holds(tempFile(path));
}

bool ImageFolders::isEmpty(const File& file) const {
    return isListed(file) && file.size() == 0;
}

QStringList ImageFolders::missing(const QStringList& paths) const {
    QStringList absent;
    for (const QString& path : paths) {
        if (!isListed(_stored.resolvePath(path)))
            absent << path;
    }
    return absent;
}

void ImageFolders::moveDownloads() {
    _tempEntries = entriesBelow(_temp);
    _numTaken = 0;
    _takesOverWhole = std::ranges::all_of(entriesBelow(_stored), &Entry::isFolder);
    moveNext();
}

void ImageFolders::prune() {
    for (const auto& [path, isFolder] : entriesBelow(_stored)) {
        if (!isFolder && !_allowed.contains(path))
            _stored.resolvePath(path).deleteFile();
    }
    _temp.deleteDirectory();
}

/// A listing tells folders from files on its own, so no entry needs a status call of its own.
std::vector<ImageFolders::Entry> ImageFolders::entriesBelow(const File& folder) {
    std::vector<Entry> entries;
    const auto list = [&entries,
                       root = fs::path(QFile::encodeName(folder.nativePath()).toStdString())](const QString& below) {
        std::error_code error;
        const fs::path path = below.isEmpty() ? root : root / QFile::encodeName(below).toStdString();
        for (fs::directory_iterator entry(path, error); entry != fs::end(entry); entry.increment(error)) {
            const QString name = QFile::decodeName(entry->path().filename().c_str());
            entries.push_back({below.isEmpty() ? name : below + u'/' + name, entry->is_directory(error)});
        }
    };
    list({});
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // A copy, as the listing grows the vector.
        if (const Entry below = entries[index]; below.isFolder)
            list(below.path);
    }
    return entries;
}

bool ImageFolders::isListed(const File& file) const {
    const File folder = file.parent();
    auto listing = _listings.find(folder.nativePath());
    if (listing == _listings.end()) {
        listing = _listings.insert(folder.nativePath(), {});
        for (const File& entry : folder.getDirectoryListing())
            listing->insert(entry.name());
    }
    return listing->contains(file.name());
}

void ImageFolders::moveNext() {
    if (_numTaken == _tempEntries.size()) {
        onMoveProgress.dispatch(1);
        onMoved.dispatch();
        return;
    }
    std::vector<std::pair<File, File>> moves;
    while (_numTaken < _tempEntries.size() && (_takesOverWhole || moves.size() < MOVES_PER_JOB)) {
        const auto& [path, isFolder] = _tempEntries[_numTaken++];
        onMoveProgress.dispatch(static_cast<double>(_numTaken) / _tempEntries.size());
        // The leftovers of cut-off transfers are never allowed, and go with the temp folder, or are pruned once they
        // have come in with it.
        if (!_takesOverWhole && !isFolder && _allowed.contains(path))
            moves.emplace_back(_temp.resolvePath(path), _stored.resolvePath(path));
    }
    const auto moveInTurn = [moves = std::move(moves), whole = _takesOverWhole, temp = _temp, stored = _stored] {
        if (whole) {
            stored.deleteDirectory();
            temp.moveTo(stored);
        }
        for (const auto& [file, destination] : moves) {
            if (holdsImage(file))
                file.moveTo(destination);
        }
    };
    runInBackground(
        this,
        [moveInTurn]() -> std::optional<QString> {
            try {
                moveInTurn();
                return std::nullopt;
            } catch (const IoError& error) {
                return error.message();
            }
        },
        [this](const std::optional<QString>& failure) {
            if (failure)
                return onMoveFailed.dispatch(*failure);
            moveNext();
        });
}

} // namespace dorplet
