/*
 * Captures frames on a thread shared by the cameras and hands them to the app's thread. The feed
 * itself only posts tasks: one creates a Capture and opens it, and a later one deletes it. The
 * Capture reads a camera, a picture or a looping video, brings each image to the requested shape,
 * and reports through the event loop of qApp.
 */
#include "platform/media/CameraFeed.h"

#include "platform/display/BitmapDrawing.h"
#include "platform/media/MediaThread.h"

#include <QCamera>
#include <QCoreApplication>
#include <QImageReader>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace dorplet {

namespace {

/// A capture of this size makes a sharp photo, and a frame beyond the largest only costs time.
constexpr QSize SHARP_SIZE(960, 720);
constexpr QSize LARGEST_SIZE(1600, 1200);

/// Shared by all cameras, so that one is released before the next is opened, but with no video that waits for a server.
class CameraThread final : public MediaThread {};

/// The smallest format that is fluent and sharp, or the one that comes nearest.
QCameraFormat bestFormat(const QCameraDevice& device, const CameraFeed::Request& request) {
    const QSize wanted = request.size.expandedTo(SHARP_SIZE);
    // Compared from left to right: a fluent rate, then sharpness, then the rate, then the smaller
    // area. For 160x120 at 15 fps, wanted is 960x720: 1280x720 and 1920x1080 at 30 fps are equally
    // sharp, so 1280x720 wins by its area, while 1920x1080 at 5 fps loses even to 640x480 at 30,
    // as 5 is below 7.5.
    const auto merit = [&](const QCameraFormat& format) {
        const QSize size = format.resolution();
        const double sharpness =
            std::min({1.0, 1.0 * size.width() / wanted.width(), 1.0 * size.height() / wanted.height()});
        const double rate = std::min<double>(format.maxFrameRate(), request.fps);
        return std::tuple(rate >= request.fps / 2, sharpness, std::round(rate), -size.width() * size.height());
    };
    const QList<QCameraFormat> formats = device.videoFormats();
    // max must not be given an empty list.
    return formats.isEmpty() ? QCameraFormat() : std::ranges::max(formats, {}, merit);
}

} // namespace

/// The media objects behind a feed. It lives on the cameras' thread.
class CameraFeed::Capture final : public QObject {
public:
    Capture(Request request, std::function<void(const QImage&)> onFrame, std::function<void(const QString&)> onLost,
            QObject& home)
        : QObject(&home), _request(std::move(request)), _onFrame(std::move(onFrame)), _onLost(std::move(onLost)) {}

    void open() {
        if (_request.file.isEmpty())
            return openCamera();
        QImageReader picture(_request.file);
        picture.setAutoTransform(true);
        // Whatever can't be read as a picture is taken for a video.
        if (const QImage image = picture.read(); !image.isNull())
            deliver(image);
        else
            openVideo();
    }

private:
    void openCamera() {
        // An index beyond the list gives a null device.
        const QCameraDevice device = QMediaDevices::videoInputs().value(_request.index);
        if (device.isNull())
            return lose("No camera is connected.");
        _camera = std::make_unique<QCamera>(device);
        connect(_camera.get(), &QCamera::errorOccurred, this, [this] { lose(_camera->errorString()); });
        _camera->setCameraFormat(bestFormat(device, _request));
        _session = std::make_unique<QMediaCaptureSession>();
        _session->setCamera(_camera.get());
        _session->setVideoSink(makeSink());
        _camera->start();
    }

    void openVideo() {
        _player = std::make_unique<QMediaPlayer>();
        connect(_player.get(), &QMediaPlayer::errorOccurred, this, [this] { lose(_player->errorString()); });
        _player->setVideoSink(makeSink());
        _player->setLoops(QMediaPlayer::Infinite);
        _player->setSource(QUrl::fromLocalFile(_request.file));
        _player->play();
    }

    QVideoSink* makeSink() {
        _sink = std::make_unique<QVideoSink>();
        connect(_sink.get(), &QVideoSink::videoFrameChanged, this, &Capture::receive);
        return _sink.get();
    }

    void receive(const QVideoFrame& frame) {
        // A frame is dropped while the one before still waits for the app's thread, so that a slow
        // app doesn't pile up images.
        if (!_frameOnItsWay.expired())
            return;
        if (const QImage image = MediaThread::imageOf(frame); !image.isNull())
            deliver(image);
    }

    void deliver(const QImage& image) {
        QImage shaped = croppedToShape(image, _request.size);
        // The limit has the requested shape and never lies below the request: 160x120 allows
        // 1600x1200, and 2000x1000 allows 2000x1000. Smaller images aren't enlarged.
        if (const QSize limit = _request.size.scaled(LARGEST_SIZE.expandedTo(_request.size), Qt::KeepAspectRatio);
            shaped.width() > limit.width())
            shaped = shaped.scaled(limit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const auto frame = std::make_shared<QImage>(shaped.convertToFormat(QImage::Format_RGB32));
        // Once this method returns, only the posted call keeps the image alive, so the weak
        // pointer expires when that call is done.
        _frameOnItsWay = frame;
        // Takes a copy of the callback, for the Capture may be deleted before the call runs.
        QMetaObject::invokeMethod(qApp, [report = _onFrame, frame] { report(*frame); });
    }

    void lose(const QString& reason) {
        QMetaObject::invokeMethod(qApp, [report = _onLost, reason] { report(reason); });
    }

    Request _request;
    std::function<void(const QImage&)> _onFrame;
    std::function<void(const QString&)> _onLost;
    std::weak_ptr<QImage> _frameOnItsWay;
    // Declared ahead of the objects that use it, so that it is destroyed after them.
    std::unique_ptr<QVideoSink> _sink;
    std::unique_ptr<QCamera> _camera;
    std::unique_ptr<QMediaCaptureSession> _session;
    std::unique_ptr<QMediaPlayer> _player;
};

CameraFeed::CameraFeed(const Request& request) : _thread(Scheduler::current().attached<CameraThread>()) {
    const auto reporterFor = [this](auto& signal) {
        return guarded(this, [this, &signal](const auto& value) {
            _firstAnswer.reset();
            // Comes last, so that nothing here touches the feed if a listener destroys it.
            signal.dispatch(value);
        });
    };
    _thread.post(
        [capture = _capture, request, report = reporterFor(onFrame), lose = reporterFor(onLost)](QObject& home) {
            *capture = new Capture(request, report, lose, home);
            (*capture)->open();
        });
}

CameraFeed::~CameraFeed() {
    // The Capture was created on that thread, and its media objects have to be destroyed there
    // too.
    _thread.post([capture = _capture](QObject&) { delete *capture; });
}

} // namespace dorplet
