/*
 * Keeps numbered JPEG photos in one folder and their bordered thumbnails, under the same file
 * names, in another. refreshFromDisk rebuilds the lists from the photo folder and starts a chain
 * that makes missing thumbnails one at a time: createNextThumb loads a photo, which is resampled,
 * given its border and written, and finishThumb pauses before the next. The border clips are
 * shared by all baking and _thumbLoader belongs to the current step. init has to run first, as it
 * sets the folders, sizes and clips.
 */
#include "service/PhotoService.h"

#include "framework/logging/Log.h"
#include "framework/utils/FileUtil.h"
#include "framework/utils/NumUtil.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapDrawing.h"
#include "platform/display/TimelineClip.h"
#include "platform/download/ImageQueueLoader.h"
#include "signals/service/PhotoServiceOnPhotoDelete.h"
#include "signals/service/PhotoServiceOnUpdate.h"

#include <QRegularExpression>

namespace dorplet {

namespace {

constexpr QRgb THUMB_GROUND = 0xFFFFE035;
/// Milliseconds between two thumbnails, which leave the app's thread to the screens.
constexpr double THUMB_PAUSE = 250;

QString idOf(qint64 index) {
    return NumUtil::getString(index, 5);
}

File fileOf(const File& folder, const QString& id) {
    return folder.resolvePath(id + ".jpg");
}

/// The indexes of the photos in the folder, in rising order.
std::vector<qint64> indexesIn(const File& folder) {
    std::vector<qint64> indexes;
    for (const File& entry : folder.getDirectoryListing()) {
        const int index = entry.name().section('.', 0, 0).toInt();
        // A name that does not start with a number reads as 0 and is dropped. Comparing with the
        // rebuilt path drops the rest: "12.png" reads as 12, but the photo of that number ends in
        // ".jpg".
        if (index > 0 && entry == fileOf(folder, idOf(index)) && !entry.isDirectory())
            indexes.push_back(index);
    }
    std::ranges::sort(indexes);
    return indexes;
}

QByteArray compress(const QImage& picture) {
    return encodeJpeg(picture, picture.rect(), 100);
}

} // namespace

PhotoService::PhotoService(PhotoServiceOnUpdate& onUpdate, PhotoServiceOnPhotoDelete& onPhotoDeleted)
    : onUpdate(onUpdate), onPhotoDeleted(onPhotoDeleted) {}

PhotoService::~PhotoService() = default;

void PhotoService::init(const File& baseDir, QSize defaultSize, double scaleFactor, QSizeF defaultThumbSize,
                        std::shared_ptr<TimelineClip> thumbBorder, std::shared_ptr<TimelineClip> thumbMask) {
    const QSizeF thumbSize = defaultThumbSize * scaleFactor;
    _defaultSize = defaultSize;
    // Whole pixels for the bitmaps, cut off rather than rounded: 101 by 75 at a scale of 0.5 gives
    // 50 by 37, while the border keeps 50.5 by 37.5.
    _defaultThumbSize = QSize(static_cast<int>(thumbSize.width()), static_cast<int>(thumbSize.height()));

    _thumbBorder = std::move(thumbBorder);
    _thumbBorder->stop();
    _thumbBorder->setSize(thumbSize);
    stopTrimAt(1);
    _thumbMask = std::move(thumbMask);
    // The mask takes over the scale that setSize has just given the border, so the border must be
    // sized first. It is then centred on whole pixels: a border 200 wide and a mask 181 wide give
    // an offset of 9.
    _thumbMask->setScaleX(_thumbBorder->scaleX());
    _thumbMask->setScaleY(_thumbBorder->scaleY());
    _thumbMask->setPosition(std::trunc((_thumbBorder->width() - _thumbMask->width()) / 2),
                            std::trunc((_thumbBorder->height() - _thumbMask->height()) / 2));
    _thumbContainer = std::make_shared<ClassicSprite>();
    _thumbContainer->addChild(_thumbMask);
    _thumbContainer->addChild(_thumbBorder);

    _photoDir = baseDir.resolvePath("activity-photos");
    _thumbDir = baseDir.resolvePath("activity-thumbs");
    try {
        _photoDir.createDirectory();
        _thumbDir.createDirectory();
    } catch (const IoError& error) {
        log.critical(error.message());
    }
    refreshFromDisk();
}

void PhotoService::save(const QImage& data) {
    // Whatever has come to bear the next name since the last refresh is not overwritten.
    qint64 index = _highestIndex + 1;
    while (fileOf(_photoDir, idOf(index)).exists())
        ++index;

    const File file = fileOf(_photoDir, idOf(index));
    try {
        FileUtil::write(file, compress(resampleBitmap(data, _defaultSize)));
    } catch (const Error& error) {
        log.critical("Could not save the photo: " + error.message());
        return;
    }
    // The lists and the number change only after the file has been written, so a failed save
    // leaves them as they were. The thumbnail follows with the next refreshFromDisk, which finds
    // it missing.
    _highestIndex = index;
    _ids.append(idOf(index));
    _photos.push_back(file);
    onUpdate.dispatch(_ids);
}

// The frame is set on the shared border clip, so it affects thumbnails baked later; the photo
// itself is saved without a border.
void PhotoService::updateFrameAndsave(const QImage& data, double frame) {
    stopTrimAt(static_cast<int>(frame));
    save(data);
}

void PhotoService::remove(const QString& idOrPath) {
    const QString id = getId(idOrPath);
    if (const File photo = fileOf(_photoDir, id); photo.exists()) {
        // First, so that a failure leaves no thumbnail for a later photo of this id to inherit.
        fileOf(_thumbDir, id).deleteFile();
        photo.deleteFile();
    }
    // Removing the newest photo lowers the highest number, so its id is given out again: after 1,
    // 2 and 3, removing 3 makes the next photo 3. The refresh and the signal follow even if no
    // such photo existed.
    if (_ids.removeOne(id))
        validateHighestIndex();
    refreshFromDisk();
    onPhotoDeleted.dispatch();
}

void PhotoService::refreshFromDisk() {
    _ids.clear();
    _photos.clear();
    _thumbs.clear();
    _photosWithoutThumb.clear();
    for (const qint64 index : indexesIn(_photoDir)) {
        _ids.append(idOf(index));
        _photos.push_back(fileOf(_photoDir, _ids.last()));
        _thumbs.push_back(fileOf(_thumbDir, _ids.last()));
        if (!_thumbs.back().exists())
            _photosWithoutThumb.push_back(_photos.back());
    }
    // An empty folder leaves the number alone; remove has already set it to 0 if it took the last
    // id.
    if (!_ids.isEmpty())
        validateHighestIndex();
    // Gives up a thumbnail still being made by resetting its loader; its photo is queued again
    // above as long as the thumbnail file does not exist.
    createNextThumb();
}

void PhotoService::saveUrlToCameraRoll(const QString& url) {
    // Only the id is taken from the url; the picture is loaded from the photo folder. The handlers
    // keep the iterator, so the container must be one whose iterators survive other insertions and
    // removals, as those of std::list do.
    const auto loader = _rollLoaders.emplace(_rollLoaders.end(), fileOf(_photoDir, getIdFromPath(url)).url());
    loader->onComplete.add(this, [this, loader] {
        addToCameraRoll(loader->image());
        _rollLoaders.erase(loader);
    });
    loader->onError.add(this, [this, loader, url] {
        log.critical("Could not load: (" + url + ") to save to cameraRoll.");
        _rollLoaders.erase(loader);
    });
    loader->start();
}

void PhotoService::resampleCompressSaveToCameraRoll(const QImage& bitmap, QSize size, bool bakeBorder) {
    const QImage resampled = resampleBitmap(bitmap, size);
    addToCameraRoll(bakeBorder ? maskAndBakeBorder(resampled) : resampled);
}

// A known id is returned first, because a bare id has no file extension and getIdFromPath would
// throw on it.
QString PhotoService::getId(const QString& idOrPath) const {
    return _ids.contains(idOrPath) ? idOrPath : getIdFromPath(idOrPath);
}

QString PhotoService::getIdFromPath(const QString& path) {
    // Takes the last path component without its extension of one to four characters:
    // "photos/00012.jpg" gives "00012". Text after the extension, such as a query, prevents a
    // match.
    static const QRegularExpression fileName(R"(([^/\\]+)\.\w{1,4}$)");
    const QRegularExpressionMatch match = fileName.match(QUrl::fromPercentEncoding(path.toUtf8()));
    if (!match.hasMatch())
        throw ArgumentError("Could not determine id for '" + path + "'");
    return match.captured(1);
}

// Cropping to the target's shape first lets the scaling ignore the aspect ratio without stretching
// the picture. It also runs in the background, so it must not touch the service's state or display
// objects.
QImage PhotoService::resampleBitmap(const QImage& bitmap, QSize toSize) {
    return croppedToShape(bitmap, toSize)
        .scaled(toSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

void PhotoService::validateHighestIndex() {
    // The last id is the highest, since refreshFromDisk lists them in rising order and save
    // appends only higher numbers.
    _highestIndex = _ids.isEmpty() ? 0 : _ids.last().toLongLong();
}

void PhotoService::stopTrimAt(int frame) {
    _thumbBorder->nestedClip("mc").gotoAndStop(frame);
}

QImage PhotoService::maskAndBakeBorder(const QImage& data) {
    _thumbBorder->gotoAndStop(static_cast<int>(_border_frame_number));
    // Index 0 puts the picture beneath the mask and the border. It is removed again after drawing,
    // so that the next picture starts with just those two in the container.
    DisplayObject& picture = _thumbContainer->addChildAt(std::make_shared<Bitmap>(data), 0);
    picture.setMask(_thumbMask);

    // At least as large as the picture on both sides: a thumbnail size of 100 by 75 and a picture
    // of 640 by 480 give 640 by 480.
    QImage baked(_defaultThumbSize.expandedTo(data.size()), QImage::Format_RGB32);
    baked.fill(THUMB_GROUND);
    drawIntoBitmap(baked, *_thumbContainer);
    picture.removeFromParent();
    return baked;
}

void PhotoService::addToCameraRoll(const QImage& picture) {
    try {
        if (CameraRoll::supportsAddBitmapData())
            _roll.addBitmapData(picture);
    } catch (const IoError& error) {
        log.critical(error.message());
    }
}

void PhotoService::createNextThumb() {
    // refreshFromDisk can arrive during the pause; without the stop, the pending call would start
    // a second chain beside this one.
    _thumbPause.stop();
    _thumbLoader.reset();
    if (_photosWithoutThumb.empty())
        return;
    createThumbFromPhoto(_photosWithoutThumb.front());
    // The call above gets a reference to this entry, so it is popped only afterwards; the handlers
    // hold copies.
    _photosWithoutThumb.pop_front();
}

void PhotoService::createThumbFromPhoto(const File& photo) {
    _thumbLoader = std::make_unique<ImageQueueLoader>(photo.url());
    _thumbLoader->onComplete.add(this, [this, photo] {
        // Only the resampling, which works on copies, is done in the background. The border is
        // baked in the follow-up, because that changes the shared display objects.
        runInBackground(
            _thumbLoader.get(),
            [picture = _thumbLoader->image(), size = _defaultThumbSize] { return resampleBitmap(picture, size); },
            [this, photo](const QImage& resampled) { saveThumb(photo, maskAndBakeBorder(resampled)); });
    });
    _thumbLoader->onError.add(this, [this, photo] {
        log.critical("Could not load: (" + photo.nativePath() + ") to create thumb.");
        finishThumb();
    });
    _thumbLoader->start();
}

void PhotoService::saveThumb(const File& photo, const QImage& picture) {
    // Runs in the background, so it captures copies and not the service, and hands an error back
    // as text for the follow-up to log. An empty result means success.
    const auto write = [photo, picture, thumb = _thumbDir.resolvePath(photo.name())]() -> std::optional<QString> {
        try {
            FileUtil::write(thumb, compress(picture));
            // The photo may have been removed meanwhile.
            if (!photo.exists())
                thumb.deleteFile();
            return {};
        } catch (const Error& error) {
            return error.message();
        }
    };
    runInBackground(_thumbLoader.get(), write, [this](const std::optional<QString>& failure) {
        if (failure)
            log.critical("Could not save the thumb: " + *failure);
        finishThumb();
    });
}

// Success and failure both end here, so a photo that cannot be loaded or written does not stop the
// chain; it is tried again only after the next refreshFromDisk.
void PhotoService::finishThumb() {
    _thumbLoader.reset();
    _thumbPause.once(THUMB_PAUSE, [this] { createNextThumb(); });
}

} // namespace dorplet
