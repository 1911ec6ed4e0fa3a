#include "platform/core/RealScheduler.h"

#include <cmath>

namespace dorplet {

RealScheduler::RealScheduler() : Scheduler(QRandomGenerator::system()->generate()) {
    _elapsed.start();
    _alarm.setSingleShot(true);
    _alarm.setTimerType(Qt::PreciseTimer);
    _alarm.callOnTimeout([this] {
        runDueTasks();
        rearm();
    });
    startFrames();
}

RealScheduler::~RealScheduler() {
    shutDown();
}

void RealScheduler::rearm() {
    constexpr double longestSleep = 60'000;
    _alarm.start(static_cast<int>(std::ceil(std::clamp(nextDue() - now(), 0.0, longestSleep))));
}

void RealScheduler::jobFinished() {
    QMetaObject::invokeMethod(
        &_alarm, [this] { reportFinishedJobs(); }, Qt::QueuedConnection);
}

} // namespace dorplet
