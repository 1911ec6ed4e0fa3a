/*
 * Follows the app from its splash through the intro and the first download to the main screen,
 * with services that are absent, refuse, answer too much or name a bad host. Each test builds a
 * Journey, which plays the app on a virtual clock, and acts on it by taps and waits; waitFor also
 * returns the virtual seconds that passed, which many expectations rest on. The replies come from
 * a ScriptedService, a plain TestServer or a Firehose. The last tests cover the main screen's
 * buttons and the busy indicator.
 */
#include "framework/persistence/IPersistantDataModel.h"
#include "model/ActivityModel.h"
#include "model/ResolutionModel.h"
#include "model/ids/GfxId.h"
#include "model/ids/SecId.h"
#include "model/ids/SndId.h"
#include "model/ids/UserDataId.h"
#include "platform/display/TimelineClip.h"
#include "service/ActivityService.h"
#include "signals/view/MakerScreenIntroSignal.h"
#include "support/Firehose.h"
#include "support/Gzip.h"
#include "support/Journey.h"
#include "support/Memory.h"
#include "support/ScriptedService.h"
#include "support/TestServer.h"
#include "view/components/BusyView.h"
#include "view/components/Spinner.h"
#include "view/mainscreen/Banner.h"

#include <gmock/gmock.h>

namespace dorplet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The graphics' names do not match what the buttons do: the tests below show that MAIN_BTN_MAKE
// leads to all activities and MAIN_BTN_PHOTOS to the maker.
constexpr auto SEE_ALL_BUTTON = GfxId::MAIN_BTN_MAKE;
constexpr auto MAKE_BUTTON = GfxId::MAIN_BTN_PHOTOS;

TEST(Launch, TakesANewUserThroughTheDownloadAndAReturningOneStraightHome) {
    Journey app;
    // Neither this tap nor the one on the intro may shorten anything: the expected times are those
    // of an untouched launch.
    app.tap({960, 640});
    EXPECT_NEAR(app.waitFor(SecId::INTRO), 5, 0.05);
    app.tap({960, 640});
    // The intro lasts 95 / 24 = 3.96 s, so after these 2.3 s about 1.66 s remain until the main
    // screen.
    app.wait(2.3);
    EXPECT_THAT(app.takeSounds(), ElementsAre(SndId::DORPLETS_TINKER_LOOM));
    // The download takes no virtual time.
    EXPECT_NEAR(app.waitFor(SecId::MAIN_SCREEN), 95.0 / 24 - 2.3, 0.1);
    EXPECT_THAT(app.takeSounds(), ElementsAre(SndId::DORPLET_GIGGLE));
    app.toMainScreen();
    EXPECT_TRUE(app.get<ActivityModel>().hasData());
    EXPECT_THAT(app.texts(), ElementsAre("v1.0.0"));
    EXPECT_THAT(app.takeSounds(), Not(Contains(SndId::FIND_ACTIVITY)));
    EXPECT_THAT(app.problems(), IsEmpty());

    // With the service gone, the data that the restarted app shows can only be what it stored the
    // first time.
    app.stopService();
    app.restart();
    app.toMainScreen();
    EXPECT_TRUE(app.get<ActivityModel>().hasData());
    // Heard by the returning user only; the first launch above was checked for its absence.
    EXPECT_THAT(app.takeSounds(), Contains(SndId::FIND_ACTIVITY));
}

