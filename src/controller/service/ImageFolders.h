#pragma once

#include "platform/core/TypedSignal.h"
#include "platform/runtime/File.h"

#include <QSet>

namespace dorplet {

/// The folder of stored catalogue images and the temp folder beside it, for the length of one download. Paths are
/// relative to either. The synchronous operations throw `IoError`.
///
/// Only a file counts as an image: a folder or a link under an image's name is none, and where the download is to put
/// a folder or an image, whatever stands in the way is deleted, never followed out of the private storage. A folder
/// that cannot be listed is an error, never one that holds nothing.
class ImageFolders : public Trackable {
public:
    ImageFolders();

    void prepare();
    /// Notes that the new catalogue names this file, and makes its folders; false when it has been noted before.
    bool allow(const QString& path);
    /// Whether the image is stored, or lies complete in the temp folder. One that its loader took only for coming twice
    /// alike is complete for that download alone: beside its marker, wherever it lies, it counts as missing.
    bool has(const QString& path) const;
    /// Whether the file lies empty.
    bool isEmpty(const File& file) const;
    File tempFile(const QString& path) const { return _temp.resolvePath(path); }
    /// Deletes whatever stands where a download is to write this file of the temp folder.
    void clearWayFor(const File& file) const { file.clearWayWithin(_privateStorage); }
    /// Those under which the image folder holds no file.
    QStringList missing(const QStringList& paths) const;

    /// Moves the downloaded images in, one after another, and ends in `onMoved` or `onMoveFailed`. An image folder that
    /// holds no file, as before a first download, is replaced by the temp folder whole, in one rename; what that
    /// brings along besides the images is for `prune`. An image's marker goes with it: one that comes in marked is
    /// marked before it takes the name, and one that comes in whole is unmarked only once it has, so that wherever a
    /// kill falls, an unproven image never lies unmarked.
    void moveDownloads();
    /// Deletes the stored files that are not allowed, but for the markers of allowed images, and the temp folder.
    void prune();

    /// Carries the share of the temp folder's entries that have been taken up.
    TypedSignal<double> onMoveProgress;
    TypedSignal<> onMoved;
    TypedSignal<QString> onMoveFailed;

private:
    /// A link is neither file nor folder, so that nothing is read or moved through it.
    enum class Kind { FILE, FOLDER, OTHER };
    struct Entry {
        QString path;
        Kind kind;
    };
    struct Move {
        File file;
        File destination;
        /// Whether the image's marker lies beside it in the temp folder.
        bool isUnproven;
        /// Whether its marker lies at the destination.
        bool replacesUnproven;
    };
    /// Every entry below the folder, folders included, each folder's entries after its own listing.
    static std::vector<Entry> entriesBelow(const File& folder);
    /// Appends the entries of the folder at `below` in `root`, by their paths in `root`. Where no folder stands, there
    /// is nothing to list.
    static void list(const File& root, const QString& below, std::vector<Entry>& entries);

    /// The paths of the images whose markers are files among `entries`.
    static QSet<QString> unprovenAmong(const std::vector<Entry>& entries);
    void makeFolder(const File& folder) const;
    /// Whether the listing of the file's folder names it as a file. `has`, `isEmpty` and `missing` ask the file system
    /// about each folder once and then only about the files that it holds, so the folders stand as they were when
    /// first asked.
    bool isListed(const File& file) const;
    void moveNext();

    File _privateStorage;
    File _stored;
    File _temp;
    QSet<QString> _allowed;
    QSet<QString> _madeFolders;
    mutable QHash<QString, QSet<QString>> _listings;
    std::vector<Entry> _tempEntries;
    QSet<QString> _unprovenInTemp;
    QSet<QString> _unprovenStored;
    std::size_t _numTaken = 0;
    bool _takesOverWhole = false;
};

} // namespace dorplet
