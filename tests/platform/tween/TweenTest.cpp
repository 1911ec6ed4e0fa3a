/*
 * Checks tweens, delayed calls and timelines on a virtual clock, with sprites that are never
 * drawn. Each test sets up its animations, advances the clock by milliseconds and reads the
 * sprite's properties, while callbacks made by note record what completed and in which order.
 * Durations and delays given to the engine are in seconds. The engine's pause is global, so a test
 * that pauses has to resume.
 */
#include "platform/core/VirtualScheduler.h"
#include "platform/display/GpuSprite.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenTimeline.h"

namespace dorplet {
namespace {

class Tweens : public testing::Test {
protected:
    Tweens() {
        clock.setFrameRate(100);
        // Frames are 10 ms apart, and 16.67 ms is no whole number of them, so tests do not begin
        // exactly on a frame.
        clock.advance(1000.0 / 60);
    }

    Callback note(const char* word) {
        return [this, word] { notes << word; };
    }

    VirtualScheduler clock;
    GpuSprite box;
    QStringList notes;
};

TEST_F(Tweens, EaseOutByDefaultFromTheValuesFoundAfterTheDelay) {
    TweenEngine::to(box, 1, {.x = by(100), .scale = 3, .delay = 0.5, .onComplete = note("done")});
    // Set after the tween was made but before its delay is over, so by(100) counts from 50.
    // Halfway the default ease has covered 1 - 0.5² = 0.75 of the way: x is 50 + 75, the scale 1 +
    // 1.5.
    box.setX(50);

    clock.advance(1001);
    EXPECT_NEAR(box.x(), 125, 0.01);
    EXPECT_NEAR(box.scaleY(), 2.5, 0.01);
    EXPECT_TRUE(notes.isEmpty());

    clock.advance(2000);
    EXPECT_EQ(box.x(), 150);
    EXPECT_EQ(notes, QStringList{"done"});
}

TEST_F(Tweens, AutoAlphaHidesAtZeroAndAFromTweenJumpsAtOnce) {
    TweenEngine::to(box, 0, {.autoAlpha = 0});
    EXPECT_FALSE(box.visible());

    TweenEngine::to(box, 1, {.autoAlpha = 1});
    TweenEngine::from(box, 1, {.y = by(-300), .delay = 1});
    // The start value applies at once despite the delay of a second; the way back to 0 begins only
    // after it.
    EXPECT_EQ(box.y(), -300);
    clock.advance(50);
    EXPECT_TRUE(box.visible());
    clock.advance(2000);
    EXPECT_EQ(box.y(), 0);
}

TEST_F(Tweens, ANewTweenTakesOverWhenItStartsAndOnlyAnOutrightLoserNeverCompletes) {
    TweenEngine::to(box, 1, {.x = 100, .y = 100, .onComplete = note("keeps y")});
    TweenEngine::to(box, 1, {.autoAlpha = 0, .onComplete = note("loses all")});
    // Takes x and alpha at 0.5 s, when its delay ends, not when it is made. The first tween still
    // has y and completes, while the second has lost its only property and must stay silent.
    TweenEngine::to(box, 0.1, {.x = -5, .alpha = 1, .delay = 0.5});

    clock.advance(400);
    EXPECT_GT(box.x(), 50);
    clock.advance(1000);
    EXPECT_EQ(QPointF(box.x(), box.y()), QPointF(-5, 100));
    EXPECT_TRUE(box.visible());
    EXPECT_EQ(notes, QStringList{"keeps y"});
}

TEST_F(Tweens, OneThatEndsInTheFrameOfATakeOverStillCompletes) {
    // Fifteen runs of 0.1 s after the delay end at 1.604 s, 2 ms after the next tween starts. Both
    // moments fall between the same two frames, and the shake must still complete, before the
    // return.
    TweenEngine::to(box, 0.1,
                    {.x = 10, .delay = 0.104, .repeat = 14, .ease = Ease::Linear, .onComplete = note("shake")});
    TweenEngine::to(box, 0.1, {.x = 0, .delay = 1.602, .onComplete = note("return")});

    clock.advance(731);
    // After 730 ms of frames, 730 - 104 = 626 ms have been played: six whole runs and 26 ms of the
    // seventh, hence 2.6 of 10.
    EXPECT_NEAR(box.x(), 2.6, 0.01) << "each run starts from the start again";
    clock.advance(2000);
    EXPECT_EQ(notes, (QStringList{"shake", "return"}));
    EXPECT_EQ(box.x(), 0);
}

TEST_F(Tweens, ChainsKeepTheirTimeAtAnyFrameRate) {
    clock.setFrameRate(7);
    // A frame lasts about 143 ms, longer than one tween. Each new tween must start where the last
    // one ended; counted from the frame instead, about 70 would fit into ten seconds, not 100.
    Callback step = [&] { TweenEngine::to(box, 0.1, {.x = by(1), .ease = Ease::Linear, .onComplete = step}); };
    step();
    clock.advance(10'000);
    EXPECT_NEAR(box.x(), 100, 1.5);
}

TEST_F(Tweens, PausingHoldsTweensAndCallsOldAndNew) {
    TweenEngine::to(box, 1, {.x = 100, .ease = Ease::Linear});
    clock.advance(501);
    TweenEngine::pauseAll();
    TweenEngine::delayedCall(0.2, note("called"));
    clock.advance(5000);
    // Pauses do not add up: after two of them a single resume is enough. The call made during the
    // pause counts its 0.2 s from the resume.
    TweenEngine::pauseAll();
    TweenEngine::resumeAll();

    clock.advance(100);
    EXPECT_NEAR(box.x(), 60, 0.01);
    EXPECT_TRUE(notes.isEmpty());
    clock.advance(120);
    EXPECT_EQ(notes, QStringList{"called"});
}

TEST_F(Tweens, NothingCompletesOnceKilledOrOrphaned) {
    auto doomed = std::make_shared<GpuSprite>();
    TweenEngine::to(*doomed, 1, {.x = 1, .onComplete = note("orphan")});
    TweenEngine::to(box, 1, {.x = 1, .delay = 1, .onComplete = note("waiting")});
    TweenHandle call = TweenEngine::delayedCall(0.5, note("call"));
    // Due 1 ms before the call it kills, within the same frame, so a kill must hold even for what
    // that frame was about to run. It also destroys one target in mid-tween and stops a tween
    // still in its delay.
    TweenEngine::delayedCall(0.499, [&] {
        EXPECT_TRUE(call.isActive());
        call.kill();
        doomed.reset();
        TweenEngine::killTweensOf(box);
    });

    clock.advance(3000);
    EXPECT_EQ(notes, QStringList());
    EXPECT_FALSE(call.isActive());
}

TEST_F(Tweens, ATimelinePlaysInGroupsAndReplaysFromItsFirstStartValues) {
    GpuSprite banner;
    box.setX(960);
    TweenTimeline entry;
    // The second group starts at 0.5 s; there the banner moves until 1 s and the box from 0.75 s
    // to 1.25 s.
    entry.to(box, 0.5, {.x = 1000}).then().from(banner, 0.5, {.y = -200}).to(box, 0.5, {.x = 1100, .delay = 0.25});

    for (int run = 0; run < 2; ++run) {
        entry.play();
        EXPECT_EQ(box.x(), 960);
        clock.advance(490);
        // The banner already stands at its start value although its group has not begun.
        EXPECT_EQ(banner.y(), -200);
        clock.advance(530);
        EXPECT_EQ(banner.y(), 0);
        EXPECT_GT(box.x(), 1000);

        // Takes the box from the timeline, which would have brought it to 1100. The next run must
        // still begin at 960, the value found by the first play, not at -2000.
        TweenEngine::to(box, 0.1, {.x = -2000});
        clock.advance(1000);
        EXPECT_EQ(box.x(), -2000);
    }
}

} // namespace
} // namespace dorplet
