/*
 * Drives the clock from a single-shot Qt timer: it is set for the earliest task, and its timeout
 * runs what is due and sets it again. Events reach the clock through a filter on the application,
 * and each asks for a frame. Workers report through a queued call, which brings the result back to
 * the timer's thread.
 */
#include "platform/core/RealScheduler.h"

#include <QCoreApplication>
#include <cmath>

namespace dorplet {

namespace {

/// Hears of every event that Qt delivers on the app's thread, but those of the clock's own alarm.
class EventWatch final : public QObject {
public:
    EventWatch(const QObject& alarm, Callback heard) : _alarm(alarm), _heard(std::move(heard)) {}

    bool eventFilter(QObject* receiver, QEvent* event) override {
        // The alarm also wakes with nothing due, at the latest after a minute, and that must not
        // bring a frame.
        if (receiver != &_alarm || event->type() != QEvent::Timer)
            _heard();
        return false;
    }

private:
    const QObject& _alarm;
    Callback _heard;
};

} // namespace

RealScheduler::RealScheduler() : Scheduler(QRandomGenerator::system()->generate()) {
    _elapsed.start();
    _alarm.setSingleShot(true);
    _alarm.setTimerType(Qt::PreciseTimer);
    _alarm.callOnTimeout([this] {
        runDueTasks();
        rearm();
    });
    startFrames();
    setRestsWhenStill(true);
    if (QCoreApplication* const application = QCoreApplication::instance()) {
        _eventWatch = std::make_unique<EventWatch>(_alarm, [this] { requestFrame(); });
        application->installEventFilter(_eventWatch.get());
    }
}

RealScheduler::~RealScheduler() {
    _eventWatch.reset();
    shutDown();
}

void RealScheduler::rearm() {
    constexpr double longestSleep = 60'000;
    // Rounded up so as not to wake early: 0.4 ms left gives 1. With no tasks the infinite wait is
    // cut to 60000, which fits an int.
    _alarm.start(static_cast<int>(std::ceil(std::clamp(nextDue() - now(), 0.0, longestSleep))));
}

void RealScheduler::jobFinished() {
    QMetaObject::invokeMethod(
        &_alarm, [this] { reportFinishedJobs(); }, Qt::QueuedConnection);
}

} // namespace dorplet
