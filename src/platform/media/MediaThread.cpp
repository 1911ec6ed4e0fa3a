/*
 * Runs a Qt event loop on a second thread and hands it tasks as queued calls on one object that
 * lives there, which keeps them in the order they were posted.
 */
#include "platform/media/MediaThread.h"

#include <QCoreApplication>
#include <QThread>
#include <QVideoFrame>

namespace dorplet {

MediaThread::MediaThread() : _thread(std::make_unique<QThread>()), _home(new QObject) {
    // Keeps Qt from loading OpenGL just to convert frames that it must then read back.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    _home->moveToThread(_thread.get());
    QObject::connect(_thread.get(), &QThread::finished, _home, &QObject::deleteLater);
    _thread->setObjectName("media");
    _thread->start();
}

MediaThread::~MediaThread() {
    // Queued like any other task, so what was posted earlier still runs before the loop quits.
    post([](QObject& home) { home.thread()->quit(); });
    _thread->wait();
}

void MediaThread::post(std::function<void(QObject&)> task) {
    QMetaObject::invokeMethod(
        _home, [home = _home, task = std::move(task)] { task(*home); }, Qt::QueuedConnection);
}

QImage MediaThread::imageOf(const QVideoFrame& frame) {
    return frame.toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace dorplet
