/*
 * Plays a streamed video into a bitmap and keeps the control bar in step with the stream. init
 * builds the children, so it must come before intro, outro and playVideo, which use them without a
 * check; playVideo then opens a stream whose signals lead to handleStatus, the bitmap and fail.
 * The bar's signals lead to resume, pause, startSeek and seek, which record in flags why the
 * stream is held. resumeUnlessHeld reads those flags, so a refilled buffer cannot undo a pause or
 * a drag.
 */
#include "view/video/VideoPlayer.h"

#include "app/Settings.h"
#include "framework/logging/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/ClassicRectangle.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/GpuDisplay.h"
#include "platform/tween/TweenEngine.h"
#include "view/video/ConnectionModal.h"
#include "view/video/VideoControls.h"

namespace dorplet {

namespace {

constexpr QRgb BACKDROP_COLOR = 0x1C5081;
constexpr QSizeF VIDEO_SHAPE(480, 270);
constexpr double PADDING = Settings::VIDEO_BORDER_PADDING;
constexpr double FADE_TIME = 0.3;
/// Too faint to see, yet enough to keep touches from the screen beneath.
constexpr double FAINTEST_ALPHA = 0.001;
constexpr double PROGRESS_INTERVAL = 100;

/// The largest rectangle of the video's shape that leaves the padding free in the visible part of the stage.
QRectF videoRectIn(const QRectF& stage, const QRectF& viewport) {
    // The viewport's offset is taken as what is cut off at each side. A stage 1000 wide shown 2000
    // pixels wide at x = -100 gives 0.5 units a pixel, so 50 units plus PADDING come off left and
    // right.
    const double unitsPerPixel = stage.width() / viewport.width();
    const double across = std::abs(viewport.x()) * unitsPerPixel + PADDING;
    const double down = std::abs(viewport.y()) * unitsPerPixel + PADDING;
    const QRectF area = stage.adjusted(across, down, -across, -down);
    // An area of 960 by 600 gives a video of 960 by 540, centred with 30 left above and below.
    QRectF rect({}, VIDEO_SHAPE.scaled(area.size(), Qt::KeepAspectRatio));
    rect.moveCenter(area.center());
    return rect;
}

void place(DisplayObject& object, const QRectF& rect) {
    object.setPosition(rect.topLeft());
    object.setSize(rect.size());
}

} // namespace

VideoPlayer::VideoPlayer(GpuDisplay& gpu) : _gpu(gpu) {
    setAlpha(0);
}

void VideoPlayer::init(const TextAssets& txt) {
    const QRectF stage(0, 0, _gpu.stage().stageWidth(), _gpu.stage().stageHeight());
    _videoRect = videoRectIn(stage, _gpu.viewport());

    emplace<ClassicRectangle>(stage, BACKDROP_COLOR);
    _surface = &emplace<Bitmap>(VIDEO_SHAPE);

    _controls = &emplace<VideoControls>();
    _controls->setY(_videoRect.bottom() - PADDING);
    _controls->signal_play.add(this, &VideoPlayer::resume);
    _controls->signal_pause.add(this, &VideoPlayer::pause);
    _controls->signal_seek_start.add(this, &VideoPlayer::startSeek);
    _controls->signal_seek.add(this, &VideoPlayer::seek);
    _controls->signal_fullscreen.add(this, &VideoPlayer::setFullScreen);

    _border = &add(ClipLibrary::current().make("SPR_video_border"));
    _border->setTouchable(false);
    place(*_border, _videoRect);

    _close = &add(ClipLibrary::current().make("SPR_btn_close"));
    _close->setPosition(_videoRect.right() - _close->width() / 3, _videoRect.top() + _close->height() / 3);
    _close->click.add(this, [this] { signal_close.dispatch(); });

    // Places the surface and sizes the bar for the first time. It also sets the visibility of the
    // border and the close button, so both must exist by now.
    setFullScreen(false);
    mouseDown.add(this, &VideoPlayer::wakeControls);
    addPrompt(txt);
}

void VideoPlayer::intro() {
    _controls->reset();
    _prompt->hideNoConnection();
    TweenEngine::killTweensOf(*this);
    // An intro during the fade-out goes on from the alpha reached instead of jumping back.
    setAlpha(std::max(alpha(), FAINTEST_ALPHA));
    TweenEngine::to(*this, FADE_TIME, {.autoAlpha = 1});
    TweenEngine::killTweensOf(*_controls);
    TweenEngine::to(*_controls, 0, {.autoAlpha = 1});
}

void VideoPlayer::outro() {
    closeStream();
    TweenEngine::killTweensOf(*this);
    TweenEngine::to(*this, FADE_TIME, {.autoAlpha = 0});
}

void VideoPlayer::playVideo(const QString& url) {
    // On a retry url refers to _url itself, so closeStream must leave _url as it is. It also
    // clears _hasFailed, without which the play button would go on reopening the video.
    closeStream();
    _prompt->hideNoConnection();
    _url = url;
    _stream.emplace(url);
    _stream->metadata.add(this, [this](double duration) { _duration = duration; });
    _stream->status.add(this, &VideoPlayer::handleStatus);
    _stream->frame.add(_surface, &Bitmap::setImage);
    _stream->failed.add(this, &VideoPlayer::fail);
}

void VideoPlayer::pause() {
    _isPausedByUser = true;
    if (_stream)
        _stream->pause();
}

QString VideoPlayer::timeText(double seconds) {
    // Rounding up comes before the split, so 59.2 gives 01:00 and not 00:60. Minutes have no upper
    // limit: 6000 gives 100:00.
    const auto whole = static_cast<qint64>(std::ceil(seconds));
    return QString("%1:%2").arg(whole / 60, 2, 10, QChar('0')).arg(whole % 60, 2, 10, QChar('0'));
}

void VideoPlayer::addPrompt(const TextAssets& txt) {
    _prompt = &emplace<ConnectionModal>(txt);
    _prompt->setPosition(_videoRect.center());
    // On the widest screens the frame is smaller than the prompt.
    const QSizeF room = _videoRect.size() - QSizeF(2 * PADDING, 2 * PADDING);
    _prompt->setScale(std::min({1.0, room.width() / _prompt->width(), room.height() / _prompt->height()}));
    _prompt->signal_no.add(this, [this] { signal_close.dispatch(); });
    _prompt->signal_yes.add(this, [this] { playVideo(_url); });
    _prompt->signal_ok.add(_controls, &VideoControls::show);
}

void VideoPlayer::setFullScreen(bool isFullScreen) {
    const QRectF rect = isFullScreen ? _videoRect.adjusted(-PADDING, -PADDING, PADDING, PADDING) : _videoRect;
    place(*_surface, rect);
    _controls->init(rect.width(), rect.height());
    _controls->setX(rect.x());
    _border->setVisible(!isFullScreen);
    _close->setVisible(!isFullScreen);
    // init has put the progress back to 0, so the stream's position is shown again at once.
    updateProgress();
}

void VideoPlayer::closeStream() {
    _progressTimer.stop();
    _hideTimer.stop();
    _stream.reset();
    _surface->setImage({});
    _duration = 0;
    _isPlaying = _isPausedByUser = _isSeeking = _hasFailed = false;
}

void VideoPlayer::resume() {
    if (_hasFailed) {
        _controls->reset();
        playVideo(_url);
        return;
    }
    _isPausedByUser = false;
    if (_stream && _stream->hasEnded()) {
        _stream->seek(0);
        updateProgress();
    }
    resumeUnlessHeld();
}

void VideoPlayer::resumeUnlessHeld() {
    if (_stream && !_isPausedByUser && !_isSeeking)
        _stream->resume();
}

void VideoPlayer::startSeek() {
    _isSeeking = true;
    // A drag ends a pause: seek plays on from the chosen place even if the video stood still
    // before.
    _isPausedByUser = false;
    if (_stream)
        _stream->pause();
}

void VideoPlayer::seek(double fraction) {
    // Cleared first, since updateProgress and resumeUnlessHeld do nothing during a drag.
    _isSeeking = false;
    if (_stream)
        _stream->seek(fraction * _duration);
    updateProgress();
    resumeUnlessHeld();
}

void VideoPlayer::handleStatus(VideoStream::Status status) {
    using enum VideoStream::Status;
    switch (status) {
    case Started:
        _progressTimer.repeat(PROGRESS_INTERVAL, [this] { updateProgress(); });
        [[fallthrough]];
    case Resumed:
        _isPlaying = true;
        _controls->showPause();
        break;
    case Stopped:
        _progressTimer.stop();
        updateProgress();
        if (_stream->hasEnded()) {
            // Cleared before watchInactivity below, which would otherwise start the countdown that
            // hides the bar just shown.
            _isPlaying = false;
            _controls->showPlay();
            _controls->show();
        }
        break;
    case Paused:
        _isPlaying = false;
        _controls->showPlay();
        break;
    case BufferFull:
        resumeUnlessHeld();
        break;
    case BufferEmpty:
        // This pause leaves _isPausedByUser alone, so BufferFull can resume the stream.
        _stream->pause();
        break;
    }
    watchInactivity();
}

void VideoPlayer::fail(const QString& reason) {
    log.warn(reason);
    _hasFailed = true;
    _isPlaying = false;
    _progressTimer.stop();
    _controls->leaveFullScreen();
    _controls->showPlay();
    // They come back with the way out once the prompt is answered.
    _controls->hide();
    watchInactivity();
    _prompt->showNoConnection();
}

void VideoPlayer::updateProgress() {
    if (_isSeeking)
        return;
    const std::optional<double> time = _stream ? _stream->time() : std::nullopt;
    // An unknown duration of 0 gives progress 0 instead of a division by zero; otherwise 30
    // seconds of 120 give 0.25. The clamp covers a time past the reported duration.
    _controls->setTimeProgress(time && _duration > 0 ? std::clamp(*time / _duration, 0.0, 1.0) : 0);
    if (time)
        _controls->setTime(timeText(*time));
}

void VideoPlayer::wakeControls() {
    watchInactivity();
    if (!_prompt->isOpen())
        _controls->show();
}

void VideoPlayer::watchInactivity() {
    if (_isPlaying)
        _hideTimer.once(Settings::DURATION_VIDEO_CONTROL_HIDE, [this] { _controls->hide(); });
    else
        _hideTimer.stop();
}

} // namespace dorplet
