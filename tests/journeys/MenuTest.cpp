/*
 * Drives the whole app on a simulated clock and checks the settings menu, the paged help it opens
 * and the character that peeks in now and then. Each test builds its own MenuJourney, which has
 * already walked to the how-long screen, then taps by image or point and lets time run before it
 * looks again. The helpers build on each other, from openMenu() through choose() to openHelp().
 * nextPeek() moves the clock itself, so where one call ends decides what the next one measures.
 */
#include "model/ActivityModel.h"
#include "model/ResolutionModel.h"
#include "model/StateModel.h"
#include "model/ids/GfxId.h"
#include "model/ids/SecId.h"
#include "signals/SignalModal.h"
#include "support/Journey.h"
#include "view/character/RandomDorplet.h"
#include "view/maker/Maker.h"
#include "view/maker/MakerLocation.h"

#include <gmock/gmock.h>

namespace dorplet {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

const QString HELP_OVER_DURATION = QString(SecId::MAKER_DURATION) + StateNavigator::DYNAMIC + SecId::HELP;

/// On the how-long screen, 2.1 s after the strip was entered.
class MenuJourney : public Journey {
public:
    explicit MenuJourney(QSize screen = {960, 640}) : Journey({.screen = screen}) {
        toMainScreen();
        jumpTo(SecId::MAKER_DURATION);
    }

    void openMenu() {
        tap(GfxId::ICON_SETTINGS);
        wait(1);
    }

    void choose(const char* icon) {
        openMenu();
        tap(icon);
    }

    void openHelp() {
        choose(GfxId::NAV_ICON_HELP);
        waitFor(HELP_OVER_DURATION);
    }

    bool isMenuOpen() { return findImage(GfxId::NAV_ICON_HOME); }
    bool showsClassicLayer() { return get<GpuDisplay>().classicOverlay().visible(); }
    bool isPeeking() { return view<RandomDorplet>().getChildAt(0).isShown(); }

