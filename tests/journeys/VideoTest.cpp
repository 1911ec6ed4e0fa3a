/*
 * These tests drive the whole app through the video player: they open it from an activity, tap and
 * drag its controls, and read the outcome from the clock text, the buttons and the decoded
 * picture. Decoding runs in real time while the app has a clock of its own, so playback is awaited
 * through the `playUntil` helpers, and `wait` serves for animations and timeouts. Local servers
 * supply streams that stall, break or are missing, and the failure tests run one visit pattern
 * over a table of such faults.
 */
#include "model/ActivityModel.h"
#include "model/ids/SecId.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TimelineClip.h"
#include "support/Journey.h"
#include "support/ScriptedService.h"
#include "support/Videos.h"
#include "view/video/ConnectionModal.h"
#include "view/video/VideoControls.h"
#include "view/video/VideoPlayer.h"

#include <gmock/gmock.h>

namespace dorplet {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto NO_CONNECTION = "You need an internet connection in order to watch videos";

/// The app on the screen of an activity that has a video.
class VideoJourney : public Journey {
public:
    explicit VideoJourney(QSize screen = {960, 640}) : VideoJourney({.screen = screen}, "tube-rocket") {}

    // Leaves the app on the activity's screen with the player still closed, so that a test can
    // prepare its service before it calls `open`.
    VideoJourney(const Setup& setup, const QString& activity) : Journey(setup) {
        toMainScreen();
        jumpToActivity(activity);
    }

    void open() {
        tap("tab_video");
        waitFor(SecId::VIDEO("*"));
    }

    /// Decoding takes real time, and the player follows it on the app's clock: this lets both run.
    bool playUntil(const std::function<bool()>& condition) {
        // Each check first moves the app on by 0.02 seconds, so the condition sees the state after
        // that step. The result is false if the wait was given up, which callers assert where
        // later steps depend on it.
        return clock().waitUntil([&] {
            wait(0.02);
            return condition();
        });
    }

    // The time alone is not enough, as a drag can set it too; the visible pause button shows that
    // the video is really running.
    bool playUntilSecond(int second) {
        return playUntil([&] { return seconds() >= second && part("btn_pause").visible(); });
    }

    /// In one stride, as each change of the buffer starts their time again.
    bool playUntilControlsHide() {
        return playUntil([&] {
            wait(3.4);
            return !controls().visible();
        });
    }

    /// Brings the controls back if they have gone.
    void wake() {
        tap(centreOf(surface()));
        wait(0.4);
    }

    // The fraction is not clamped: on a track from 100 to 600, 0.5 gives 350 and 1.2 gives 700,
    // beyond its end. Tests use this to drag past either end.
    QPointF onTrack(double fraction) {
        const QRectF track = part("track").boundsIn(nullptr);
        return {track.x() + fraction * track.width(), track.center().y()};
    }

    /// Lets the video play on, for a time that is long enough to see a change that ought not to come.
    void playOn(double seconds) {
        // `end` is computed once, when the lambda is made. The clock counts milliseconds, hence
        // the factor of 1000.
        playUntil([&, end = clock().now() + seconds * 1000] { return clock().now() >= end; });
    }

