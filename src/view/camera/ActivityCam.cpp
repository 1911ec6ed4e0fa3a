/*
 * Runs a photo screen: a live camera picture in a border, a button that takes a still, and a
 * choice to save or discard it. init() builds the parts and has to run before the other calls;
 * intro() then opens the screen and outro() closes it. takePhoto() puts the still in place of the
 * live picture, and decide() either sends it out through signal_photo or goes back to the live
 * picture. _isOpen keeps taps during the fade-out from taking effect.
 */
#include "view/camera/ActivityCam.h"

#include "app/Settings.h"
#include "framework/assets/TextAssets.h"
#include "framework/logging/Log.h"
#include "framework/utils/Rnd.h"
#include "framework/utils/TFUtil.h"
#include "model/ids/FntId.h"
#include "model/ids/LocId.h"
#include "platform/display/Bitmap.h"
#include "platform/display/GpuDisplay.h"
#include "platform/display/TimelineClip.h"
#include "platform/tween/TweenEngine.h"
#include "view/camera/NativeCamera.h"
#include "view/camera/SaveConfirmation.h"

#include <QRegularExpression>

namespace dorplet {

namespace {

constexpr double FADE = Settings::DURATION_FADE;
constexpr double CAMERA_MARGIN = 30;
/// Too faint to see, yet enough to keep taps from the screen beneath.
constexpr double BARELY_THERE = 0.001;

void cover(DisplayObject& object, const QRectF& rect) {
    object.setPosition(rect.topLeft());
    object.setSize(rect.size());
}

} // namespace

ActivityCam::ActivityCam(TextAssets& txt, GpuDisplay& gpu)
    : _txt(txt), _stage_size(gpu.stage().stageWidth(), gpu.stage().stageHeight()) {
    setAlpha(0);
    const double unitsPerPixel = _stage_size.width() / gpu.viewport().width();
    // The viewport's offset is in pixels and counts twice, for top and bottom. With a stage of
    // 1000 by 800, a viewport 500 wide and its y at -40, a pixel is 2 units, 40 * 2 * 2 = 160
    // units are hidden, and the camera gets 800 - 160 - 30 = 610 of the height.
    const double hiddenHeight = std::abs(gpu.viewport().y()) * unitsPerPixel * 2;
    _camera_room = _stage_size - QSizeF(0, hiddenHeight + CAMERA_MARGIN);
}

void ActivityCam::init() {
    // The view's origin sits at the stage's centre, so the stage reaches from minus half its size
    // to plus half.
    const QRectF stage(QPointF(-_stage_size.width() / 2, -_stage_size.height() / 2), _stage_size);
    _bg = addClip("SPR_cam_bg");
    _bg->setPosition(stage.topLeft());

    _native_camera = &emplace<NativeCamera>();
    _native_camera->init(_camera_room.width(), _camera_room.height());
    _native_camera->signal_picture_changed.add(this, &ActivityCam::updateTakePhotoButton);
    _mask_cam = addClip("SPR_camera_mask");
    _native_camera->setMask(_mask_cam);

    _photo = &emplace<Bitmap>();
    _photo->setVisible(false);
    _mask_photo = addClip("SPR_camera_mask");
    _photo->setMask(_mask_photo);

    _border = addClip("SPR_camera_border");
    _btn_close = addClip("SPR_btn_close");
    _btn_close->click.add(this, &ActivityCam::close);
    addControls();

    // The flash is the mask's shape spread over the stage, on top of the other parts, and must let
    // taps through to them.
    _flash = addClip("SPR_camera_mask");
    cover(*_flash, stage);
    _flash->setVisible(false);
    _flash->setTouchable(false);

    // Comes last because it resizes the border that addControls() measures, and moves the logo
    // made there.
    reposition();
}

void ActivityCam::intro() {
    _isOpen = true;
    // The frame picked here also goes out with the photo in decide().
    _border_frame_number = Rnd::integer(0, _bg->totalFrames());
    _bg->gotoAndStop(static_cast<int>(_border_frame_number));

    TweenEngine::killTweensOf(*this);
    TweenEngine::killTweensOf(*_btn_take_photo);
    _btn_take_photo->setAlpha(0);
    // Reopened during a fade-out, the screen goes on from the alpha it has instead of jumping
    // back.
    setAlpha(std::max(alpha(), BARELY_THERE));
    const auto offerPhoto = [this] { TweenEngine::to(*_btn_take_photo, FADE, {.alpha = 1, .delay = 1}); };
    TweenEngine::to(*this, FADE, {.autoAlpha = 1, .onComplete = offerPhoto});

    _native_camera->selectCamera(0);
    discardPhoto();
    // The layout follows the video's size, so it is done again after the camera is selected.
    reposition();
}

void ActivityCam::outro(Callback onComplete) {
    _isOpen = false;
    // Runs after the fade, so the camera stays open while the screen can still be seen; onComplete
    // goes last, through discardPhoto().
    const auto finish = [this, onComplete = std::move(onComplete)] {
        _native_camera->close();
        discardPhoto(onComplete);
    };
    TweenEngine::killTweensOf(*this);
    TweenEngine::to(*this, FADE, {.autoAlpha = 0, .delay = 0.1, .onComplete = finish});
}

void ActivityCam::discardPhoto(const Callback& complete) {
    _photo->setVisible(false);
    _native_camera->setVisible(true);
    _save_confirmation->hide();
    // Has to follow the hiding of the photo, on which the button's visibility depends.
    updateTakePhotoButton();
    if (complete)
        complete();
}

void ActivityCam::showSaveSucess() {
    _save_confirmation->showSucess();
}

std::shared_ptr<TimelineClip> ActivityCam::addClip(const QString& name) {
    const auto clip = std::make_shared<TimelineClip>(name);
    clip->setName(name);
    clip->stop();
    addChild(clip);
    return clip;
}

void ActivityCam::addControls() {
    // The border still has its size as drawn, so the controls stand at the same height on every screen.
    const auto place = [this](DisplayObject& control) {
        // With the border at 0 and 300 high, a control 100 high goes to 600 - 150 = 450.
        control.setY(_border->y() + 2 * _border->height() - 1.5 * control.height());
    };

    _save_confirmation = &emplace<SaveConfirmation>(_txt);
    _save_confirmation->init();
    _save_confirmation->signal_save.add(this, &ActivityCam::decide);
    place(*_save_confirmation);

    _btn_take_photo = addClip("SPR_btn_green_big");
    labelTakePhotoButton();
    _btn_take_photo->click.add(this, &ActivityCam::takePhoto);
    _btn_take_photo->setAlpha(0);
    place(*_btn_take_photo);

    _logo = addClip("SPR_dorplet_logo");
}

void ActivityCam::labelTakePhotoButton() {
    ClassicTextField& field = _btn_take_photo->textField();
    TFUtil::embedFont(field, FntId::SASSOON_SANS_STD);
    TextFormat format = field.defaultTextFormat();
    QString label = _txt.easyHtml(LocId::BTN_TAKE_PHOTO);

    // Any sign but a plus takes the number off the size.
    static const QRegularExpression sized(R"re(size="(.)([^"]*)"[^>]*>(.*?)</)re");
    // With size="+6" around the word Snap the captures are +, 6 and Snap, so a default size of 40
    // becomes 46; with -6 it becomes 34. A text without such a size is used whole, in the field's
    // own format.
    if (const QRegularExpressionMatch match = sized.match(label); match.hasMatch()) {
        const double change = match.captured(2).toDouble();
        format.size += match.captured(1) == "+" ? change : -change;
        format.color = 0xFFFFFF;
        format.align = HAlign::Center;
        label = match.captured(3);
    }
    log.info(QString("Take-photo label \"%1\" at size %2").arg(label).arg(format.size));
    field.setDefaultTextFormat(format);
    field.setHtmlText(label);
}

void ActivityCam::reposition() {
    setPosition(_stage_size.width() / 2, _stage_size.height() / 2);

    const QSizeF size(_native_camera->video_width(), _native_camera->video_height());
    // A video of 640 by 480 gives a rectangle from -320, -240 to 320, 240; the camera, photo,
    // masks and border all take their place from it.
    const QRectF picture(QPointF(-size.width() / 2, -size.height() / 2), size);
    _native_camera->setPosition(picture.topLeft());
    _photo->setPosition(picture.topLeft());
    cover(*_mask_cam, picture);
    cover(*_mask_photo, picture);
    cover(*_border, picture);
    _btn_close->setPosition(picture.right() - _btn_close->width() / 3, picture.top() + _btn_close->height() / 3);
    _logo->setY(picture.top());
}

void ActivityCam::takePhoto() {
    if (!_isOpen)
        return;
    _photo->setImage(_native_camera->takePhoto());
    _photo->setVisible(true);
    // Spares the drawing of frames that the photo covers.
    _native_camera->setVisible(false);
    updateTakePhotoButton();
    _save_confirmation->show();

    // The tween of no length brings the flash to full strength; autoAlpha also switches
    // visibility, so the flash is hidden again once it has faded.
    TweenEngine::to(*_flash, 0, {.autoAlpha = 1});
    TweenEngine::to(*_flash, FADE, {.autoAlpha = 0});
}

void ActivityCam::decide(bool saves) {
    if (!_isOpen)
        return;
    // Saving leaves the still on screen; only discarding returns to the live picture.
    if (saves)
        signal_photo.dispatch(_photo->image(), _border_frame_number);
    else
        discardPhoto();
}

void ActivityCam::close() {
    if (!_isOpen)
        return;
    // This only asks for the screen to be closed; the fade and _isOpen are left to outro().
    signal_close.dispatch();
    // Drops a fade-in that is waiting or running, which would bring the button back.
    TweenEngine::killTweensOf(*_btn_take_photo);
    TweenEngine::to(*_btn_take_photo, FADE, {.alpha = 0});
}

// The button needs a camera picture and no still on show, so this runs when the picture changes
// and when a photo is taken or discarded.
void ActivityCam::updateTakePhotoButton() {
    _btn_take_photo->setVisible(_native_camera->hasPicture() && !_photo->visible());
}

} // namespace dorplet