    /// The seconds until the next peek begins; none if it does not within a minute.
    std::optional<double> nextPeek() {
        // The start is taken before a running peek is waited out, so a call made just as one
        // begins yields the gap from start to start. The clock counts milliseconds: from 20'000 to
        // a peek at 38'000 makes 18 seconds.
        const double start = clock().now();
        clock().advanceUntil([&] { return !isPeeking(); }, 10'000);
        if (!clock().advanceUntil([&] { return isPeeking(); }, 60'000))
            return std::nullopt;
        return (clock().now() - start) / 1000;
    }
};

TEST(Menu, EveryEntryLeadsToItsScreenAndClosesTheMenu) {
    for (const auto& [icon, state] : {std::pair<const char*, QString>{GfxId::NAV_ICON_HOME, SecId::MAIN_SCREEN},
                                      {GfxId::NAV_ICON_GENERATOR, SecId::MAKER_LOCATION},
                                      {GfxId::NAV_ICON_ACTIVITIES, SecId::ALL_ACTIVITIES},
                                      {GfxId::NAV_ICON_HELP, HELP_OVER_DURATION}}) {
        SCOPED_TRACE(icon);
        MenuJourney app;
        app.choose(icon);
        app.waitFor(state);
        app.wait(0.6);
        EXPECT_FALSE(app.isMenuOpen());
        EXPECT_TRUE(app.showsClassicLayer());
        EXPECT_EQ(app.view<Maker>().visible(), state.startsWith(SecId::MAKER));
        EXPECT_THAT(app.problems(), IsEmpty());
    }
}

TEST(Menu, HomeRewindsTheStripAtOnce) {
    MenuJourney app;
    app.choose(GfxId::NAV_ICON_HOME);
    EXPECT_EQ(app.view<MakerLocation>().localToGlobal({}), QPointF(960, 640));
}

TEST(Menu, ShieldsTheScreenAndClosesOnATapBesideItsEntries) {
    MenuJourney app;
    // The centres are taken while the menu is closed, as the taps aim at controls lying beneath
    // it. Had the one on the next button got through, the state check at the end would fail.
    const QPointF onNext = app.centreOf(app.image(GfxId::MAKER_DURATION_BTN_NEXT_BG));
    const QPointF onClosePicture = app.centreOf(app.image(GfxId::ICON_SETTINGS));
    for (const QPointF point : {onNext, onClosePicture, QPointF(960, 220)}) {
        app.openMenu();
        EXPECT_FALSE(app.showsClassicLayer());
        app.tap(point);
        app.wait(0.4);
        EXPECT_FALSE(app.isMenuOpen());
        EXPECT_TRUE(app.showsClassicLayer());
        EXPECT_EQ(app.state(), SecId::MAKER_DURATION);
    }
}

TEST(Menu, ClosesWithItsLayerAndStaysClosedWhileThatFades) {
    MenuJourney app;
    const QPointF icon = app.centreOf(app.image(GfxId::ICON_SETTINGS));
    app.openMenu();
    app.pressBack();
    app.clock().advanceUntil([&] { return app.state() == SecId::MAIN_SCREEN; }, 5000);
    app.wait(0.2);
    app.tap(icon);
    app.toMainScreen();
    EXPECT_TRUE(app.showsClassicLayer());

    // Leaving again just before the delayed entry starts must neither stall the navigator nor displace the icon.
    auto& navigator = app.get<StateNavigator>();
    navigator.request(SecId::MAKER_LOCATION);
    app.waitFor(SecId::MAKER_LOCATION);
    navigator.request(SecId::MAKER_ANIMATION);
    app.waitFor(SecId::MAKER_ANIMATION);
    navigator.request(SecId::MAKER_LOCATION);
    // The icon has to be absent 2.9 s after the request and in place at 3.6 s, so its delayed
    // entry must fall in between.
    app.wait(2.9);
    EXPECT_FALSE(app.findImage(GfxId::ICON_SETTINGS));
    app.wait(0.7);
    EXPECT_EQ(app.centreOf(app.image(GfxId::ICON_SETTINGS)), icon);
    EXPECT_FALSE(app.isMenuOpen());
}

TEST(Menu, FitsEveryScreenShape) {
    // Proportions run from 4:3 to 20:9. The heights all differ, so the trace alone tells which
    // screen failed.
    for (const QSize screen : {QSize(1024, 768), QSize(960, 640), QSize(1280, 720), QSize(1200, 540)}) {
        SCOPED_TRACE(screen.height());
        MenuJourney app(screen);
        EXPECT_TRUE(app.isWhollyOnScreen(app.image(GfxId::ICON_SETTINGS)));
        app.openMenu();
        for (const char* id : {GfxId::NAV_ICON_HOME, GfxId::NAV_ICON_HELP, GfxId::PHOTO_BTN_CLOSE_NEW})
            EXPECT_TRUE(app.isWhollyOnScreen(app.image(id))) << id;
    }
}

TEST(Help, PagesBySwipeAndByDotsAndReopensWhereItWas) {
    MenuJourney app;
    app.openHelp();
    const auto activeDot = [&] { return app.centreOf(app.image(GfxId::HELP_PAGE_ACTIVE)); };
    const QPointF firstDot = activeDot();
    // Help opens on a page before HELP_01, so four swipes reach HELP_04; the fifth must leave that
    // last page centred.
    for (const char* page : {GfxId::HELP_01, GfxId::HELP_02, GfxId::HELP_03, GfxId::HELP_04, GfxId::HELP_04}) {
        app.drag({1400, 640}, {800, 640});
        app.wait(0.6);
        EXPECT_NEAR(app.centreOf(app.image(page)).x(), 960, 3) << page;
    }
    // Five pages give five dots at even spacing, so halfway between dot 1 and dot 5 is dot (1 + 5)
    // / 2 = 3, the page with HELP_02.
    const QPointF thirdDot = (firstDot + activeDot()) / 2;
    app.tap(thirdDot);
    app.wait(0.4);
    EXPECT_TRUE(app.findImage(GfxId::HELP_02));

    app.tap(GfxId::HELP_CLOSE);
    app.waitFor(SecId::MAKER_DURATION);
    app.jumpTo(SecId::MAIN_SCREEN);
    app.jumpTo(SecId::MAKER_DURATION);
    app.openHelp();
    EXPECT_TRUE(app.image(GfxId::HELP_02).texture().hasPixels());
    EXPECT_EQ(activeDot(), thirdDot);
}

TEST(Help, LeavesTheScreenBeneathAlone) {
    MenuJourney app;
    int modals = 0;
    app.get<SignalModal>().add(&app, [&] { ++modals; });
    app.takeSounds();

    app.choose(GfxId::NAV_ICON_HELP);
    // Stops the clock at the first modal signal, when the state model must still name the screen
    // beneath.
    app.clock().advanceUntil([&] { return modals > 0; }, 5000);
    EXPECT_EQ(app.get<StateModel>().currentState(), SecId::MAKER_DURATION);
    app.wait(0.1);
    app.tap(GfxId::HELP_CLOSE);
    app.waitFor(SecId::MAKER_DURATION);
    app.wait(1);

    EXPECT_EQ(modals, 1);
    EXPECT_THAT(app.takeSounds(), IsEmpty());
    EXPECT_FALSE(app.findImage(GfxId::HELP_CLOSE));
    EXPECT_TRUE(app.findImage(GfxId::ICON_SETTINGS));
}

TEST(Peek, ComesNowAndThenAndLetsTapsThrough) {
    MenuJourney app;
    // The constructor has used up 2.1 s since the strip was entered, so a wait of 7.9 s counts as
    // a first peek after 10 s.
    EXPECT_THAT(*app.nextPeek() + 2.1, AllOf(Ge(10), Le(15.1)));
    const std::array gaps{*app.nextPeek(), *app.nextPeek(), *app.nextPeek()};
    EXPECT_THAT(gaps, Each(AllOf(Ge(15), Le(30))));

    auto& clip = static_cast<TimelineClip&>(app.view<RandomDorplet>().getChildAt(0));
    const double run = clip.totalFrames() / 24.0;
    EXPECT_LE(clip.boundsIn(nullptr).right(), 0);
    app.wait(1);
    EXPECT_EQ(clip.x(), 20);
    app.screenshot("peek");
    app.tap(GfxId::MAKER_DURATION_BTN_BACK_BG);
    EXPECT_EQ(app.state(), SecId::MAKER_LOCATION);

    // One second has passed already, so, leaving aside the tap, the clip must still show at 2 *
    // run + 1.2 s and be gone 0.2 s later. With 48 frames, run is 2 and the limits are 5.2 and 5.4
    // s.
    app.wait(2 * run + 0.2);
    EXPECT_TRUE(app.isPeeking());
    app.wait(0.2);
    EXPECT_FALSE(app.isPeeking());
}

TEST(Peek, StaysAwayFromHelpTheLastStepAndTheMainScreen) {
    MenuJourney app;
    ASSERT_TRUE(app.nextPeek());
    app.openHelp();
    app.wait(0.1);
    EXPECT_FALSE(app.isPeeking());
    // Gaps between peeks are at most 30 s, so the full minute that nextPeek() waits is enough to
    // show that none is due.
    EXPECT_FALSE(app.nextPeek());
    app.tap(GfxId::HELP_CLOSE);
    app.get<ActivityModel>().is_last_step_active = true;
    EXPECT_FALSE(app.nextPeek());
    app.get<ActivityModel>().is_last_step_active = false;
    EXPECT_TRUE(app.nextPeek());

    app.jumpTo(SecId::MAIN_SCREEN);
    EXPECT_FALSE(app.isPeeking());
    EXPECT_FALSE(app.nextPeek());
}

} // namespace
} // namespace dorplet
