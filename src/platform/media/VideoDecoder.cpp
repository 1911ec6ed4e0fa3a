#include "platform/media/VideoDecoder.h"

#include "platform/media/MediaThread.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <mutex>

namespace dorplet {

namespace {

/// Seeking over HTTP now and then derails the demuxer, and even starting to play is a seek. So a video that has once
/// loaded is opened again where it broke off, this many times since the user's last seek.
constexpr int MOST_RETRIES = 4;
/// How long a video may wait for data that does not come. The HTTP client would try again on its own for well over a
/// minute, while the picture stands still.
constexpr auto STALL_LIMIT = std::chrono::seconds(10);
/// Sent to the very end, the player would wait there for good, neither playing nor ending. In milliseconds.
constexpr qint64 END_MARGIN = 10;

} // namespace

struct VideoDecoder::Exchange {
    /// None once the decoder is gone.
    std::optional<Wish> currentWish() {
        const std::scoped_lock lock(mutex);
        return wish;
    }

    void report(const std::function<void(State&)>& change) {
        const std::scoped_lock lock(mutex);
        change(state);
        if (wish && !std::exchange(isAnnounced, true))
            QMetaObject::invokeMethod(QCoreApplication::instance(), onChange, Qt::QueuedConnection);
    }

    std::mutex mutex;
    std::optional<Wish> wish;
    State state;
    bool isAnnounced = false;
    Callback onChange;
    QUrl url;
    bool withSound = false;

    // For the media thread only.
    int retries = 0;
    QPointer<Player> player;
};

/// The media thread's side.
class VideoDecoder::Player final : public QObject {
public:
    Player(std::shared_ptr<Exchange> exchange, QObject& home, const State& start)
        : QObject(&home), _exchange(std::move(exchange)), _seeks(start.seeks), _startTime(start.time) {
        if (_exchange->withSound && !QMediaDevices::defaultAudioOutput().isNull())
            _player.setAudioOutput(&_loudspeaker.emplace());
        _player.setVideoSink(&_sink);

        connect(&_sink, &QVideoSink::videoFrameChanged, this, &Player::showFrame);
        connect(&_player, &QMediaPlayer::mediaStatusChanged, this, &Player::noteStatus, Qt::QueuedConnection);
        connect(&_player, &QMediaPlayer::durationChanged, this, &Player::report);
        connect(&_player, &QMediaPlayer::positionChanged, this, &Player::report);
        connect(
            &_player, &QMediaPlayer::errorOccurred, this, [this] { retryOrFail(_player.errorString()); },
            Qt::QueuedConnection);
        connect(&_player, &QMediaPlayer::bufferProgressChanged, this, [this](float filled) {
            _isStarved = filled < 1;
            _exchange->report([filled](State& state) { state.isStarved = filled < 1; });
            watchForStall();
        });
        _stallTimer.setSingleShot(true);
        _stallTimer.callOnTimeout(
            this, [this] { end(QString("no data came for %1 seconds.").arg(STALL_LIMIT.count()), false); });
        watchForStall();
        _player.setSource(_exchange->url);
    }

    // With Debian 12's GStreamer, the H.264 decoder now and then crashes when its player is destroyed just as the end
    // of the video passes through it, as a close right after a seek to the end does. No way around it was found that
    // does not hold this thread, which all videos share, for seconds.
    ~Player() override {
        _sink.disconnect(this);
        _player.disconnect(this);
    }

    void sync() {
        const std::optional<Wish> wish = _exchange->currentWish();
        if (!wish)
            return deleteLater();
        if (_loudspeaker)
            _loudspeaker->setVolume(static_cast<float>(wish->volume));
        if (_isLoaded && _player.error() == QMediaPlayer::NoError)
            follow(*wish);
        report();
    }

private:
    void noteStatus(QMediaPlayer::MediaStatus status) {
        _isLoaded |= status == QMediaPlayer::LoadedMedia;
        watchForStall();
        sync();
    }

    /// Any sign of life puts the stall off.
    void watchForStall() {
        if ((!_isLoaded || _isStarved) && !hasEnded())
            _stallTimer.start(STALL_LIMIT);
        else
            _stallTimer.stop();
    }

