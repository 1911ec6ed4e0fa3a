#pragma once

#include "platform/core/Scheduler.h"

#include <QImage>

namespace dorplet {

class MediaThread;

/// One spell of capturing, from its construction to its destruction. Opening, converting and releasing all happen on
/// the cameras' own thread, in the order asked for; the signals come on the app's.
class CameraFeed : public Trackable {
public:
    struct Request {
        /// A picture, or a video that plays in a loop. Empty: the real camera of that index.
        QString file;
        int index;
        QSize size;
        double fps;
    };

    explicit CameraFeed(const Request& request);
    ~CameraFeed();

    /// Frames that the app is too busy for are dropped.
    TypedSignal<QImage> onFrame;
    TypedSignal<QString> onLost;

private:
    class Capture;

    MediaThread& _thread;
    /// Filled and used on that thread only.
    std::shared_ptr<Capture*> _capture = std::make_shared<Capture*>();
    Scheduler::Awaiting _firstAnswer = Scheduler::current().awaitOutside();
};

} // namespace dorplet