    VideoPlayer& player() { return view<VideoPlayer>(); }
    VideoControls& controls() { return view<VideoControls>(); }
    ConnectionModal& prompt() { return view<ConnectionModal>(); }
    // The indices here and in `closeButton` follow the order of the player's children. If another
    // type of child stands at this place, the cast throws.
    Bitmap& surface() { return dynamic_cast<Bitmap&>(player().getChildAt(1)); }
    DisplayObject& closeButton() { return player().getChildAt(4); }
    DisplayObject& part(const QString& name) { return clipOf(controls()).child(name); }
    QString time() { return clipOf(controls()).textField().text(); }
    // "01:05" gives 65. The "--:--" shown before the length is known gives 0, as neither half is a
    // number, so a test that must tell the two apart compares `time()` itself.
    int seconds() { return time().left(2).toInt() * 60 + time().right(2).toInt(); }
    static TimelineClip& clipOf(ClassicSprite& view) { return dynamic_cast<TimelineClip&>(view.getChildAt(0)); }
};

TEST(VideoJourney, PlaysPausesSeeksAndCloses) {
    VideoJourney app;
    app.open();
    ASSERT_TRUE(app.playUntilSecond(1));
    // The time can run before a picture has been decoded, and an empty first picture would make
    // the later comparison meaningless.
    ASSERT_TRUE(app.playUntil([&] { return !app.surface().image().isNull(); }));
    const QImage firstPicture = app.surface().image();

    ASSERT_TRUE(app.playUntilControlsHide()) << app.problems().join(' ').toStdString();
    app.wake();
    // Short enough that the controls, just woken, must still be fully opaque.
    app.wait(2.5);
    EXPECT_EQ(app.controls().alpha(), 1);
    app.tap(app.part("btn_pause"));
    // Much longer than the controls stay during playback: while the video is paused they must not
    // hide.
    app.wait(10);
    EXPECT_TRUE(app.part("btn_play").isShown());

    // The finger ends 400 above the track, so this also shows that only the horizontal part of a
    // drag counts. The drag sets the paused video going again, which `playUntilSecond` below
    // confirms.
    app.drag(app.centreOf(app.part("btn_playback")), app.onTrack(0.5) - QPointF(0, 400));
    const int middle = app.seconds();
    EXPECT_GT(middle, 20);
    EXPECT_NEAR(app.centreOf(app.part("btn_playback")).x(), app.onTrack(0.5).x(), 1);
    ASSERT_TRUE(app.playUntilSecond(middle + 1));
    EXPECT_TRUE(app.playUntil([&] { return app.surface().image() != firstPicture; }));

    // Dragged beyond the end, the video stays on its last frame and offers to play again; dragged back, it plays again.
    app.wake();
    app.drag(app.centreOf(app.part("btn_playback")), app.onTrack(1.2));
    // Half the track was `middle` seconds, so the whole is twice that, give or take the rounding
    // of the clock text.
    EXPECT_NEAR(app.seconds(), 2 * middle, 1);
    ASSERT_TRUE(app.playUntil([&] { return app.part("btn_play").visible(); }));
    app.playOn(4);
    EXPECT_TRUE(app.part("btn_play").isShown());
    EXPECT_FALSE(app.surface().image().isNull());
    app.drag(app.centreOf(app.part("btn_playback")), app.onTrack(-0.2));
    EXPECT_EQ(app.time(), "00:00");
    EXPECT_TRUE(app.playUntilSecond(1));

    // The second tap lands on the fading view.
    app.tap(app.closeButton());
    app.wait(0.1);
    app.tap(app.closeButton());
    app.wait(2);
    EXPECT_EQ(app.state(), app.activityState());
    EXPECT_FALSE(app.player().visible());
    // Closing must also let go of the last picture, or the next visit would begin with it.
    EXPECT_TRUE(app.surface().image().isNull());
    EXPECT_THAT(app.problems(), IsEmpty());
}

TEST(VideoJourney, AtTheEndOffersToPlayAgainFromTheStart) {
    VideoJourney app;
    app.open();
    ASSERT_TRUE(app.playUntilSecond(1));
    app.wake();
    // Far enough from the end for the controls to hide before it.
    app.drag(app.centreOf(app.part("btn_playback")), app.onTrack(0.9));
    ASSERT_TRUE(app.playUntilControlsHide());
    ASSERT_TRUE(app.playUntil([&] { return app.part("btn_play").isShown(); }));
    // The filled part of the track must reach its full width, not stop at the last time reported.
    EXPECT_NEAR(app.part("track_progress").width(), app.part("track").width(), 1);
    const QImage lastPicture = app.surface().image();
    EXPECT_FALSE(lastPicture.isNull());
    app.playOn(5);
    app.screenshot("video-end");
    EXPECT_TRUE(app.part("btn_play").isShown());
    EXPECT_EQ(app.surface().image(), lastPicture);

    app.tap(app.part("btn_play"));
    EXPECT_EQ(app.time(), "00:00");
    ASSERT_TRUE(app.playUntilSecond(1));
    // Playback resumed from near the end would show a far later time than this.
    EXPECT_LT(app.seconds(), 10);
    EXPECT_THAT(app.problems(), IsEmpty());
}

TEST(VideoJourney, AnEmptyBufferPausesAndAFullOneResumesUnlessTheUserPaused) {
    VideoJourney app;
    TestServer server;
    server.serve("/", stallingVideo());
    app.open();
    // Starts the stalling stream afresh and waits until its length is known and the player has
    // paused by itself for want of data. Both halves are needed, as the play button may be visible
    // before anything has arrived.
    const auto stall = [&] {
        app.player().playVideo(server.url());
        app.controls().reset();
        return app.playUntil([&] { return app.time() != "--:--" && app.part("btn_play").visible(); });
    };

    ASSERT_TRUE(stall());
    server.release();
    EXPECT_TRUE(app.playUntilSecond(app.seconds() + 1));

    ASSERT_TRUE(stall());
    app.wake();
    // With the buffer empty, the first tap asks to play and the second withdraws that. The pause
    // is now the user's own, so the data released next must not start the video.
    app.tap(app.part("btn_play"));
    app.tap(app.part("btn_pause"));
    server.release();
    // A second stream, which starts with nothing, shows when the first has had the time to fill its buffer.
    serveVideo(server, "/second");
    const VideoStream second(server.url("second"));
    ASSERT_TRUE(app.playUntil([&] { return second.time() > 0.5; }));
    EXPECT_TRUE(app.part("btn_play").isShown());
}

TEST(VideoJourney, LeavingTheAppPausesTheVideoEvenInTheMiddleOfADrag) {
    VideoJourney app;
    app.open();
    // The second round holds the handle without letting go, so losing the focus has to end the
    // drag as well. The tap on play at the end of each round gets the video running for the next.
    for (const bool drags : {false, true}) {
        ASSERT_TRUE(app.playUntilSecond(1));
        app.wake();
        if (drags)
            app.press(app.centreOf(app.part("btn_playback")));
        app.setFocus(false);
        app.wait(1);
        EXPECT_TRUE(app.part("btn_play").isShown());
        app.setFocus(true);
        app.wait(5);
        EXPECT_TRUE(app.part("btn_play").isShown());
        app.tap(app.part("btn_play"));
    }
}

TEST(VideoJourney, NoTapReachesTheScreenBeneathHoweverFastThePlayerComesAndGoes) {
    VideoJourney app;
    int touchesBeneath = 0;
    // Counts touches that get through to the stage under the player; the count must still be zero
    // after all rounds.
    app.get<GpuDisplay>().stage().touched.add(&app, [&] { ++touchesBeneath; });
    for (int round = 0; round < 20; ++round) {
        app.get<StateNavigator>().request(SecId::VIDEO("tube-rocket"));
        app.waitFor(SecId::VIDEO("*"));
        for (const QPointF point : {QPointF(5, 5), QPointF(960, 640), QPointF(1900, 1270)})
            app.tap(point);
        // The stays grow from 0 to 0.38 seconds and the pauses between visits go from 0 to 0.4, so
        // that the taps and the back button meet the player at many stages of coming and going.
        app.wait(round * 0.02);
        app.pressBack();
        app.waitFor(app.activityState());
        app.wait(round % 5 * 0.1);
    }
    EXPECT_EQ(touchesBeneath, 0);
    app.wait(0.5);
    app.open();
    EXPECT_TRUE(app.playUntilSecond(1));
}

TEST(VideoJourney, FitsEveryScreen) {
    // The expected frames are all 16:9 and are rounded to two decimals. That can move a corner by
    // up to about 0.014, hence the tolerance of 0.02 below.
    const std::pair<QSize, QRectF> cases[] = {{{960, 640}, {30, 116.88, 1860, 1046.25}},
                                              {{1024, 768}, {136.67, 176.88, 1646.67, 926.25}},
                                              {{1920, 1080}, {53.33, 130, 1813.33, 1020}},
                                              {{2400, 1080}, {245.33, 238, 1429.33, 804}}};
    for (const auto& [screen, framed] : cases) {
        const QString name = QString("video-%1x%2").arg(screen.width()).arg(screen.height());
        SCOPED_TRACE(name.toStdString());
        VideoJourney app(screen);
        app.open();
        ASSERT_TRUE(app.playUntilSecond(1));
        // The first pass is framed, the second in full screen, where the picture reaches 30
        // further on each side. Shrinking it by the same 30 must give the frame again: at 960 ×
        // 640, a full picture from 0 to 1920 becomes 30 to 1890.
        for (const double growth : {0, 30}) {
            app.wake();
            app.screenshot(growth ? name + "-full" : name);
            const QRectF shown = app.surface().bounds().adjusted(growth, growth, -growth, -growth);
            EXPECT_LT(QLineF(shown.topLeft(), framed.topLeft()).length(), 0.02);
            EXPECT_LT(QLineF(shown.bottomRight(), framed.bottomRight()).length(), 0.02);
            EXPECT_LE(app.part("track").bounds().right(), app.part("tf").x());
            app.tap(app.part("btn_fullscreen"));
        }
    }
}

TEST(VideoJourney, AnActivityWithoutAVideoPlaysNothing) {
    VideoJourney app;
    app.jumpToActivity("sock-snake");
    // Goes straight to the video state, as this activity has no video to open. The taps that
    // follow must do no harm, and the close button must still lead back.
    app.jumpTo(SecId::VIDEO("none"));
    EXPECT_THAT(app.problems(), Contains("ActivityVideoVo is null, somehow this passed validation."));
    app.tap(app.part("btn_play"));
    app.tap(app.part("btn_playback"));
    app.tap(app.closeButton());
    app.waitFor(app.activityState());
}

/// A video service as hostile as it comes; the first visit of some is in full screen.
struct Failure {
    const char* name;
    /// Without one, the video's address refuses every connection.
    std::function<void(TestServer&)> spoil;
    // Such a visit needs a video that plays, so the fault is brought in only after it.
    bool isInFullScreen = false;
};

// GoogleTest finds this by its name and signature, and would otherwise print the bytes of the
// struct.
void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.name;
}

