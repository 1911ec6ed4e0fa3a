/*
 * Joins the video view to the app's navigation: entering the state plays the selected activity's
 * video, and the close signal steps back in the history. The signal is connected in intro and
 * removed in outro, so it acts only while the state is active and is not connected twice on a
 * second visit.
 */
#include "view/video/VideoPlayerMediator.h"

#include "framework/device/IDeviceBehaviourModel.h"
#include "framework/logging/Log.h"
#include "framework/navigation/StateHistory.h"
#include "model/ActivityModel.h"

namespace dorplet {

VideoPlayerMediator::VideoPlayerMediator(VideoPlayer& view, TextAssets& txt, ActivityModel& activities,
                                         StateHistory& history, IDeviceBehaviourModel& device)
    : _view(view), _txt(txt), _activities(activities), _history(history), _device(device) {}

void VideoPlayerMediator::initialize() {
    StateMediator::initialize();
    _view.init(_txt);
    // pause sets the view's user pause, so a refilled buffer does not start the video while the
    // app is away.
    _device.onDeactivate.add(&_view, &VideoPlayer::pause);
}

void VideoPlayerMediator::intro() {
    StateMediator::intro();
    _view.intro();
    _view.signal_close.add(this, &VideoPlayerMediator::close);
    if (const ActivityVideoVo* video = selectedVideo())
        _view.playVideo(video->url);
    else
        log.fatal("ActivityVideoVo is null, somehow this passed validation.");
}

void VideoPlayerMediator::outro() {
    // The close button can still be tapped while the view fades.
    _view.signal_close.remove(this, &VideoPlayerMediator::close);
    notifyOutroComplete();
    _view.outro();
}

const ActivityVideoVo* VideoPlayerMediator::selectedVideo() const {
    return _activities.hasSelectedActivity() ? _activities.getSelectedActivity()->video() : nullptr;
}

void VideoPlayerMediator::close() {
    _history.back();
}

} // namespace dorplet
