/*
 * Builds two tappable pictures on a backdrop and turns taps on them into signals, stopping or
 * playing a voice on the way.
 */
#include "view/maker/activity/MakerActivityLastStep.h"

#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextureAssets.h"
#include "framework/audio/AudioGroup.h"
#include "model/ids/GfxId.h"
#include "model/ids/SndId.h"
#include "platform/display/GpuImage.h"

namespace dorplet {

namespace {

constexpr double PICTURE_Y = 410;
constexpr double PICTURE_SCALE = 0.9;

} // namespace

void MakerActivityLastStep::init(TextureAssets& gfx, SoundAssets& snd) {
    // The pager keeps one instance of this page for all activities and its mediator calls init
    // each time, so a second call must not add the pictures and taps again.
    if (numChildren() > 0)
        return;

    GpuImage& backdrop = add(gfx.image(GfxId::LAST_BG));
    backdrop.setPosition(-15, 25);

    GpuImage& photo = add(gfx.image(GfxId::LAST_PHOTO));
    // Uses the photo's unscaled width, as the scale is set afterwards. A backdrop of 1000 and a
    // photo of 400 give x = 125.
    photo.setPosition(25 + backdrop.width() / 2 - photo.width(), PICTURE_Y);
    photo.setScale(PICTURE_SCALE);

    GpuImage& find = add(gfx.image(GfxId::LAST_FIND));
    find.setPosition(40 + backdrop.width() / 2, PICTURE_Y);
    find.setScale(PICTURE_SCALE);

    AudioGroup& voice = snd.getGroup(SndId::VOICE);
    _photoTap.emplace(photo).gestureRecognized.add(this, [this, &voice] {
        voice.stop(SndId::ACTIVITY_COMPLETE);
        signal_photo.dispatch();
    });
    _findTap.emplace(find).gestureRecognized.add(this, [this, &voice] {
        signal_all_activities.dispatch();
        voice.play(SndId::BTN_SEE_ALL);
    });
}

} // namespace dorplet
