#pragma once

#include "framework/view/NativeSprite.h"
#include "platform/core/Timer.h"
#include "platform/media/VideoStream.h"

namespace dorplet {

class Bitmap;
class ConnectionModal;
class GpuDisplay;
class TextAssets;
class VideoControls;

/// Streams a video in a frame, or in full screen, over a backdrop that hides the screen beneath. At the end, and after
/// a failure, play starts the video again; a failure also says that the video needs a connection, and brings the frame
/// with its close button back.
class VideoPlayer final : public NativeSprite {
public:
    explicit VideoPlayer(GpuDisplay& gpu);

    void init(const TextAssets& txt);
    void intro();
    /// Closes the stream and fades out.
    void outro();
    void playVideo(const QString& url);
    /// As the pause button does: the video waits for the user, whatever its buffer does.
    void pause();

    /// Minutes and seconds, rounded up: "02:06" for 125.3.
    static QString timeText(double seconds);

    TypedSignal<> signal_close;

private:
    void addPrompt(const TextAssets& txt);
    void setFullScreen(bool isFullScreen);
    void closeStream();
    void resume();
    void resumeUnlessHeld();
    void startSeek();
    void seek(double fraction);
    void handleStatus(VideoStream::Status status);
    void fail(const QString& reason);
    void updateProgress();
    void wakeControls();
    void watchInactivity();

    GpuDisplay& _gpu;
    QRectF _videoRect;
    Bitmap* _surface = nullptr;
    VideoControls* _controls = nullptr;
    DisplayObject* _border = nullptr;
    DisplayObject* _close = nullptr;
    ConnectionModal* _prompt = nullptr;

    QString _url;
    std::optional<VideoStream> _stream;
    /// In seconds; 0 while unknown.
    double _duration = 0;
    bool _isPlaying = false;
    bool _isPausedByUser = false;
    bool _isSeeking = false;
    bool _hasFailed = false;
    Timer _progressTimer;
    Timer _hideTimer;
};

} // namespace dorplet
