#pragma once

#include "platform/download/QueueLoaderBase.h"

#include <QImage>

namespace dorplet {

/// Loads a picture from a "file:" address, and decodes it off the app's thread.
class ImageQueueLoader final : public QueueLoaderBase {
public:
    explicit ImageQueueLoader(const QUrl& url, QString id = {});

    /// Null until the loader has completed.
    const QImage& image() const { return _image; }
    void destroy() override;

private:
    void beginAttempt() override;
    void decoded(const QImage& image);

    QImage _image;
};

} // namespace dorplet
