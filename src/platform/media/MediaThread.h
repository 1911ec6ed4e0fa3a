#pragma once

#include "platform/core/Scheduler.h"

class QObject;
class QThread;
class QVideoFrame;

namespace dorplet {

/// Where Qt's players live, as their calls wait for decoders and servers. It starts when it is first asked for.
class MediaThread {
public:
    static MediaThread& current() { return Scheduler::current().attached<MediaThread>(); }

    MediaThread();
    ~MediaThread();

    /// Runs the tasks on the thread, in order. What they make children of `home` is destroyed there, at the latest
    /// when the thread ends.
    void post(std::function<void(QObject& home)> task);

    /// The frame's pixels, ready to be drawn; null for an empty frame. Any thread may call it.
    static QImage imageOf(const QVideoFrame& frame);

private:
    std::unique_ptr<QThread> _thread;
    /// Deleted by the thread.
    QObject* _home;
};

} // namespace dorplet
