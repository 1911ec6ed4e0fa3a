/*
 * Turns what the child does on the camera screen into app actions: a kept photo goes out on the
 * save signal, and a close request takes the overlay off the navigator. A successful save calls
 * back into showSaved while the dispatch is still running, and that starts a delayed close.
 * Leaving the state stops that timer first and only then fades the view.
 */
#include "view/camera/ActivityCamMediator.h"

#include "app/Settings.h"
#include "framework/navigation/StateNavigator.h"
#include "signals/SignalSaveActivityPhotoSignal.h"
#include "signals/service/PhotoServiceOnUpdate.h"

namespace dorplet {

ActivityCamMediator::ActivityCamMediator(ActivityCam& view,
                                         SignalSaveActivityPhotoSignal& signalSaveActivityPhotoSignal,
                                         StateNavigator& navigator, PhotoServiceOnUpdate& save_complete)
    : _view(view), _signalSaveActivityPhotoSignal(signalSaveActivityPhotoSignal), _navigator(navigator),
      _save_complete(save_complete) {}

void ActivityCamMediator::initialize() {
    StateMediator::initialize();
    _view.init();
    _view.signal_photo.add(this, &ActivityCamMediator::save);
    _view.signal_close.add(this, &ActivityCamMediator::close);
}

void ActivityCamMediator::intro() {
    StateMediator::intro();
    _view.intro();
}

void ActivityCamMediator::outro() {
    // By the time it came, it could close another overlay.
    _delayedClose.kill();
    // This is sent before the fade has begun, while outroComplete waits until the view has
    // finished fading.
    notifyOutroComplete();
    _view.outro(guarded(this, &ActivityCamMediator::outroComplete));
}

void ActivityCamMediator::save(const QImage& photo, double frame) {
    // The service announces a saved photo before the dispatch returns, and a failed one not at all.
    _save_complete.add(this, &ActivityCamMediator::showSaved);
    _signalSaveActivityPhotoSignal.dispatch(photo, frame);
    // An active timer means that showSaved ran during the dispatch. Without one the save failed,
    // and the child goes back to the live picture.
    if (!_delayedClose.isActive())
        _view.discardPhoto();
}

void ActivityCamMediator::showSaved() {
    _view.showSaveSucess();
    _delayedClose = TweenEngine::delayedCall(Settings::DURATION_PHOTO_SAVED_CONFIRM, this, &ActivityCamMediator::close);
}

void ActivityCamMediator::close() {
    _navigator.removeDynamic();
}

} // namespace dorplet
