/*
 * Plays the maker from the choice of place and duration through the machine's churning and
 * animation to the picked activity, and tries ways of disturbing it: hammering, leaving, going
 * back, losing the focus. MakeJourney starts each test on the first of these screens and offers
 * the shared steps. The screens stand side by side on a strip that pans, so most checks read a
 * screen's offset, the state and the sounds since the last takeSounds. That call empties the list,
 * which is why the tests often make it just to start afresh.
 */
#include "framework/assets/TextureAssets.h"
#include "model/ActivityModel.h"
#include "model/ResolutionModel.h"
#include "model/StateModel.h"
#include "model/ids/GfxId.h"
#include "model/ids/SecId.h"
#include "model/ids/SndId.h"
#include "signals/model/ActivitySelectedSignal.h"
#include "support/Journey.h"
#include "view/maker/MakerAnimation.h"
#include "view/maker/MakerDuration.h"
#include "view/maker/MakerGenerator.h"
#include "view/maker/MakerLocation.h"
#include "view/maker/activity/MakerActivity.h"

#include <gmock/gmock.h>

namespace dorplet {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Tolerance in seconds for moments that can only fall on a frame.
constexpr double A_FEW_FRAMES = 0.06;
/// The navigator waits this long for the menu's layer to leave, while the making animation is already running.
constexpr double MENU_FADE = 0.5;
constexpr auto MAKE = GfxId::MAKER_GENERATOR_BTN_MAKE;
// Named after the duration screen, but the tests tap the same two graphics on the neighbouring
// screens as well.
constexpr auto NEXT = GfxId::MAKER_DURATION_BTN_NEXT_BG;
constexpr auto BACK = GfxId::MAKER_DURATION_BTN_BACK_BG;
constexpr auto COGS = GfxId::MAKER_GENERATOR_COGS_CHAIN;
constexpr auto CHAIN = GfxId::MAKER_GENERATOR_CHAIN;
// Matches whichever activity the machine picks.
const QString ACTIVITY = SecId::MAKER_ACTIVITY("*");

/// On the where screen, reached by a tap on the main screen.
class MakeJourney : public Journey {
public:
    explicit MakeJourney(QSize screen = {960, 640}) : Journey({.screen = screen}) {
        toMainScreen();
        // Counts selections, so that a test can tell one pick from several.
        get<ActivitySelectedSignal>().add(this, [this] { ++picks; });
        tap(GfxId::MAIN_BTN_PHOTOS);
        waitFor(SecId::MAKER_LOCATION);
    }

    /// Ends 0.7 s after the last Next, before the make screen's intro.
    void toMakeScreen() {
        // Two screens lie before the machine: place and duration. Each pan is over within the 0.7
        // s.
        for (int screen = 0; screen < 2; ++screen) {
            tap(NEXT);
            wait(0.7);
        }
        takeSounds();
    }

    void toRestingMakeScreen() {
        toMakeScreen();
        // Outlasts the intro, whose last checked step comes 3.8 s after this point. Back and Make
        // answer only once it has played.
        wait(4);
        takeSounds();
    }

    /// How far right of the screen's centre a screen of the strip stands.
    template <class Screen>
    double offset() {
        return view<Screen>().localToGlobal({}).x() - get<ResolutionModel>().getActualPosition().x();
    }

    /// While it is raised, most of it is off screen.
    const GpuImage& pipe() {
        // Searched by texture, which also finds the pipe while it is out of sight. The image must
        // exist already, because the result is dereferenced as it is.
        const GpuTexture texture = get<TextureAssets>().getTexture(GfxId::MAKER_ANIMATION_TOP);
        const auto images = findAll<GpuImage>();
        return **std::ranges::find(images, texture, &GpuImage::texture);
    }

    bool showsClassicClip() { return std::ranges::any_of(findAll<TimelineClip>(), &TimelineClip::isShown); }

