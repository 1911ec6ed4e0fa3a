#include "platform/media/SoundDevice.h"

#include "platform/media/SoundMixer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>
#include <vector>

namespace dorplet {

namespace {

constexpr int BUFFER_MICROSECONDS = 60'000;
/// The device stays open this long after a sound, as the next tap is seldom far away.
constexpr qint64 LINGER_FRAMES = 3 * SoundMixer::SAMPLE_RATE;
/// A device that has just been opened may swallow its first moment, so that is silence.
constexpr qint64 LEAD_IN_FRAMES = SoundMixer::SAMPLE_RATE / 50;

QAudioFormat streamFormat() {
    QAudioFormat format;
    format.setSampleRate(SoundMixer::SAMPLE_RATE);
    format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

} // namespace

/// The mixer's stream as the endless file that the sink reads. It is only called on the device's thread.
class SoundDevice::Feed final : public QIODevice {
public:
    explicit Feed(SoundMixer& mixer) : _mixer(mixer) { open(ReadOnly | Unbuffered); }

    void startSink() {
        _silentFrames = 0;
        if (_sink && _sink->state() != QAudio::StoppedState)
            return;
        // Looked up each time: headphones come and go.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return;
        _sink = std::make_unique<QAudioSink>(device, streamFormat());
        _sink->setBufferSize(streamFormat().bytesForDuration(BUFFER_MICROSECONDS));
        _leadInLeft = LEAD_IN_FRAMES;
        _sink->start(this);
    }

    void stopSink() { _sink.reset(); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return streamFormat().bytesForDuration(BUFFER_MICROSECONDS); }

private:
    qint64 readData(char* data, qint64 size) override {
        _frames.assign(static_cast<std::size_t>(size) / sizeof(StereoFrame), {});
        _silentFrames = _mixer.isIdle() ? _silentFrames + std::ssize(_frames) : 0;
        if (hasLingered())
            QMetaObject::invokeMethod(this, &Feed::stopIfSilent, Qt::QueuedConnection);
        const qint64 leadIn = std::min<qint64>(_leadInLeft, std::ssize(_frames));
        _leadInLeft -= leadIn;
        _mixer.mix(std::span(_frames).subspan(static_cast<std::size_t>(leadIn)));
        const auto bytes = std::as_bytes(std::span(_frames));
        std::ranges::copy(bytes, reinterpret_cast<std::byte*>(data));
        return std::ssize(bytes);
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    bool hasLingered() const { return _silentFrames > LINGER_FRAMES; }

    void stopIfSilent() {
        if (hasLingered())
            stopSink();
    }

    SoundMixer& _mixer;
    std::unique_ptr<QAudioSink> _sink;
    std::vector<StereoFrame> _frames;
    qint64 _leadInLeft = 0;
    qint64 _silentFrames = 0;
};

SoundDevice::SoundDevice(SoundMixer& mixer)
    : _thread(std::make_unique<QThread>()), _feed(std::make_unique<Feed>(mixer)) {
    _feed->moveToThread(_thread.get());
    // The first look-up connects to the sound server; have that done before the first sound.
    QObject::connect(_thread.get(), &QThread::started, _feed.get(), [] { QMediaDevices::defaultAudioOutput(); });
    QObject::connect(_thread.get(), &QThread::finished, _feed.get(), &Feed::stopSink);
    _thread->setObjectName("sound");
    _thread->start();
}

SoundDevice::~SoundDevice() {
    _thread->quit();
    _thread->wait();
}

void SoundDevice::wake() {
    QMetaObject::invokeMethod(_feed.get(), &Feed::startSink, Qt::QueuedConnection);
}

} // namespace dorplet