TEST(Launch, FitsEveryScreenSpeaksTheChildsLanguageAndRecoversOnceTheServiceIsUp) {
    struct Device {
        QSize screen;
        QString language;
        QString failure;
        QString retry;
    };
    // Each row gives the text of the failure and of its button. Note that zh-HK gets the English
    // texts, while zh-CHT and zh-TW get Chinese ones.
    const Device devices[]{
        {{1024, 768}, "de", "Oh nein!", "Nochmal"},         {{1920, 1280}, "en-GB", "Oh no!", "Try again"},
        {{1920, 1080}, "ko-KR", "이런!", "다시 해 보기"},   {{2400, 1080}, "ru", "Ой!", "Ещё раз"},
        {{480, 320}, "fr", "Oh non", "Réessayer"},          {{2048, 1536}, "zh-CHT", "哎呀", "再試一次"},
        {{1280, 720}, "es", "No hemos podido", "Otra vez"}, {{960, 640}, "es-MX", "No pudimos", "Otra vez"},
        {{1024, 768}, "it", "Oh no!", "Riprova"},           {{2400, 1080}, "nl", "O nee!", "Nog een keer"},
        {{1920, 1080}, "pl", "Ojej!", "Jeszcze raz"},       {{1024, 768}, "pt", "Oh, não!", "Outra vez"},
        {{1920, 1080}, "zh-HK", "Oh no!", "Try again"},     {{2400, 1080}, "zh-TW", "無法載入", "再試一次"}};
    for (const auto& [screen, language, failure, retry] : devices) {
        const QString name = QString("launch-%1x%2-%3-").arg(screen.width()).arg(screen.height()).arg(language);
        SCOPED_TRACE(qPrintable(name));
        Journey app({.screen = screen, .language = language, .boots = false});
        // Stopped before any virtual time passes, so the first download is bound to fail and bring
        // up the popup.
        app.stopService();
        app.screenshot(name + "0-image");
        app.wait(4);
        EXPECT_TRUE(app.isWhollyOnScreen(app.waitForText("Dorplet")));
        app.screenshot(name + "1-splash");
        app.waitFor(SecId::INTRO);
        app.wait(3.8);
        app.screenshot(name + "2-intro");

        TextField& error = app.waitForText(failure);
        app.wait(2.1);
        app.screenshot(name + "3-failure");
        EXPECT_TRUE(app.isWhollyOnScreen(error));
        EXPECT_GE(error.shownFontSize(), 50);
        // Wrapping a text replaces spaces by line breaks, so both sides are compared without any
        // white space. What still differs is text that did not fit.
        EXPECT_EQ(error.shownLines().join("").simplified().remove(' '), error.text().simplified().remove(' '))
            << "nothing is cut off";

        // The service must be up before the tap below, because the retry calls it at once.
        app.startService();
        TextField& button = app.waitForText(retry);
        EXPECT_TRUE(app.isWhollyOnScreen(button));
        EXPECT_EQ(button.shownLines().size(), 1);
        app.tap(button);
        app.toMainScreen();
        app.screenshot(name + "4-home");
        const GpuImage& seeAll = app.image(SEE_ALL_BUTTON);
        const GpuImage& make = app.image(MAKE_BUTTON);
        EXPECT_TRUE(app.isWhollyOnScreen(seeAll) && app.isWhollyOnScreen(make));
        // The two buttons must not overlap, even on the narrowest screen.
        EXPECT_LT(seeAll.boundsIn(nullptr).right(), make.boundsIn(nullptr).left());
        // The filler belongs to wide screens only: 1280x720 has a ratio of 1.78 and shows it,
        // 960x640 has 1.5 and does not.
        EXPECT_EQ(app.findImage(GfxId::FILLER_LANDING) != nullptr, screen.width() >= 1.65 * screen.height());
    }
}

TEST(Launch, TriesFourTimesThenShowsTheServersWordsAsTheyStand) {
    // Markup and an ampersand, which must appear literally. A text field that read them as HTML
    // would swallow the tag and blow up the font.
    const QByteArray complaint = "<font size='400'>Closed</font> & gone";
    TestServer server;
    // The 5000 exclamation marks make the message far too long for the popup at its normal size;
    // it may shrink, but not below 24.
    server.serve("/", TestServer::Reply::with(R"({"sc": false, "msg": ")" + complaint + QByteArray(5000, '!') + "\"}"));
    Journey app({.service = server.url()});

    // The server's count runs on over both rounds: 4 calls for the first failure, 8 once the retry
    // has failed too.
    for (const int calls : {4, 8}) {
        TextField& error = app.waitForText("Oh no!");
        EXPECT_THAT(error.text().toStdString(), HasSubstr(complaint.toStdString()));
        EXPECT_GE(error.shownFontSize(), 24);
        // Time for stray calls to show up: while the popup stands, no further try may be made.
        app.wait(5);
        EXPECT_EQ(server.requests("/api/activity/get_all_activities/").size(), calls);
        app.tap(app.waitForText("Try again"));
    }
    // The sounds have piled up since the launch, so this covers the retries as well: the
    // announcement is not repeated.
    EXPECT_EQ(app.takeSounds().count(SndId::JUST_A_MINUTE), 1);
}

