/*
 * Declares the link between the camera view and the app's save signal, save service and navigator,
 * all held by reference, so they must outlive it.
 */
#pragma once

#include "framework/view/StateMediator.h"
#include "platform/tween/TweenEngine.h"
#include "view/camera/ActivityCam.h"

namespace dorplet {

class PhotoServiceOnUpdate;
class SignalSaveActivityPhotoSignal;
class StateNavigator;

/// Has the child's photo saved, and closes the camera overlay soon after.
class ActivityCamMediator final : public StateMediator {
public:
    ActivityCamMediator(ActivityCam& view, SignalSaveActivityPhotoSignal& signalSaveActivityPhotoSignal,
                        StateNavigator& navigator, PhotoServiceOnUpdate& save_complete);

    void initialize() override;
    void intro() override;
    void outro() override;

private:
    void save(const QImage& photo, double frame);
    void showSaved();
    void close();

    ActivityCam& _view;
    SignalSaveActivityPhotoSignal& _signalSaveActivityPhotoSignal;
    StateNavigator& _navigator;
    PhotoServiceOnUpdate& _save_complete;
    // Active from a successful save until the delay runs out or outro kills it. save also reads it
    // as the sign that the photo was kept.
    TweenHandle _delayedClose;
};

} // namespace dorplet
