#pragma once

#include "platform/core/TypedSignal.h"

#include <QImage>

namespace dorplet {

class CameraFeed;

/// A camera of the device, or the picture or video that the launch options put in its place.
///
/// It is held from `start` until it is destroyed, but for the time that the app is not active. Nothing here waits for
/// the hardware, so a camera that turns out to be missing, busy or forbidden is reported afterwards, as lost.
class Camera : public Trackable {
public:
    /// What a camera reports until it is given a mode.
    static constexpr QSize DEFAULT_SIZE{160, 120};

    /// The name is the camera's index, as text. Null when there is plainly no such camera.
    static std::unique_ptr<Camera> getCamera(const QString& name);

    explicit Camera(int index);
    ~Camera();

    QSize size() const { return _size; }
    /// Takes effect at `start`. The frames get the shape of `size`, which is a lower bound for the capture's own.
    void setMode(QSize size, double fps);

    void start();

    TypedSignal<QImage> onFrame;
    /// No more frames will come, for this reason.
    TypedSignal<QString> onLost;

private:
    void open();
    void release();

    int _index;
    QSize _size = DEFAULT_SIZE;
    double _fps = 15;
    std::unique_ptr<CameraFeed> _feed;
};

} // namespace dorplet
