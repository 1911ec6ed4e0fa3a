/*
 * Time here is a number that jumps from one due task to the next, once all that is ready has run.
 * Advancing alternates between settling and such a jump. Settling runs tasks, jobs and Qt events,
 * and waits in real time for outside replies while the clock stands still.
 */
#include "platform/core/VirtualScheduler.h"

#include "platform/core/Error.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace dorplet {

using namespace std::chrono_literals;

namespace {

/// Real time for a reply from outside, generous enough for a machine busy with sanitized tests.
constexpr auto OUTSIDE_PATIENCE = 120s;

} // namespace

VirtualScheduler::VirtualScheduler(quint32 seed) : Scheduler(seed) {
    startFrames();
}

VirtualScheduler::~VirtualScheduler() {
    shutDown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QDateTime VirtualScheduler::wallTime() const {
    static const QDateTime start(QDate(2024, 3, 5), QTime(9, 0));
    return start.addMSecs(static_cast<qint64>(_now));
}

void VirtualScheduler::advance(double milliseconds) {
    advanceUntil([] { return false; }, milliseconds);
}

bool VirtualScheduler::advanceUntil(const std::function<bool()>& condition, double limit) {
    const double end = _now + limit;
    // The condition is checked after each settling, also at the very end. With a limit of 100 from
    // 0 and tasks due at 30 and 150, the clock stops at 0, 30 and 100 before this gives up.
    for (settle(); !condition(); settle()) {
        if (_now >= end)
            return false;
        _now = std::min(nextDue(), end);
    }
    return true;
}

void VirtualScheduler::settle() {
    if (!waitUntil([this] { return !isAwaitingOutside() || mayPassOutside(); }))
        throw Error("Virtual time is waiting for a reply that does not come.");
}

bool VirtualScheduler::waitUntil(const std::function<bool()>& condition) {
    runWhatIsReady();
    if (condition())
        return true;

    // The condition may turn true on another thread, without any event to end the wait.
    QTimer heartbeat;
    heartbeat.start(5ms);
    for (const QDeadlineTimer deadline(OUTSIDE_PATIENCE); !deadline.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        runWhatIsReady();
        if (condition())
            return true;
    }
    return false;
}

bool VirtualScheduler::mayPassOutside() const {
    if (_runsFreely)
        return true;
    if (_waitsForOutside || !_keptBack)
        return false;
    const KeptBack kept = _keptBack();
    // Every awaited exchange must be accounted for: with two awaited and one kept back, 1 is less
    // than 2 and time stands still.
    return !kept.isSending && kept.numExchanges >= numAwaitingOutside();
}

void VirtualScheduler::runWhatIsReady() {
    QCoreApplication::processEvents();
    // Deferred deletions are sent by hand, since processEvents does not by itself carry out all of
    // them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A task may start a job, and a job's report may schedule a task for now, so this goes on
    // until neither is left.
    while (nextDue() <= _now || hasJobs()) {
        runDueTasks();
        if (hasJobs()) {
            waitForJobs();
            reportFinishedJobs();
        }
    }
}

} // namespace dorplet