    int picks = 0;
};

TEST(Make, LeadsFromTheChoicesToAMatchingActivityTimeAndAgain) {
    MakeJourney app;
    // The second round shows that the machine, the toy box and the strip are back in their
    // starting positions.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        app.tap(GfxId::ANI_LOCATION_OUTDOOR_BTN_IN);
        app.tap(NEXT);
        app.wait(0.7);
        // Stands for 20 minutes, as the check on the picked activity shows.
        app.tap(GfxId::MAKER_DURATION_LEVER_RED);
        app.tap(NEXT);
        app.wait(5);
        app.takeSounds();

        app.tap(MAKE);
        EXPECT_NEAR(app.waitFor(SecId::MAKER_ANIMATION), 3, A_FEW_FRAMES);
        // The animation started MENU_FADE before its state was reported, so waiting 0.9 s brings
        // it to 1.4 s. The pipe is still raised there, and has come down by 2.1 s.
        app.wait(1.4 - MENU_FADE);
        EXPECT_THAT(app.takeSounds(),
                    ElementsAre(SndId::MAKE_BUTTON, SndId::ACTIVITY_CHURNING, SndId::SCREEN_TRANSITION));
        const DisplayObject& pipe = app.pipe();
        EXPECT_LT(pipe.boundsIn(nullptr).bottom(), 163);
        app.wait(0.7);
        EXPECT_NEAR(pipe.boundsIn(nullptr).top(), 0, 1);
        EXPECT_THAT(app.takeSounds(), ElementsAre(SndId::STEAM_PUMP_HISS));
        EXPECT_FALSE(app.findImage(BACK));

        EXPECT_NEAR(app.waitFor(ACTIVITY), 4.5 - 2.1, A_FEW_FRAMES);
        const IActivity& activity = *app.get<ActivityModel>().getSelectedActivity();
        EXPECT_EQ(app.state(), SecId::MAKER_ACTIVITY(activity.id()));
        EXPECT_EQ(activity.duration(), 20);
        // An activity for both places fits the choice of outdoors too.
        EXPECT_THAT(activity.location(), AnyOf(QString("outdoor"), QString("both")));

        // The pan eases in, so half way through it has come a quarter of the way.
        const double way = app.offset<MakerActivity>();
        // 4 * 2264 - 3 * 2024 = 2984, the distance still to pan. After one second three quarters
        // of it remain, about 2238.
        EXPECT_NEAR(way, 4 * (1924 + 340) - 3 * (1924 + 100), 1);
        app.wait(1);
        EXPECT_NEAR(app.offset<MakerActivity>(), 0.75 * way, 40);
        EXPECT_TRUE(app.findImage(GfxId::ANI_TOY_CLOSE_BOX));
        EXPECT_THAT(app.takeSounds(), ElementsAre(SndId::DORPLET_GIGGLE, SndId::CONVEYOR_BELT));
        app.wait(2.5);
        EXPECT_EQ(app.offset<MakerActivity>(), 0);
        EXPECT_FALSE(app.view<ToyBox>().isShown());

        app.tap(GfxId::BTN_BACK);
        // Back from an activity leads to the first choice, not to the animation that ran before
        // it.
        app.waitFor(SecId::MAKER_LOCATION);
        app.wait(0.6);
        EXPECT_EQ(app.offset<MakerLocation>(), 0);
    }
    EXPECT_THAT(app.problems(), IsEmpty());
}

TEST(Make, PansAfterALeadInAndSoundsOnlyBetweenScreens) {
    MakeJourney app;
    EXPECT_EQ(app.offset<MakerLocation>(), 0);
    // Coming in from the main screen is not a pan, so it has no transition sound.
    EXPECT_THAT(app.takeSounds(), testing::Not(Contains(SndId::SCREEN_TRANSITION)));

    app.tap(NEXT);
    // Still within the lead-in: only the button has sounded. At 0.58 s the pan has already
    // arrived.
    app.wait(0.24);
    EXPECT_EQ(app.offset<MakerLocation>(), 0);
    EXPECT_THAT(app.takeSounds(), ElementsAre(SndId::NEXT_BACK_BUTTON));
    app.wait(0.34);
    EXPECT_EQ(app.offset<MakerDuration>(), 0);
    EXPECT_THAT(app.takeSounds(), ElementsAre(SndId::SCREEN_TRANSITION));
    EXPECT_EQ(app.get<StateModel>().currentState(), SecId::MAKER_DURATION);

    // The second pan has no lead-in, and the first must not overtake it.
    app.tap(NEXT);
    app.wait(0.7);
    app.pressBack();
    app.wait(0.1);
    // Follows the first Back by 0.1 s, while that one is still in its lead-in.
    app.pressBack();
    app.wait(2);
    EXPECT_EQ(app.state(), SecId::MAKER_LOCATION);
    EXPECT_EQ(app.offset<MakerLocation>(), 0);
}

