#pragma once

#include "framework/view/NativeSprite.h"

#include <QImage>

namespace dorplet {

class Bitmap;
class Camera;

/// The live picture of a camera, or a crossed-out camera where there is none.
class NativeCamera final : public NativeSprite {
public:
    NativeCamera();
    ~NativeCamera() override;

    /// Gives the room, in stage units, that the picture has to fit.
    void init(double w, double h);
    /// Takes the camera, in place of any before it. The first selection fixes the size of the picture.
    void selectCamera(unsigned cameraId);
    /// What is on show, at its size in stage units.
    QImage takePhoto() const;
    /// Releases the camera.
    void close();

    double video_width() const { return _view_port.width(); }
    double video_height() const { return _view_port.height(); }
    /// Whether there is something to take a photo of.
    bool hasPicture() const;

    /// The first picture has come, or the camera is gone.
    TypedSignal<> signal_picture_changed;

private:
    void fitViewPort(QSize captureSize);
    void showFrame(const QImage& frame);
    void showNoCamera();

    QSize _room;
    QSizeF _view_port{0, 0};
    std::unique_ptr<Camera> _camera_native;
    Bitmap* _video_native = nullptr;
    DisplayObject* _no_camera = nullptr;
};

} // namespace dorplet
