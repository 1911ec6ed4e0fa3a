#include "platform/download/ImageQueueLoader.h"

#include "platform/download/QueueUrlParser.h"

namespace dorplet {

ImageQueueLoader::ImageQueueLoader(const QUrl& url, QString id)
    : QueueLoaderBase({url.toString(QUrl::FullyEncoded)}, "IMAGE", std::move(id)) {}

void ImageQueueLoader::destroy() {
    QueueLoaderBase::destroy();
    _bytes.clear();
    _image = {};
}

void ImageQueueLoader::beginAttempt() {
    _bytes.clear();
    const File file = QueueUrlParser(request().url).localFile();
    if (file.isNull())
        return openStream();
    runInBackground(
        attempt(), [file] { return QImage(file.nativePath()); }, [this](const QImage& image) { decoded(image); });
}

bool ImageQueueLoader::finishAttempt() {
    runInBackground(
        attempt(), [bytes = std::exchange(_bytes, {})] { return QImage::fromData(bytes); },
        [this](const QImage& image) { decoded(image); });
    return false;
}

void ImageQueueLoader::decoded(const QImage& image) {
    if (image.isNull())
        return failAttempt("Not a readable picture: " + request().url);
    _image = image;
    complete();
}

} // namespace dorplet