TEST(Make, IntroShowsOffTheMachineAndArmsBack) {
    MakeJourney app;
    app.toMakeScreen();
    // Too early: Back must not answer until the intro is over.
    app.tap(BACK);
    EXPECT_EQ(app.state(), SecId::MAKER_GENERATOR);

    const GpuImage& hand = app.image(GfxId::MAKER_CLOCK_DIAL);
    app.wait(0.3 + 0.7);
    EXPECT_THAT(app.takeSounds(), ElementsAre(SndId::PULLEY_CHAIN));
    EXPECT_FALSE(app.showsClassicClip());
    app.wait(0.2);
    EXPECT_TRUE(app.showsClassicClip());
    EXPECT_FALSE(app.findImage(COGS));

    // Brings the intro to 3.8 s, when the cogs have taken the place of the classic clip.
    app.wait(2.6);
    EXPECT_TRUE(app.findImage(COGS));
    EXPECT_EQ(app.offset<MakerGenerator>(), 0);
    EXPECT_NEAR(hand.rotation(), M_PI / 2, 0.1) << "a quarter into its first slow turn";
    app.wait(4);
    EXPECT_NEAR(hand.rotation(), M_PI / 2, 0.1);

    app.tap(COGS);
    app.tap(BACK);
    EXPECT_EQ(app.state(), SecId::MAKER_DURATION);
    EXPECT_FALSE(app.showsClassicClip());
}

TEST(Make, ChainFollowsTheFingerAndSpringsUp) {
    MakeJourney app;
    app.toRestingMakeScreen();
    const GpuImage& chain = app.image(CHAIN);
    // A fixed point on the chain, so its global position follows each pull.
    const auto monkey = [&] { return chain.localToGlobal({120, 570}); };
    const QPointF grip = monkey();

    app.press(grip);
    app.move(grip - QPointF(0, 200));
    EXPECT_NEAR(monkey().y(), grip.y() - 200, 10);
    // The chain's travel is limited to -400 to 0, however far the finger goes beyond it.
    for (const auto& [fingerY, chainY] : {std::pair{10, -400}, {1270, 0}}) {
        app.move({grip.x(), qreal(fingerY)});
        EXPECT_EQ(chain.y(), chainY);
    }
    app.release({grip.x(), 1270});
    // Once let go, the chain springs from 0 to its resting height of -300, without a sound.
    app.wait(1.1);
    EXPECT_EQ(chain.y(), -300);
    EXPECT_THAT(app.takeSounds(), IsEmpty());

    // A tap without a drag pulls the chain all the way down, this time with its sound.
    app.tap(monkey());
    app.wait(3.1);
    EXPECT_EQ(chain.y(), 0);
    EXPECT_THAT(app.takeSounds(), ElementsAre(SndId::PULLEY_CHAIN));
}

TEST(Make, HammeringMakesOnePickAndLeavesTheScreenInItsSlot) {
    MakeJourney app;
    app.toMakeScreen();
    // Remembered because the screen must end up exactly here, whatever moved it in between.
    const QPointF slot = app.view<MakerGenerator>().position();
    // The presses span 20 * 0.23 = 4.6 s, starting before the intro has ended.
    for (int press = 0; press < 20; ++press) {
        app.wait(0.23);
        app.tap(QPointF(1643, 480));
        app.tap(MAKE);
    }
    app.tap(BACK);
    EXPECT_NEAR(app.waitFor(SecId::MAKER_ANIMATION), 3, A_FEW_FRAMES);
    // Tapped once more during the animation, which must not lead to a second pick either.
    app.tap(MAKE);
    app.wait(10);
    EXPECT_EQ(app.picks, 1);
    EXPECT_EQ(app.view<MakerGenerator>().position(), slot);
}

