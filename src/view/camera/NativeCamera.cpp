/*
 * Shows a camera's frames in a view port whose size is fixed once, at the first selection, and
 * falls back to a no-camera sign. init has to give the room before selectCamera, which fits the
 * view port, starts the device and hooks up its frames. The first frame and the loss of the camera
 * raise the same signal, so a listener asks hasPicture which of the two it was.
 */
#include "view/camera/NativeCamera.h"

#include "framework/logging/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapDrawing.h"
#include "platform/display/ClassicRectangle.h"
#include "platform/display/TimelineClip.h"
#include "platform/media/Camera.h"

namespace dorplet {

namespace {

constexpr double FPS = 30;
/// Captured pixels for each stage unit, at the least.
constexpr double CAPTURE_SCALE = 0.3;
/// What the frame holds while the camera wakes up.
constexpr QRgb DARK_GLASS = 0x3B2354;

/// The largest whole number, or one over a whole number, by which the size fits the room.
double pixelPerfectScale(QSizeF size, QSizeF room) {
    // A 640 by 480 picture in a room of 1000 by 800 fits 1.56 times and gets scale 1. In a room of
    // 300 by 200 it fits 0.417 times; 1 / 0.417 is 2.4, rounded up to 3, so the scale is 1/3.
    // Neither side of the size may be zero.
    const double fit = std::min(room.width() / size.width(), room.height() / size.height());
    return fit >= 1 ? std::floor(fit) : 1 / std::ceil(1 / fit);
}

} // namespace

NativeCamera::NativeCamera() = default;

// Defined here because the header only forward-declares Camera, and the unique_ptr needs the
// complete type to delete it.
NativeCamera::~NativeCamera() = default;

void NativeCamera::init(double w, double h) {
    _room = QSize(static_cast<int>(w), static_cast<int>(h));
}

void NativeCamera::selectCamera(unsigned cameraId) {
    close();
    _camera_native = Camera::getCamera(QString::number(cameraId));
    // Needed even without a camera, since this also creates the sign that showNoCamera makes
    // visible.
    if (_view_port.isEmpty())
        fitViewPort(_camera_native ? _camera_native->size() : Camera::DEFAULT_SIZE);
    if (!_camera_native)
        return showNoCamera();

    // A view port of 640 by 480 asks the camera for 192 by 144.
    const QSizeF capture = _view_port * CAPTURE_SCALE;
    _camera_native->setMode({static_cast<int>(capture.width()), static_cast<int>(capture.height())}, FPS);
    _no_camera->setVisible(false);
    _video_native = &emplace<Bitmap>(_view_port);
    _camera_native->onFrame.add(this, &NativeCamera::showFrame);
    _camera_native->onLost.add(this, [this](const QString& reason) {
        log.warn(reason);
        // Cleared before the signal goes out, so that hasPicture already answers false to its
        // listeners.
        _video_native->setImage({});
        showNoCamera();
    });
    _camera_native->start();
}

QImage NativeCamera::takePhoto() const {
    QImage photo(_view_port.toSize(), QImage::Format_RGB32);
    photo.fill(DARK_GLASS);
    if (_video_native)
        drawIntoBitmap(photo, *_video_native);
    return photo;
}

void NativeCamera::close() {
    // The camera goes first, because its callbacks write to the bitmap that is taken away next.
    _camera_native.reset();
    if (_video_native)
        std::exchange(_video_native, nullptr)->removeFromParent();
}

bool NativeCamera::hasPicture() const {
    return _video_native && !_video_native->image().isNull();
}

void NativeCamera::fitViewPort(QSize captureSize) {
    _view_port = QSizeF(captureSize) * pixelPerfectScale(captureSize, _room);
    emplace<ClassicRectangle>(QRectF(QPointF(), _view_port), DARK_GLASS);
    _no_camera = &emplace<TimelineClip>("SPR_no_camera");
    _no_camera->setSize(_view_port);
}

void NativeCamera::showFrame(const QImage& frame) {
    // Has to be read before setImage, after which hasPicture is true. A frame that follows a loss
    // counts as a first one again.
    const bool isFirst = !hasPicture();
    _video_native->setImage(frame);
    if (isFirst) {
        _no_camera->setVisible(false);
        signal_picture_changed.dispatch();
    }
}

void NativeCamera::showNoCamera() {
    log.critical("Device doesn't have a camera.");
    _no_camera->setVisible(true);
    signal_picture_changed.dispatch();
}

} // namespace dorplet
