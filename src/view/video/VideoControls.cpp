/*
 * Lays out a bar of video controls and turns touches on it into signals. The player reports back
 * through showPlay, showPause, setTime and setTimeProgress, as tapping play or pause doesn't swap
 * the buttons. init works out the track width and drag range that progress and seeking need, so it
 * comes first, and again after a change of width or full-screen state.
 */
#include "view/video/VideoControls.h"

#include "framework/utils/TFUtil.h"
#include "model/ids/FntId.h"
#include "platform/display/ClipLibrary.h"
#include "platform/tween/TweenEngine.h"

namespace dorplet {

namespace {

constexpr double GAP = 30;
constexpr double FADE_TIME = 0.3;

} // namespace

VideoControls::VideoControls()
    : _clip(add(ClipLibrary::current().make("SPR_video_controls"))), _play(_clip.child("btn_play")),
      _pause(_clip.child("btn_pause")), _playhead(_clip.child("btn_playback")),
      _progress(_clip.child("track_progress")), _time(_clip.textField()) {
    _play.click.add(this, [this] { signal_play.dispatch(); });
    _pause.click.add(this, [this] { signal_pause.dispatch(); });
    _clip.child("btn_fullscreen").click.add(this, &VideoControls::toggleFullScreen);
    _playhead.touched.add(this, &VideoControls::dragPlayhead);
}

void VideoControls::init(double width, double) {
    TFUtil::embedFont(_time, FntId::DORPLET);

    const double padding = _isFullScreen ? 0 : PADDING_INNER;
    DisplayObject& bg = _clip.child("bg");
    bg.setWidth(width - 2 * padding);
    bg.setX(padding);
    bg.setAlpha(0.6);

    DisplayObject& fullScreen = _clip.child("btn_fullscreen");
    _play.setX(bg.x() + GAP);
    _pause.setX(_play.x());
    fullScreen.setX(bg.x() + bg.width() - GAP);
    _time.setX(fullScreen.x() - fullScreen.width() - GAP - _time.width());

    // This ends short of the time as long as its field is wider than two buttons and two gaps.
    _trackWidth = _time.x() - _time.width() - _pause.x() + _pause.width() + GAP;
    DisplayObject& track = _clip.child("track");
    // With the pause button at 50 and 40 wide, and the time at 900 and 200 wide, the track is 720
    // wide. It runs from 120 to 840.
    track.setWidth(_trackWidth);
    track.setX(_pause.x() + _pause.width() + GAP);
    _progress.setPosition(track.position());

    const QRectF line = track.boundsIn(this);
    // The range is inset by half a playhead at both ends. A line from 100, 500 wide, with a
    // playhead of 40 gives 120 to 580, so a fraction of 0.5 lands at 350.
    _dragRect = {line.x() + _playhead.width() / 2, line.center().y(), line.width() - _playhead.width(), 0};
    setTimeProgress(0);
}

void VideoControls::reset() {
    // Drops a drag in progress without sending signal_seek.
    _draggingFinger.reset();
    showPlay();
    setTime("--:--");
    setTimeProgress(0);
}

void VideoControls::show() {
    TweenEngine::to(*this, FADE_TIME, {.autoAlpha = 1});
}

void VideoControls::hide() {
    TweenEngine::to(*this, FADE_TIME, {.autoAlpha = 0});
}

void VideoControls::showPlay() {
    _play.setVisible(true);
    _pause.setVisible(false);
}

void VideoControls::showPause() {
    _play.setVisible(false);
    _pause.setVisible(true);
}

void VideoControls::leaveFullScreen() {
    if (_isFullScreen)
        toggleFullScreen();
}

void VideoControls::setTimeProgress(double fraction) {
    _playhead.setPosition(_dragRect.x() + fraction * _dragRect.width(), _dragRect.y());
    _progress.setWidth(fraction == 0 ? 1 : _trackWidth * fraction);
}

void VideoControls::setTime(const QString& text) {
    if (text != _time.text())
        _time.setText(text);
}

void VideoControls::toggleFullScreen() {
    _isFullScreen = !_isFullScreen;
    _clip.child("btn_fullscreen/grow").setVisible(!_isFullScreen);
    _clip.child("btn_fullscreen/shrink").setVisible(_isFullScreen);
    signal_fullscreen.dispatch(_isFullScreen);
}

void VideoControls::dragPlayhead(const Touch& touch) {
    // The first finger down owns the drag; others are ignored until it lifts.
    if (touch.phase == TouchPhase::Began && !_draggingFinger) {
        _draggingFinger = touch.id;
        signal_seek_start.dispatch();
    }
    // With no drag under way the optional is empty and equals no id, so stray moves stop here too.
    if (touch.id != _draggingFinger)
        return;

    const double along = globalToLocal(touch.position).x() - _dragRect.x();
    // A finger past either end counts as 0 or 1.
    const double fraction = std::clamp(along / _dragRect.width(), 0.0, 1.0);
    setTimeProgress(fraction);
    if (touch.phase == TouchPhase::Ended) {
        // Seeking is reported once, on release; until then only the bar and playhead follow the
        // finger.
        _draggingFinger.reset();
        signal_seek.dispatch(fraction);
    }
}

} // namespace dorplet
