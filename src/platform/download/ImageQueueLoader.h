#pragma once

#include "platform/download/QueueLoaderBase.h"

#include <QImage>

namespace dorplet {

/// Loads a picture from the web or from a local file, and decodes it off the app's thread.
class ImageQueueLoader final : public QueueLoaderBase {
public:
    explicit ImageQueueLoader(const QUrl& url, QString id = {});

    /// Null until the loader has completed.
    const QImage& image() const { return _image; }
    void destroy() override;

private:
    void beginAttempt() override;
    void receive(const QByteArray& chunk) override { _bytes += chunk; }
    bool finishAttempt() override;
    void decoded(const QImage& image);

    QByteArray _bytes;
    QImage _image;
};

} // namespace dorplet
