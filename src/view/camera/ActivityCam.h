#pragma once

#include "framework/view/NativeSprite.h"

#include <QImage>

namespace dorplet {

class Bitmap;
class GpuDisplay;
class NativeCamera;
class SaveConfirmation;
class TextAssets;
class TimelineClip;

/// The camera screen: the live picture in a frame. A photo freezes it until the child has chosen Save or Cancel.
class ActivityCam final : public NativeSprite {
public:
    ActivityCam(TextAssets& txt, GpuDisplay& gpu);

    void init();
    /// Fades in on a random background, and takes the camera.
    void intro();
    /// Fades out, deaf to taps, and releases the camera. A new `intro` calls it off.
    void outro(Callback onComplete);

    /// Goes back to the live picture.
    void discardPhoto(const Callback& complete = {});
    void showSaveSucess();

    double border_frame_number() const { return _border_frame_number; }

    /// The child wants to keep this photo, taken on this background.
    TypedSignal<QImage, double> signal_photo;
    TypedSignal<> signal_close;

private:
    std::shared_ptr<TimelineClip> addClip(const QString& name);
    void addControls();
    void labelTakePhotoButton();
    void reposition();

    void takePhoto();
    void decide(bool saves);
    void close();
    void updateTakePhotoButton();

    TextAssets& _txt;
    QSizeF _stage_size;
    QSizeF _camera_room;
    double _border_frame_number = 1;
    bool _isOpen = false;

    NativeCamera* _native_camera = nullptr;
    Bitmap* _photo = nullptr;
    SaveConfirmation* _save_confirmation = nullptr;
    std::shared_ptr<TimelineClip> _bg;
    std::shared_ptr<TimelineClip> _mask_cam;
    std::shared_ptr<TimelineClip> _mask_photo;
    std::shared_ptr<TimelineClip> _border;
    std::shared_ptr<TimelineClip> _btn_close;
    std::shared_ptr<TimelineClip> _btn_take_photo;
    std::shared_ptr<TimelineClip> _logo;
    std::shared_ptr<TimelineClip> _flash;
};

} // namespace dorplet
