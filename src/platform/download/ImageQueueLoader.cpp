/*
 * Decodes a local picture in the background and ends the attempt by hand, since no stream is
 * opened to do it.
 */
#include "platform/download/ImageQueueLoader.h"

#include "platform/download/QueueUrlParser.h"

namespace dorplet {

ImageQueueLoader::ImageQueueLoader(const QUrl& url, QString id)
    : QueueLoaderBase({url.toString(QUrl::FullyEncoded)}, "IMAGE", std::move(id)) {}

void ImageQueueLoader::destroy() {
    QueueLoaderBase::destroy();
    _image = {};
}

void ImageQueueLoader::beginAttempt() {
    const File file = QueueUrlParser(request().url).localFile();
    // The work belongs to this attempt, and captures the file by value so that it reads nothing of
    // the loader from another thread.
    runInBackground(
        attempt(), [file] { return QImage(file.nativePath()); }, [this](const QImage& image) { decoded(image); });
}

void ImageQueueLoader::decoded(const QImage& image) {
    if (image.isNull())
        return failAttempt("Not a readable picture: " + request().url);
    _image = image;
    complete();
}

} // namespace dorplet