    void follow(const Wish& wish) {
        const double startTime = std::exchange(_startTime, 0);
        if (wish.seeks != _seeks) {
            seek(wish.seekTime, wish.volume);
            _seeks = wish.seeks;
            _exchange->retries = 0;
        } else if (startTime > 0) {
            seek(startTime, wish.volume);
        }
        const auto wanted = wish.plays ? QMediaPlayer::PlayingState : QMediaPlayer::PausedState;
        // Told to play at its end, the player would start over.
        if (hasEnded() || _player.playbackState() == wanted)
            return;
        if (wish.plays)
            _player.play();
        else
            _player.pause();
    }

    void seek(double seconds, double volume) {
        const qint64 duration = _player.duration();
        const qint64 target = qRound64(seconds * 1000);
        _player.setPosition(duration > END_MARGIN ? std::min(target, duration - END_MARGIN) : target);
        if (!_loudspeaker)
            return;
        // After a seek the old sound stream may report a wild time, and then stays silent for good.
        _player.setAudioOutput(nullptr);
        _loudspeaker.emplace().setVolume(static_cast<float>(volume));
        _player.setAudioOutput(&*_loudspeaker);
    }

    void showFrame(const QVideoFrame& frame) {
        const QImage image = MediaThread::imageOf(frame);
        if (image.isNull())
            return;
        _exchange->report([&](State& state) { state.frame = image; });
    }

    void report() {
        if (!_isLoaded || _startTime > 0 || _player.error() != QMediaPlayer::NoError)
            return;
        const bool ended = hasEnded();
        const double duration = static_cast<double>(std::max<qint64>(_player.duration(), 0)) / 1000;
        const double time = static_cast<double>(_player.position()) / 1000;
        if (_isStarved)
            watchForStall();
        _exchange->report([&](State& state) {
            state.isLoaded = true;
            state.hasEnded = ended;
            state.duration = duration;
            state.time = time;
            state.seeks = _seeks;
        });
    }

    void retryOrFail(const QString& reason) { end(reason, true); }

    void end(const QString& reason, bool mayRetry) {
        if (_exchange->player != this)
            return;
        deleteLater();
        _stallTimer.stop();
        _exchange->player = nullptr;
        std::optional<State> start;
        _exchange->report([&](State& state) {
            if (mayRetry && (state.isLoaded || _isLoaded) && _exchange->retries++ < MOST_RETRIES)
                start = state;
            else
                state.error = "The video cannot be played: " + reason;
        });
        if (start && _exchange->currentWish())
            _exchange->player = new Player(_exchange, *parent(), *start);
    }

    bool hasEnded() const { return _player.mediaStatus() == QMediaPlayer::EndOfMedia; }

    std::shared_ptr<Exchange> _exchange;
    std::optional<QAudioOutput> _loudspeaker;
    QVideoSink _sink;
    QMediaPlayer _player;
    QTimer _stallTimer;
    bool _isLoaded = false;
    bool _isStarved = false;
    int _seeks;
    /// Where to go once loaded.
    double _startTime;
};

VideoDecoder::VideoDecoder(const QUrl& url, bool withSound, const Wish& wish, Callback onChange)
    : _exchange(std::make_shared<Exchange>()), _clock(Scheduler::current().watch()) {
    _exchange->wish = wish;
    _exchange->onChange = std::move(onChange);
    _exchange->url = url;
    _exchange->withSound = withSound;
    MediaThread::current().post([exchange = _exchange](QObject& home) {
        if (exchange->currentWish())
            exchange->player = new Player(exchange, home, {});
    });
}

VideoDecoder::~VideoDecoder() {
    {
        const std::scoped_lock lock(_exchange->mutex);
        _exchange->wish.reset();
    }
    wakePlayer();
}

void VideoDecoder::setWish(const Wish& wish) {
    {
        const std::scoped_lock lock(_exchange->mutex);
        _exchange->wish = wish;
    }
    wakePlayer();
}

VideoDecoder::State VideoDecoder::takeState() {
    const std::scoped_lock lock(_exchange->mutex);
    _exchange->isAnnounced = false;
    const State state = _exchange->state;
    _exchange->state.frame = {};
    return state;
}

void VideoDecoder::wakePlayer() {
    if (_clock.expired())
        return;
    MediaThread::current().post([exchange = _exchange](QObject&) {
        if (exchange->player)
            exchange->player->sync();
    });
}

} // namespace dorplet
