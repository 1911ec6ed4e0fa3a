#include "platform/media/VideoDecoder.h"

#include "platform/media/MediaThread.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>
#include <mutex>

namespace dorplet {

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
    /// For the media thread only.
    QPointer<Player> player;
};

/// The media thread's side.
class VideoDecoder::Player final : public QObject {
public:
    Player(std::shared_ptr<Exchange> exchange, const QUrl& url, bool withSound, QObject& home)
        : QObject(&home), _exchange(std::move(exchange)) {
        if (withSound && !QMediaDevices::defaultAudioOutput().isNull())
            _player.setAudioOutput(&_loudspeaker.emplace());
        _player.setVideoSink(&_sink);

        connect(&_sink, &QVideoSink::videoFrameChanged, this, &Player::showFrame);
        connect(&_player, &QMediaPlayer::mediaStatusChanged, this, &Player::noteStatus, Qt::QueuedConnection);
        connect(&_player, &QMediaPlayer::durationChanged, this, &Player::report);
        connect(&_player, &QMediaPlayer::positionChanged, this, &Player::report);
        connect(&_player, &QMediaPlayer::errorOccurred, this, &Player::report);
        connect(&_player, &QMediaPlayer::bufferProgressChanged, this,
                [this](float filled) { _exchange->report([filled](State& state) { state.isStarved = filled < 1; }); });
        _player.setSource(url);
    }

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
        sync();
    }

    void follow(const Wish& wish) {
        if (wish.seeks != _seeks) {
            _player.setPosition(qRound64(wish.seekTime * 1000));
            _seeks = wish.seeks;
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

    void showFrame(const QVideoFrame& frame) {
        const QImage image = MediaThread::imageOf(frame);
        if (image.isNull())
            return;
        _exchange->report([&](State& state) { state.frame = image; });
    }

    void report() {
        const bool isLoaded = _isLoaded;
        const bool ended = hasEnded();
        const bool failed = _player.error() != QMediaPlayer::NoError;
        const double duration = static_cast<double>(std::max<qint64>(_player.duration(), 0)) / 1000;
        const double time = static_cast<double>(_player.position()) / 1000;
        _exchange->report([&](State& state) {
            state.isLoaded = isLoaded;
            state.hasEnded = ended;
            state.error = failed ? "The video cannot be played: " + _player.errorString() : QString();
            state.duration = duration;
            state.time = time;
            state.seeks = _seeks;
        });
    }

    bool hasEnded() const { return _player.mediaStatus() == QMediaPlayer::EndOfMedia; }

    std::shared_ptr<Exchange> _exchange;
    std::optional<QAudioOutput> _loudspeaker;
    QVideoSink _sink;
    QMediaPlayer _player;
    bool _isLoaded = false;
    int _seeks = 0;
};

VideoDecoder::VideoDecoder(const QUrl& url, bool withSound, const Wish& wish, Callback onChange)
    : _exchange(std::make_shared<Exchange>()), _clock(Scheduler::current().watch()) {
    _exchange->wish = wish;
    _exchange->onChange = std::move(onChange);
    MediaThread::current().post([exchange = _exchange, url, withSound](QObject& home) {
        if (exchange->currentWish())
            exchange->player = new Player(exchange, url, withSound, home);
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
