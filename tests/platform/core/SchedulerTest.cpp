/*
 * Checks timers, frame signals and background jobs against two clocks. The virtual one moves only
 * when a test advances it, so ticks and frames can be counted exactly; the real one needs a
 * running `QEventLoop`, and its tests end their loops from callbacks. Timers, `callAfter` and
 * `runInBackground` are not handed a scheduler, so the tests create one before they use them.
 */
#include "platform/core/RealScheduler.h"
#include "platform/core/Timer.h"
#include "platform/core/VirtualScheduler.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <gmock/gmock.h>

namespace dorplet {
namespace {

using testing::ElementsAre;

TEST(Timer, RepeatsAtAFractionalIntervalWithoutDrift) {
    VirtualScheduler clock;
    Timer timer;
    int ticks = 0;
    // The interval is about 41.67 ms. Rounded to 42 ms it would give 1428 ticks in the minute
    // instead of 1440. The extra millisecond of the advance keeps the last tick clear of rounding
    // errors.
    timer.repeat(1000.0 / 24, [&] { ++ticks; });
    clock.advance(60'001);
    EXPECT_EQ(ticks, 24 * 60);
}

TEST(Timer, NeverCallsWhatWasReplacedCancelledOrDestroyed) {
    VirtualScheduler clock;
    std::vector<int> calls;
    Timer replaced;
    // Negative numbers mark callbacks that must not run.
    replaced.once(10, [&] { calls.push_back(-1); });
    replaced.once(30, [&] { calls.push_back(30); });
    TimerGroup group;
    group.after(10, [&] { calls.push_back(-2); });
    group.cancelAll();
    group.after(20, [&] { calls.push_back(20); });
    auto suicidal = std::make_unique<Timer>();
    suicidal->repeat(5, [&] {
        // The callback destroys the timer that is calling it and then still uses its captures, so
        // the timer's function has to outlive the timer until the call returns.
        suicidal.reset();
        calls.push_back(5);
    });
    clock.advance(100);
    EXPECT_THAT(calls, ElementsAre(5, 20, 30));
}

TEST(Scheduler, RunsFramesAtTheRateSet) {
    VirtualScheduler clock;
    int frames = 0;
    clock.exitFrame.add(&clock, [&] { ++frames; });
    clock.advance(1001);
    EXPECT_EQ(frames, 60);
    clock.setFrameRate(30);
    clock.advance(1000);
    // The count goes on from 60, so the second at the lower rate adds 30.
    EXPECT_EQ(frames, 90);
}

/// A clock that rests when still, with a listener that counts its frames and one that says when it moves.
struct RestingClock : testing::Test, Trackable {
    RestingClock() {
        clock.setRestsWhenStill(true);
        clock.exitFrame.add(this, [this] { ++frames; });
        // The counting listener belongs to the same owner as this predicate, so it does not keep
        // the clock awake by itself.
        clock.keepFramesWhile(*this, [this] { return moving; });
    }

    /// The frames in the next `milliseconds`.
    int framesIn(double milliseconds) {
        const int before = frames;
        clock.advance(milliseconds);
        return frames - before;
    }

    VirtualScheduler clock;
    int frames = 0;
    bool moving = false;
};

TEST_F(RestingClock, HasFramesOnlyWhileSomethingMoves) {
    // Even at rest the clock runs one frame, after which it learns that nothing moves.
    EXPECT_EQ(framesIn(1000), 1);
    moving = true;
    // A resting clock does not notice that `moving` has changed. Without this request no frame
    // would come to ask the predicate.
    clock.requestFrame();
    EXPECT_NEAR(framesIn(1000), 60, 1);
    moving = false;
    EXPECT_EQ(framesIn(1000), 1);

    // One that does not tell when it moves wants every frame.
    const Trackable other;
    clock.enterFrame.add(&other, [] {});
    clock.requestFrame();
    EXPECT_NEAR(framesIn(1000), 60, 1);
}

TEST_F(RestingClock, ATaskOrAJobBringsAFrameThatMovesThingsOnByOneFrame) {
    // Uses up the first frame, so that the clock is at rest when the task is set.
    clock.advance(1000);
    std::vector<double> steps;
    clock.enterFrame.add(this, [&](double seconds) {
        steps.push_back(seconds);
        // An `enterFrame` listener without a predicate would keep the frames coming, so it leaves
        // after its first call.
        clock.enterFrame.remove(this);
    });
    callAfter(500, this, [] {});
    // The task is due at 500 ms and a frame lasts 16.7 ms, so 517 ms have room for just the one
    // frame that it brings.
    EXPECT_EQ(framesIn(517), 1);
    // The step is one frame long although the clock had rested for much longer, so animations do
    // not jump on waking.
    EXPECT_THAT(steps, ElementsAre(testing::DoubleNear(1.0 / 60, 1e-9)));

    runInBackground(
        this, [] { return 0; }, [](int) {});
    EXPECT_EQ(framesIn(1000), 1);
}

TEST(RealScheduler, AnEventOnTheAppsThreadBringsAFrame) {
    RealScheduler clock;
    QEventLoop loop;
    // The first loop ends with the first frame, so the frame that comes at the start is over
    // before the counting begins.
    clock.exitFrame.add(&clock, [&] { loop.quit(); });
    loop.exec();

    int frames = 0;
    clock.exitFrame.add(&clock, [&] { ++frames; });
    QTimer::singleShot(200, &loop, [&] { loop.quit(); });
    loop.exec();
    EXPECT_LE(frames, 1);

    QObject receiver;
    // The receiver does nothing with the event. That the thread handled one is enough to bring a
    // frame. The event is on the heap because the queue takes ownership of it.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QTimer::singleShot(100, &loop, [&] { loop.quit(); });
    loop.exec();
    EXPECT_GE(frames, 1);
}

TEST(RealScheduler, ReportsJobsInOrderOnTheAppsThread) {
    RealScheduler clock;
    QEventLoop loop;
    std::vector<int> results;
    // The first job takes 30 ms and the second none, so reporting them as they finish would give 0
    // before 30. The expected order is that in which they were started.
    for (int delay : {30, 0}) {
        const auto job = [delay] {
            QThread::msleep(delay);
            return delay;
        };
        runInBackground(&clock, job, [&](int result) {
            EXPECT_EQ(QThread::currentThread(), loop.thread());
            results.push_back(result);
            if (results.size() == 2)
                callAfter(5, &clock, [&] { loop.quit(); });
        });
    }
    loop.exec();
    EXPECT_THAT(results, ElementsAre(30, 0));
}

} // namespace
} // namespace dorplet