TEST(Launch, EachTryIsSeenToBeMadeAndTheAttemptsAreSpacedOut) {
    // Without a network, each of the four series makes three attempts, a second and then two seconds apart. A service
    // that says no at once still leaves the panel standing for a second and a half.
    TestServer refusing;
    refusing.serve("/", TestServer::Reply::with(R"({"sc": false, "msg": "Closed"})"));
    // The second value is the time in seconds that the panel must stand: 4 * 3 = 12 without a
    // network, 1.5 after a refusal.
    const std::pair<QString, double> services[]{{"", 4 * 3.0}, {refusing.url(), 1.5}};
    for (const auto& [service, standing] : services) {
        SCOPED_TRACE(qPrintable(service));
        Journey app({.service = service, .boots = false});
        app.stopService();
        app.wait(1);
        app.waitFor(SecId::FIRST_TIME_DOWNLOAD);
        const double entered = app.clock().now();
        app.waitForText("Oh no!");
        // The clock counts milliseconds, hence the factor.
        EXPECT_GE(app.clock().now() - entered, standing * 1000);

        // Counts the calls in the app's own messages, since without a network none of them reaches
        // a server.
        const auto calls = [&] { return app.messages().filter("get_all_activities").size(); };
        const qsizetype callsBefore = calls();
        app.tap(app.waitForText("Try again"));
        EXPECT_EQ(app.findText("Oh no!"), nullptr);
        EXPECT_GT(calls(), callsBefore) << "the retry is at once";
        // Stops a tenth of a second short of the earliest failure, when the panel must still be
        // standing without the popup.
        app.wait(standing - 0.1);
        app.screenshot(QString("retry-%1-standing").arg(standing));
        EXPECT_EQ(app.findText("Oh no!"), nullptr);
        EXPECT_NE(app.findText("Loading Activities..."), nullptr);
        app.waitForText("Oh no!");
        app.wait(0.5);
        app.screenshot(QString("retry-%1-failed-again").arg(standing));
    }
}

TEST(Launch, ACatalogueThatWouldUnpackToAGigabyteFailsEachTryAtOnce) {
    ScriptedService server;
    // The header declares the body as compressed, so few bytes are sent and the size appears only
    // in unpacking.
    server.serve(server.CATALOGUE_CALL, TestServer::Reply::with(gzippedZeros(1024), 200, "Content-Encoding: gzip\r\n"));
    Journey app({.service = server.url()});
    app.waitFor(SecId::FIRST_TIME_DOWNLOAD);
    const double entered = app.clock().now();
    const TextField& error = app.waitForText("Oh no!");
    // As without a network: four series of three attempts, a second and then two seconds apart.
    EXPECT_LT(app.clock().now() - entered, 4 * 3'000 + 1'000);
    EXPECT_THAT(error.text().toStdString(), HasSubstr("Decompression failed"));
    // Four series of three attempts. More would mean that this failure is retried differently from
    // a missing network.
    EXPECT_EQ(server.attempts(server.CATALOGUE_CALL).size(), 12);
}

/// The memory of a journey up to the popup of a catalogue call that failed, in megabytes.
struct MemoryToThePopup {
    /// The most body that the call held at any of its progress reports.
    double held = 0;
    /// The most live memory above what the journey held when the wait began, while no attempt ran: between attempts,
    /// and once the popup was up.
    double kept = 0;
};

