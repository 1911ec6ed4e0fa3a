#include "platform/core/RealScheduler.h"
#include "platform/core/Timer.h"
#include "platform/core/VirtualScheduler.h"

#include <QEventLoop>
#include <QThread>
#include <gmock/gmock.h>

namespace dorplet {
namespace {

using testing::ElementsAre;

TEST(Timer, RepeatsAtAFractionalIntervalWithoutDrift) {
    VirtualScheduler clock;
    Timer timer;
    int ticks = 0;
    timer.repeat(1000.0 / 24, [&] { ++ticks; });
    clock.advance(60'001);
    EXPECT_EQ(ticks, 24 * 60);
}

TEST(Timer, NeverCallsWhatWasReplacedCancelledOrDestroyed) {
    VirtualScheduler clock;
    std::vector<int> calls;
    Timer replaced;
    replaced.once(10, [&] { calls.push_back(-1); });
    replaced.once(30, [&] { calls.push_back(30); });
    TimerGroup group;
    group.after(10, [&] { calls.push_back(-2); });
    group.cancelAll();
    group.after(20, [&] { calls.push_back(20); });
    auto suicidal = std::make_unique<Timer>();
    suicidal->repeat(5, [&] {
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
    EXPECT_EQ(frames, 90);
}

TEST(RealScheduler, ReportsJobsInOrderOnTheAppsThread) {
    RealScheduler clock;
    QEventLoop loop;
    std::vector<int> results;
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