class VideoFailure : public testing::TestWithParam<Failure> {};

// The video is served whole at first, spoilt before the visit under test and mended at the end. At
// each failure the prompt must appear, go away when answered and leave the play and close buttons
// within reach.
TEST_P(VideoFailure, SaysSoAndLeavesTheWayOutOpen) {
    const Failure& failure = GetParam();
    ScriptedService service;
    QJsonObject activity = ScriptedService::activity("kite");
    if (failure.spoil) {
        QJsonObject video = activity["video"].toObject();
        video["src"] = service.url("film");
        // `toObject` returned a copy, so the changed video has to be put back into the activity.
        activity["video"] = video;
        serveVideo(service, "/film");
    }
    service.publish(1, {activity});
    VideoJourney app({.screen = {960, 640}, .service = service.url()}, "kite");
    const auto answer = [&] {
        app.tap(app.clipOf(app.prompt()).child("btn_ok"));
        app.wait(0.5);
        EXPECT_FALSE(app.prompt().isShown());
        EXPECT_EQ(app.state(), SecId::VIDEO("film"));
        EXPECT_TRUE(app.isWhollyOnScreen(app.closeButton()));
        EXPECT_TRUE(app.part("btn_play").isShown());
    };

    // The player was last left in full screen, and the failing visit must show its close button
    // all the same.
    if (failure.isInFullScreen) {
        app.open();
        ASSERT_TRUE(app.playUntilSecond(1));
        app.wake();
        app.tap(app.part("btn_fullscreen"));
        app.pressBack();
        app.waitFor(app.activityState());
        app.wait(0.5);
    }
    if (failure.spoil)
        failure.spoil(service);
    app.open();
    ASSERT_TRUE(app.playUntil([&] { return app.prompt().isShown(); }));
    app.wait(0.3);
    app.screenshot(QString("video-fails-") + failure.name);
    EXPECT_THAT(app.texts(), Contains(NO_CONNECTION));
    EXPECT_THAT(app.problems().join(' ').toStdString(), HasSubstr("cannot be played"));
    EXPECT_TRUE(app.isWhollyOnScreen(app.closeButton()));
    answer();
    app.screenshot(QString("video-fails-") + failure.name + "-answered");

    // Another try fails the same way; once the service has mended, the video plays on the next visit.
    app.tap(app.part("btn_play"));
    ASSERT_TRUE(app.playUntil([&] { return app.prompt().isShown(); }));
    answer();
    if (failure.spoil)
        serveVideo(service, "/film");
    app.pressBack();
    app.waitFor(app.activityState());
    app.wait(0.5);
    app.open();
    // Without a spoiler there is nothing to mend: the address keeps refusing, and the prompt has
    // to come again.
    if (failure.spoil) {
        EXPECT_TRUE(app.playUntilSecond(1));
        EXPECT_FALSE(app.prompt().isShown());
    } else {
        ASSERT_TRUE(app.playUntil([&] { return app.prompt().isShown(); }));
        answer();
    }
    app.tap(app.closeButton());
    app.waitFor(app.activityState());
}