// Waits until the popup is up and samples memory on the way. It stops early once more than 1024 MB
// are kept, so that a leak fails the test instead of exhausting the machine.
MemoryToThePopup waitForThePopup(Journey& app, const QString& screenshot) {
    const double start = liveMegabytes();
    MemoryToThePopup memory;
    // The handler below writes to the local memory, so it is registered under an owner that lives
    // no longer than this call.
    const Trackable probe;
    app.get<ActivityService>().statsMonitor().onProgress.add(&probe, [&](const QueueLoadStats& call) {
        // Divides by 2^20, so 67,108,864 bytes count as 64.
        memory.held = std::max(memory.held, static_cast<double>(call.bytesLoaded) / (1 << 20));
    });
    // Virtual time moves on only while no answer is under way.
    const auto isIdleUntil = [&](bool done) {
        // Runs each time the clock checks its condition. Being a maximum, it also keeps a peak
        // that has gone again before the popup.
        memory.kept = std::max(memory.kept, liveMegabytes() - start);
        return done || memory.kept > 1024;
    };
    const bool failed =
        app.clock().advanceUntil([&] { return isIdleUntil(app.findText("Oh no!") != nullptr); }, 60'000);
    // Going over the ceiling ends the wait just as the popup does, so both have to be checked.
    EXPECT_TRUE(failed && memory.kept <= 1024) << memory.kept << " MB";
    app.wait(1);
    app.screenshot(screenshot);
    // Called only for its sample: the popup has been up for a second, and what is still held now
    // counts as kept.
    isIdleUntil(true);
    return memory;
}

TEST(Launch, ACatalogueThatNeverEndsFailsEachTryAtItsLimitAndGivesItsMemoryBack) {
    // Must agree with the size that the app's message names below.
    constexpr double LIMIT = 64;
    // Far beyond the limit: a service stuck in a loop.
    constexpr qint64 ENDLESS = qint64(1) << 30;
    // The same journey, to the same popup, where each attempt fails at its head.
    TestServer failing;
    failing.serve("/", TestServer::Reply::with("", 500));
    MemoryToThePopup plain;
    {
        ScriptedService server;
        // Redirected like the endless catalogue below, so that the two journeys differ only in how
        // the answer fails.
        server.serve(server.CATALOGUE_CALL, TestServer::Reply::redirectTo(failing.url()));
        Journey app({.service = server.url()});
        plain = waitForThePopup(app, "failing-catalogue");
        EXPECT_THAT(app.findText("Oh no!")->text().toStdString(), HasSubstr("status 500"));
    }
    // The ways in which HTTP marks the end of a body. Only an announced length can be refused at
    // the head; with the others the app has to count what arrives.
    const std::pair<const char*, Firehose::Framing> framings[] = {
        {"chunked", Firehose::Framing::Chunked},
        {"until the hang-up", Firehose::Framing::UntilHangUp},
        {"announced", Firehose::Framing::Announced},
    };
    for (const auto& [name, framing] : framings) {
        SCOPED_TRACE(name);
        // The body begins like a real catalogue, so nothing but its size speaks against it.
        Firehose endless(framing, ENDLESS, R"({"sc": true, "rsp": {"activities": [)");
        ScriptedService server;
        server.serve(server.CATALOGUE_CALL, TestServer::Reply::redirectTo(endless.url()));
        Journey app({.service = server.url()});
        const MemoryToThePopup memory =
            waitForThePopup(app, QString("endless-catalogue-%1").arg(name).replace(u' ', u'-'));
        EXPECT_THAT(app.findText("Oh no!")->text().toStdString(), HasSubstr("The answer is larger than 64 MB"));
        EXPECT_EQ(endless.numAnswered(), 12) << "four series of three attempts";
        // What the process holds at its peak also counts what Qt has read ahead of the app, which on a busy machine
        // is seen to reach a gigabyte: only what the call itself holds has a bound.
        EXPECT_LE(memory.held, LIMIT) << "megabytes held at the most";
        // The popup and the journey take memory of their own. Subtracting the plain run leaves
        // what the endless answers cost, which must stay below 32 MB, half of one full answer.
        EXPECT_LT(memory.kept - plain.kept, LIMIT / 2) << "megabytes kept between attempts or after the popup";

        // A good catalogue on the same journey shows that the app is still usable after twelve
        // aborted answers.
        server.publish(7, {ScriptedService::activity("a")});
        server.behave();
        app.tap(app.waitForText("Try again"));
        app.toMainScreen();
    }
}

TEST(Launch, AHostThatTheServiceNamedAndThatFailsIsAskedForAgainAtTheRetryOrTheNextStart) {
    // Three hosts that fail differently: one does not answer, one has a catalogue but no pictures,
    // and one answers with a web page instead of JSON.
    TestServer dead;
    dead.shutDown();
    ScriptedService withoutPictures;
    withoutPictures.publish(7, {ScriptedService::activity("a")});
    withoutPictures.serve(withoutPictures.IMAGES, TestServer::Reply::with("", 404));
    TestServer parked;
    parked.serve("/", TestServer::Reply::with("<html>For sale</html>"));
    const std::tuple<const char*, const TestServer*, bool> cases[] = {{"dead", &dead, false},
                                                                      {"dead", &dead, true},
                                                                      {"without pictures", &withoutPictures, false},
                                                                      {"parked", &parked, true}};
    for (const auto& [what, named, restarts] : cases) {
        SCOPED_TRACE(std::string(what) + (restarts ? ", restart" : ", retry"));
        ScriptedService server;
        server.publish(7, {ScriptedService::activity("a")});
        // This service is healthy itself, but sends the app to the failing host.
        server.serve(server.HOST_CALL, server.success(QJsonObject{{"host", named->url()}, {"api", "api/activity/"}}));
        Journey app({.service = server.url()});
        app.waitForText("Oh no!");

        // From here on the service names itself. The app gets to the main screen only if it asks
        // for the host again instead of using the one it was given.
        server.behave();
        if (restarts)
            app.restart();
        else
            app.tap(app.waitForText("Try again"));
        app.toMainScreen();
        EXPECT_TRUE(app.get<ActivityModel>().hasData());
        // The failing host must not survive in the user data either, or a later start would go
        // back to it.
        EXPECT_EQ(app.get<IPersistantDataModel>().getValue(UserDataId::LAST_KNOWN_HOST), server.url());
    }
}

TEST(Launch, TheDownloadPanelStandsWhollyOnEveryScreenAndBlocksTheMainScreen) {
    // Where held replies would stop the clock for good, the test passes without checking anything.
    if (!canRunPastHeldReplies())
        return;
    for (const QSize screen :
         {QSize(1024, 768), QSize(1920, 1280), QSize(1920, 1080), QSize(2400, 1080), QSize(480, 320)}) {
        const QString name = QString("launch-%1x%2-").arg(screen.width()).arg(screen.height());
        SCOPED_TRACE(qPrintable(name));
        ScriptedService server;
        server.publish(1, {ScriptedService::activity("a"), ScriptedService::activity("b")});
        // Half the pictures never come, so the first bar stops half way.
        server.serve(server.IMAGES, [](const TestServer::Request& request) {
            // Pictures of steps and videos are held and never released; the others arrive at once.
            const auto reply = TestServer::Reply::with(ScriptedService::imageAt(request.path));
            return request.path.contains("step") || request.path.contains("video") ? reply.held() : reply;
        });
        Journey app({.screen = screen, .service = server.url()});
        // The clock normally stands still while an answer is under way. These answers never end,
        // so it has to run on regardless.
        app.clock().setWaitsForOutside(false);
        const TextField& phase = app.waitForText("Loading Activities...");
        const DisplayObject& bar = app.clip("bar");
        EXPECT_TRUE(app.clock().waitUntil([&] { return bar.scaleX() >= 0.5; }));
        app.wait(2.2);
        app.screenshot(name + "downloading");
        // Positions are in the stage's own coordinates, so the centre is at 960 even on a screen
        // 480 pixels wide.
        EXPECT_NEAR(Journey::centreOf(phase).x(), 960, 1);
        EXPECT_TRUE(app.isWhollyOnScreen(app.clip("card")));
        EXPECT_LT(bar.scaleX(), 1);

        // The main screen lies under the panel. If the tap got through, the button would sound and
        // the state would change within the 2 s.
        app.tap(MAKE_BUTTON);
        app.wait(2);
        EXPECT_EQ(app.state(), SecId::FIRST_TIME_DOWNLOAD);
        EXPECT_THAT(app.takeSounds(), Not(Contains(SndId::DORPLET_YIPEE)));
    }
}

TEST(Launch, GoingBackShowsTheSplashAndTheIntroAsBefore) {
    Journey app;
    // Pictures are taken at a fixed virtual time after entering a state. That is what allows the
    // second visit to be compared pixel by pixel with the first.
    const auto pictureAfter = [&](const char* state, double seconds) {
        app.waitFor(state);
        app.wait(seconds);
        return app.stage().screenshot();
    };
    const QImage splash = pictureAfter(SecId::SPLASH, 3);
    const QImage intro = pictureAfter(SecId::INTRO, 3.02);
    app.pressBack();
    EXPECT_EQ(pictureAfter(SecId::SPLASH, 3), splash);
    EXPECT_EQ(pictureAfter(SecId::INTRO, 3.02), intro);
    app.toMainScreen();
}

TEST(MainScreenJourney, ButtonsPulseLeadOnOnceAndAreBackInPlaceAfterwards) {
    Journey app({.screen = {2400, 1080}});
    app.toMainScreen();
    // Taken before the first tap, as the reference for the end of the pulse.
    const QRectF place = app.image(MAKE_BUTTON).boundsIn(nullptr);
    QStringList introsFrom;
    app.get<MakerScreenIntroSignal>().add(&app, [&](const QString& path) { introsFrom << path; });
    app.takeSounds();

    app.tap(MAKE_BUTTON);
    EXPECT_THAT(app.takeSounds(), ElementsAre(SndId::DORPLET_YIPEE));
    app.wait(0.3);
    // A second tap during the pulse. It must neither restart the pulse nor navigate twice: the
    // maker still comes 0.3 + 0.8 = 1.1 s after the first tap, with a single intro signal.
    app.tap(MAKE_BUTTON);
    EXPECT_NEAR(app.waitFor(SecId::MAKER_LOCATION), 0.8, 0.05);
    app.wait(2);
    EXPECT_THAT(introsFrom, ElementsAre(SecId::MAIN_SCREEN));
    EXPECT_FALSE(app.view<Banner>().isShown());

    app.pressBack();
    app.toMainScreen();
    EXPECT_EQ(app.image(MAKE_BUTTON).boundsIn(nullptr), place);

    app.tap(SEE_ALL_BUTTON);
    app.wait(1);
    app.screenshot("spinner");
    // The dimmer is the spinner's lowest child and has to cover the actual screen area, not just
    // the stage.
    const DisplayObject& dimmer = app.view<Spinner>().getChildAt(0);
    EXPECT_TRUE(dimmer.isShown());
    EXPECT_EQ(dimmer.boundsIn(nullptr), app.get<ResolutionModel>().actualArea());
    // Together with the second already waited, the list opens about 1.6 s after the tap.
    EXPECT_NEAR(app.waitFor(SecId::ALL_ACTIVITIES), 0.6, 0.05);
    EXPECT_FALSE(dimmer.isShown());
}

TEST(BusyIndicator, StaysWhenShownDuringItsFadeAndLeavesNothingBehind) {
    Journey app;
    app.toMainScreen();
    auto& gpu = app.get<GpuDisplay>();
    // Looked up afresh at each use, because the clip comes and goes with the indicator.
    const auto clip = [&] { return gpu.classicOverlay().getChildByName("busy_anim"); };
    BusyView busy(gpu);
    // Hiding what was never shown must do no harm to the show that follows.
    busy.hide();
    busy.show();
    app.wait(0.5);
    busy.hide();
    app.wait(0.2);
    // Comes 0.2 s into the fade. If the fade were left running, it would take the clip away or
    // leave it half transparent.
    busy.show();
    app.wait(1);
    app.screenshot("busy");
    ASSERT_NE(clip(), nullptr);
    EXPECT_EQ(clip()->alpha(), 1);

    // Tapped while the indicator is still up, which must block the button. The 2 s below would be
    // enough for the maker to open, as it takes about 1.1 s.
    app.tap(MAKE_BUTTON);
    busy.hide();
    app.wait(2);
    EXPECT_EQ(clip(), nullptr);
    EXPECT_EQ(app.state(), SecId::MAIN_SCREEN);
}

} // namespace
} // namespace dorplet
