#include "controller/service/ImageFolders.h"

#include "app/Settings.h"
#include "platform/core/Error.h"
#include "platform/core/Scheduler.h"
#include "platform/runtime/Runtime.h"
#include "service/StreamToFileLoader.h"

#include <QFile>
#include <filesystem>

namespace dorplet {

namespace {

namespace fs = std::filesystem;

/// Every return to the app's thread may have to wait for a frame to be drawn, so one job makes a long run of moves.
constexpr std::size_t MOVES_PER_JOB = 1000;

/// Downloads do not wait for the disk, so a power cut can leave an empty file under an image's name.
bool holdsImage(const File& file) {
    return file.size() > 0;
}

/// The image that a marker at `path` marks; empty where the path is no marker's.
QString imageMarkedAt(const QString& path) {
    const QLatin1StringView suffix(StreamToFileLoader::UNPROVEN_SUFFIX);
    return path.endsWith(suffix) ? path.chopped(suffix.size()) : QString();
}

} // namespace

ImageFolders::ImageFolders()
    : _privateStorage(Runtime::current().storageDirectory()),
      _stored(_privateStorage.resolvePath(Settings::ACTIVITIES_DATA_FOLDER_NAME)),
      _temp(_privateStorage.resolvePath(Settings::ACTIVITIES_DATA_TEMP_FOLDER_NAME)) {}

void ImageFolders::prepare() {
    for (const File& folder : {_temp, _stored}) {
        makeFolder(folder);
        folder.preventBackup();
    }
}

bool ImageFolders::allow(const QString& path) {
    if (_allowed.contains(path))
        return false;
    for (const File& file : {_stored.resolvePath(path), tempFile(path)}) {
        const File folder = file.parent();
        if (!_madeFolders.contains(folder.nativePath())) {
            makeFolder(folder);
            _madeFolders.insert(folder.nativePath());
        }
    }
    _allowed.insert(path);
    return true;
}

bool ImageFolders::has(const QString& path) const {
    const auto holds = [this](const File& file) {
        return isListed(file) && !isListed(StreamToFileLoader::unprovenFile(file)) && holdsImage(file);
    };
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
    const auto isFolder = [](const Entry& entry) { return entry.kind == Kind::FOLDER; };
    try {
        _tempEntries = entriesBelow(_temp);
        const std::vector<Entry> storedEntries = entriesBelow(_stored);
        _takesOverWhole = std::ranges::all_of(storedEntries, isFolder);
        _unprovenInTemp = unprovenAmong(_tempEntries);
        _unprovenStored = unprovenAmong(storedEntries);
    } catch (const IoError& error) {
        return onMoveFailed.dispatch(error.message());
    }
    _numTaken = 0;
    moveNext();
}

void ImageFolders::prune() {
    for (const auto& [path, kind] : entriesBelow(_stored)) {
        const bool isKept = kind == Kind::FOLDER || _allowed.contains(path) ||
                            (kind == Kind::FILE && _allowed.contains(imageMarkedAt(path)));
        if (!isKept)
            _stored.resolvePath(path).deleteFile();
    }
    _temp.deleteDirectory();
}

QSet<QString> ImageFolders::unprovenAmong(const std::vector<Entry>& entries) {
    QSet<QString> unproven;
    for (const auto& [path, kind] : entries) {
        if (const QString image = imageMarkedAt(path); kind == Kind::FILE && !image.isEmpty())
            unproven.insert(image);
    }
    return unproven;
}

std::vector<ImageFolders::Entry> ImageFolders::entriesBelow(const File& folder) {
    std::vector<Entry> entries;
    list(folder, {}, entries);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // A copy, as the listing grows the vector.
        if (const Entry below = entries[index]; below.kind == Kind::FOLDER)
            list(folder, below.path, entries);
    }
    return entries;
}

/// A listing tells folders, files and links apart on its own, so no entry needs a status call of its own.
void ImageFolders::list(const File& root, const QString& below, std::vector<Entry>& entries) {
    const File folder = below.isEmpty() ? root : root.resolvePath(below);
    std::error_code error;
    for (fs::directory_iterator entry(QFile::encodeName(folder.nativePath()).toStdString(), error);
         entry != fs::end(entry); entry.increment(error)) {
        // An entry that cannot be told is none of ours.
        std::error_code unknown;
        const Kind kind = entry->is_symlink(unknown)        ? Kind::OTHER
                          : entry->is_directory(unknown)    ? Kind::FOLDER
                          : entry->is_regular_file(unknown) ? Kind::FILE
                                                            : Kind::OTHER;
        const QString name = QFile::decodeName(entry->path().filename().c_str());
        entries.push_back({below.isEmpty() ? name : below + u'/' + name, kind});
    }
    if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
        throw IoError(
            QString("Could not list %1: %2").arg(folder.nativePath(), QString::fromLocal8Bit(error.message())));
}

void ImageFolders::makeFolder(const File& folder) const {
    folder.clearWayForFolderWithin(_privateStorage);
    folder.createDirectory();
}

bool ImageFolders::isListed(const File& file) const {
    const File folder = file.parent();
    auto listing = _listings.find(folder.nativePath());
    if (listing == _listings.end()) {
        std::vector<Entry> entries;
        list(folder, {}, entries);
        listing = _listings.insert(folder.nativePath(), {});
        for (const auto& [name, kind] : entries) {
            if (kind == Kind::FILE)
                listing->insert(name);
        }
    }
    return listing->contains(file.name());
}

void ImageFolders::moveNext() {
    if (_numTaken == _tempEntries.size()) {
        onMoveProgress.dispatch(1);
        onMoved.dispatch();
        return;
    }
    std::vector<Move> moves;
    while (_numTaken < _tempEntries.size() && (_takesOverWhole || moves.size() < MOVES_PER_JOB)) {
        const auto& [path, kind] = _tempEntries[_numTaken++];
        onMoveProgress.dispatch(static_cast<double>(_numTaken) / _tempEntries.size());
        // The leftovers of cut-off transfers and the markers are never allowed. The leftovers go with the temp folder,
        // or are pruned once they have come in with it; the markers are made anew beside the images they mark.
        if (!_takesOverWhole && kind == Kind::FILE && _allowed.contains(path))
            moves.push_back({_temp.resolvePath(path), _stored.resolvePath(path), _unprovenInTemp.contains(path),
                             _unprovenStored.contains(path)});
    }
    const auto moveInTurn = [moves = std::move(moves), whole = _takesOverWhole, temp = _temp, stored = _stored,
                             area = _privateStorage] {
        if (whole) {
            stored.deleteDirectory();
            temp.moveTo(stored);
        }
        for (const Move& move : moves) {
            if (!holdsImage(move.file))
                continue;
            // The temp folder's marker is left where it is, not moved, so that the image stays marked on both sides of
            // its move.
            const File marker = StreamToFileLoader::unprovenFile(move.destination);
            if (move.isUnproven && !move.replacesUnproven) {
                marker.clearWayWithin(area);
                marker.write({});
            }
            move.destination.clearWayWithin(area);
            move.file.moveTo(move.destination);
            if (!move.isUnproven && move.replacesUnproven)
                marker.deleteFile();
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