TEST(Make, WithoutAMatchBackAnswersAgain) {
    MakeJourney app;
    app.toRestingMakeScreen();
    // No activity lasts this long, so the machine finds nothing to pick.
    app.get<ActivityModel>().duration = 45;
    app.tap(MAKE);
    app.wait(4);
    EXPECT_THAT(app.problems().join('\n').toStdString(), HasSubstr("No activity matching criteria"));

    app.get<ActivityModel>().selectActivity(*app.get<ActivityModel>().getAllActivities().front());
    app.wait(1);
    EXPECT_EQ(app.state(), SecId::MAKER_GENERATOR) << "another selection is not the machine's pick";
    app.tap(BACK);
    EXPECT_EQ(app.state(), SecId::MAKER_DURATION);
}

TEST(Make, LeavingWhileItChurnsCallsThePickOff) {
    for (const char* target : {SecId::MAKER_DURATION, SecId::MAIN_SCREEN, SecId::HELP}) {
        SCOPED_TRACE(target);
        MakeJourney app;
        app.toRestingMakeScreen();
        app.tap(MAKE);
        // The last two need loading, and are granted only after the churning has ended.
        app.wait(2.5);
        app.tap(COGS);
        app.get<StateNavigator>().request(target);
        // Now 3.6 s after the tap on Make, past the 3 s at which the pick would have been made.
        app.wait(1.1);
        EXPECT_FALSE(app.findImage(GfxId::TOY_OPEN_BOX));
        // Long enough for a pick that was not called off to take the app away from the target.
        app.wait(8);
        EXPECT_THAT(app.state().toStdString(), testing::EndsWith(target));
    }
}

TEST(Make, TheWayBackThroughTheHistoryIsNoDeadEnd) {
    MakeJourney app({1024, 768});
    app.toRestingMakeScreen();
    app.tap(MAKE);
    app.waitFor(ACTIVITY);
    app.wait(4);

    app.pressBack();
    // A whole animation takes 4.5 s. Entered through the history it must not run again and lead
    // back to the activity.
    app.wait(10);
    EXPECT_EQ(app.state(), SecId::MAKER_ANIMATION);
    EXPECT_EQ(app.offset<MakerAnimation>(), 106);
    app.tap(BACK);
    app.wait(2.1);
    EXPECT_EQ(app.offset<MakerGenerator>(), 0);
    app.tap(BACK);
    EXPECT_EQ(app.state(), SecId::MAKER_DURATION);
}

TEST(Make, ARunThatLostTheFocusDoesNotSpoilTheNext) {
    MakeJourney app;
    app.toRestingMakeScreen();
    app.tap(MAKE);
    app.waitFor(SecId::MAKER_ANIMATION);
    app.wait(0.6);
    app.setFocus(false);
    // Far longer than the animation, so whatever was pending is long overdue when the focus
    // returns.
    app.wait(20);
    app.setFocus(true);
    app.waitFor(ACTIVITY);

    // The first run is still dropping its toys when the second starts.
    app.get<StateNavigator>().request(SecId::MAKER_GENERATOR);
    app.wait(0.6);
    app.tap(MAKE);
    app.waitFor(SecId::MAKER_ANIMATION);
    app.takeSounds();
    // Puts the second animation at 4 s, shortly before its end at 4.5 s. Each sound must be heard
    // once; leftovers of the first run would add to them.
    app.wait(4 - MENU_FADE);
    EXPECT_TRUE(app.findImage(GfxId::TOY_OPEN_BOX));
    EXPECT_THAT(app.takeSounds(), ElementsAre(SndId::SCREEN_TRANSITION, SndId::STEAM_PUMP_HISS));
}

} // namespace
} // namespace dorplet