// Each spoiler replaces or removes what is served at "/film". The cut position multiplies before
// it divides, as 6 / 10 alone would be 0 in integers; a video of 1,000,000 bytes breaks at
// 600,000.
const Failure FAILURES[] = {
    {"refused"},
    {"missing", [](TestServer& server) { server.stopServing("/film"); }, true},
    {"page", [](TestServer& server) { server.serve("/film", TestServer::Reply::with("<html>Log in</html>")); }},
    {"cut", [](TestServer& server) { server.serve("/film", videoBreakingAt(testVideo().size() * 6 / 10, true)); },
     true},
    {"silent", [](TestServer& server) { server.serve("/film", TestServer::Reply::with(testVideo()).held()); }},
    {"stall", [](TestServer& server) { server.serve("/film", videoBreakingAt(testVideoMediaStart() + 8000, false)); },
     true},
};

// The names become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(VideoJourney, VideoFailure, testing::ValuesIn(FAILURES),
                         [](const auto& failure) { return std::string(failure.param.name); });

// 59.5 rounds up to 60 and so gives "01:00"; split first, it would give "00:60". Minutes are not
// carried into hours, so 3660 seconds are "61:00".
TEST(VideoTime, IsRoundedUpBeforeItIsSplit) {
    for (const auto& [seconds, text] :
         {std::pair{0.0, "00:00"}, {0.2, "00:01"}, {59.5, "01:00"}, {125.3, "02:06"}, {3660.0, "61:00"}})
        EXPECT_EQ(VideoPlayer::timeText(seconds), text);
}

} // namespace
} // namespace dorplet
