#pragma once

#include "platform/core/TypedSignal.h"
#include "platform/runtime/File.h"

#include <QSet>

namespace dorplet {

/// The folder of stored catalogue images and the temp folder beside it, for the length of one download. Paths are
/// relative to either. The synchronous operations throw `IoError`.
class ImageFolders : public Trackable {
public:
    ImageFolders();

    void prepare();
    /// Notes that the new catalogue names this file; false when it has been noted before.
    bool allow(const QString& path);
    /// Whether the image is stored, or lies complete in the temp folder.
    bool has(const QString& path) const;
    File tempFile(const QString& path) const { return _temp.resolvePath(path); }
    /// Those under which the image folder holds nothing, from one listing of each folder that they lie in.
    QStringList missing(const QStringList& paths) const;

    /// Moves the downloaded images in, one after another, and ends in `onMoved` or `onMoveFailed`.
    void moveDownloads();
    /// Deletes the stored images that are not allowed, and the temp folder.
    void prune();

    /// Carries the share of the temp folder's entries that have been taken up.
    TypedSignal<double> onMoveProgress;
    TypedSignal<> onMoved;
    TypedSignal<QString> onMoveFailed;

private:
    void moveNext();

    File _stored;
    File _temp;
    QSet<QString> _allowed;
    std::vector<File> _tempEntries;
    std::size_t _numTaken = 0;
};

} // namespace dorplet
