/*
 * Opens a feed for a camera, or for the file put in its place, and passes its frames on. After
 * start, the feed is dropped when the app is deactivated and opened anew when it is activated.
 */
#include "platform/media/Camera.h"

#include "platform/media/CameraFeed.h"
#include "platform/runtime/Runtime.h"

namespace dorplet {

std::unique_ptr<Camera> Camera::getCamera(const QString& name) {
    const QString& standIn = Runtime::current().options().camera;
    bool isIndex = false;
    const int index = name.toUShort(&isIndex);
    // A file takes the place of camera 0 only; "none" leaves no camera at all.
    if (!isIndex || standIn == "none" || (!standIn.isEmpty() && index > 0))
        return nullptr;
    return std::make_unique<Camera>(index);
}

Camera::Camera(int index) : _index(index) {}

Camera::~Camera() = default;

void Camera::setMode(QSize size, double fps) {
    _size = size.expandedTo({1, 1});
    _fps = fps;
}

void Camera::start() {
    Runtime::current().deactivate.add(this, &Camera::release);
    Runtime::current().activate.add(this, &Camera::open);
    open();
}

void Camera::open() {
    // The old feed goes first; assigning alone would build the new one while the old one still
    // exists.
    release();
    _feed = std::make_unique<CameraFeed>(CameraFeed::Request{Runtime::current().options().camera, _index, _size, _fps});
    _feed->onFrame.add(this, [this](const QImage& frame) { onFrame.dispatch(frame); });
    _feed->onLost.add(this, [this](const QString& reason) { onLost.dispatch(reason); });
}

void Camera::release() {
    _feed.reset();
}

} // namespace dorplet
