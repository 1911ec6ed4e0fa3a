/*
 * Drives the activity screen: it sets up the page pool and the view once, then fills the view on
 * each entry and turns its signals into navigation requests. On entry the order is fill, animate,
 * mediate the last page, then hide the busy screen a second later. The selected activity is kept
 * from fill so that the video and picture handlers can look things up in it.
 */
#include "view/maker/activity/MakerActivityMediator.h"

#include "model/ids/SecId.h"
#include "platform/tween/TweenEngine.h"
#include "view/maker/activity/MakerActivityContent.h"
#include "view/maker/activity/MakerActivityLastStep.h"
#include "view/maker/activity/MakerActivityWhy.h"
#include "view/maker/activity/PoolActivitySteps.h"

namespace dorplet {

MakerActivityMediator::MakerActivityMediator(MakerActivity& view, ResolutionModel& resolution,
                                             ActivityModel& activities, StateNavigator& navigator,
                                             MediatorRegistry& mediators, SignalBusyHide& busyHide,
                                             SignalBusyShow& busyShow, SignalModal& modal, TextureAssets& gfx)
    : _view(view), _resolution(resolution), _activities(activities), _navigator(navigator), _mediators(mediators),
      _busyHide(busyHide), _busyShow(busyShow), _modal(modal), _gfx(gfx) {}

void MakerActivityMediator::initialize() {
    // One page more than the highest step count, for the intro. The pool has to be ready before
    // the first fill, and it is given the view's own signal for full-screen taps.
    PoolActivitySteps::initialize(_activities.highestStepCount() + 1, _gfx, _view.signal_step_image_fullscreen);

    const QRectF area = _resolution.getAdjustedActualArea();
    _view.init(area);
    // Takes the smaller ratio so that the whole stage fits without distortion: an area of 1200 by
    // 900 for a stage of 1000 by 600 gives min(1.2, 1.5) = 1.2.
    _view.innerArea().setScale(std::min(area.width() / _view.stageWidth(), area.height() / _view.stageHeight()));
    _mediators.mediate(_view.makerActivityContent().maker_why());

    _view.signal_back.add(this, [this] { _navigator.request(SecId::MAKER_LOCATION); });
    _view.signal_all_activities.add(this, [this] { _navigator.request(SecId::ALL_ACTIVITIES); });
    _view.signal_video.add(this, &MakerActivityMediator::openVideo);
    _view.signal_step_image_fullscreen.add(this, &MakerActivityMediator::openStepImage);
    _busyShow.add(this, [this] { _view.clear(); });
    _modal.add(this, [this] { _view.makerActivityContent().stopAudio(); });
}

void MakerActivityMediator::intro() {
    StateMediator::intro();
    if (!_navigator.currentState().contains(SecId::MAKER_ACTIVITY("*")))
        return;

    fill();
    _view.intro();
    // Has to follow fill, which sets this pointer; it is null before the first one.
    _mediators.mediate(*_view.makerActivityContent().makerActivityLastStep);
    TweenEngine::delayedCall(1, this, [this] { _busyHide.dispatch(); });
}

void MakerActivityMediator::outro() {
    _mediators.unmediate(*_view.makerActivityContent().makerActivityLastStep);
    // Leaving for the list of all activities slides the screen out; other destinations fade it.
    const bool slide = _navigator.currentState().contains(SecId::ALL_ACTIVITIES);
    // Reported before the animation starts, so completion doesn't wait for the view to finish
    // moving.
    notifyOutroComplete();
    _view.outro(slide);
}

void MakerActivityMediator::fill() {
    _activity = _activities.getSelectedActivity();
    // An activity may have no introduction; its page is then filled with empty copy and no
    // picture.
    const ActivityIntroductionVO* introduction = _activity->introduction();
    _view.populate(_activity->title(), introduction ? introduction->copy() : QString(),
                   introduction ? introduction->thumb() : QString(), _activity->steps(), _activity->learning(),
                   _activity->video() != nullptr);
}

void MakerActivityMediator::openVideo() {
    if (const ActivityVideoVo* video = _activity->video())
        _navigator.request(SecId::VIDEO(video->id));
}

void MakerActivityMediator::openStepImage(int index) {
    _navigator.request(SecId::PHOTO_ACTIVITY_STEP(_activity->getStep(index).image()));
}

} // namespace dorplet
