#pragma once

#include "platform/core/Timer.h"
#include "platform/runtime/CameraRoll.h"

#include <deque>
#include <list>

namespace dorplet {

class ClassicSprite;
class ImageQueueLoader;
class PhotoServiceOnPhotoDelete;
class PhotoServiceOnUpdate;
class TimelineClip;

/// Keeps the child's photos as numbered JPEG files, and makes a framed thumbnail of each at the next refresh.
/// Files that it did not name are left alone and not listed.
class PhotoService : public Trackable {
public:
    PhotoService(PhotoServiceOnUpdate& onUpdate, PhotoServiceOnPhotoDelete& onPhotoDeleted);
    ~PhotoService();

    /// Photos are `defaultSize` pixels; thumbnails are `defaultThumbSize` times the scale factor.
    void init(const File& baseDir, QSize defaultSize, double scaleFactor, QSizeF defaultThumbSize,
              std::shared_ptr<TimelineClip> thumbBorder, std::shared_ptr<TimelineClip> thumbMask);

    /// Dispatches `onUpdate` once the photo is on the disk. A photo that cannot be written is only logged.
    void save(const QImage& data);
    /// Also gives the thumbnails that are made from now on the trim of this frame.
    void updateFrameAndsave(const QImage& data, double frame = 1);
    /// Throws `IoError` when the photo cannot be deleted.
    void remove(const QString& idOrPath);
    /// Reads the lists anew. The missing thumbnails follow in the background, one by one.
    void refreshFromDisk();

    void saveUrlToCameraRoll(const QString& url);
    void resampleCompressSaveToCameraRoll(const QImage& bitmap, QSize size, bool bakeBorder = false);

    /// Throws `ArgumentError` for what is neither a known id nor a path with an extension.
    QString getId(const QString& idOrPath) const;

    /// The oldest first. `thumbs` has only the photos of the last refresh.
    QStringList ids() const { return _ids; }
    std::vector<File> photos() const { return _photos; }
    std::vector<File> thumbs() const { return _thumbs; }

    void setBorder_frame_number(double frame) { _border_frame_number = frame; }

    PhotoServiceOnUpdate& onUpdate;
    PhotoServiceOnPhotoDelete& onPhotoDeleted;

private:
    static QString getIdFromPath(const QString& path);
    static QImage resampleBitmap(const QImage& bitmap, QSize toSize);

    void validateHighestIndex();
    void stopTrimAt(int frame);
    QImage maskAndBakeBorder(const QImage& data);
    void addToCameraRoll(const QImage& picture);

    void createNextThumb();
    void createThumbFromPhoto(const File& photo);
    void saveThumb(const File& photo, const QImage& picture);
    void finishThumb();

    File _photoDir;
    File _thumbDir;
    QSize _defaultSize;
    QSize _defaultThumbSize;
    std::shared_ptr<ClassicSprite> _thumbContainer;
    std::shared_ptr<TimelineClip> _thumbBorder;
    std::shared_ptr<TimelineClip> _thumbMask;
    qint64 _highestIndex = 0;
    double _border_frame_number = 1;
    CameraRoll _roll;
    QStringList _ids;
    std::vector<File> _photos;
    std::vector<File> _thumbs;

    std::deque<File> _photosWithoutThumb;
    /// Owns every step of the thumbnail under way.
    std::unique_ptr<ImageQueueLoader> _thumbLoader;
    Timer _thumbPause;
    std::list<ImageQueueLoader> _rollLoaders;
};

} // namespace dorplet
