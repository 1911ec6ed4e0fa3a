#pragma once

#include "platform/core/Scheduler.h"

#include <QElapsedTimer>
#include <QTimer>

namespace dorplet {

/// The clock of the running app, driven by Qt's event loop. Its frames rest while nothing moves; any event that Qt
/// delivers on the app's thread may change what is shown, and so brings a frame.
class RealScheduler final : public Scheduler {
public:
    RealScheduler();
    ~RealScheduler() override;

    double now() const override { return static_cast<double>(_elapsed.nsecsElapsed()) / 1e6; }
    QDateTime wallTime() const override { return QDateTime::currentDateTime(); }

private:
    void rearm() override;
    void jobFinished() override;

    QElapsedTimer _elapsed;
    QTimer _alarm;
    std::unique_ptr<QObject> _eventWatch;
};

} // namespace dorplet
