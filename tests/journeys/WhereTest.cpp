/*
 * These tests arrive on the where screen as a user does, tap its scenery and buttons, and check
 * the sounds, the pictures, the stored location and the clips on the native overlay. Most of them
 * wait out the intro first; the others check its timing or disturb it on purpose. `takeSounds`
 * hands over the sounds gathered so far and starts anew, so where it is called decides which
 * sounds a later check sees.
 */
#include "framework/view/NativeJuggler.h"
#include "framework/view/NativeOverlay.h"
#include "model/ActivityModel.h"
#include "model/ids/GfxId.h"
#include "model/ids/SecId.h"
#include "model/ids/SndId.h"
#include "support/Journey.h"
#include "view/maker/MakerLocation.h"

#include <gmock/gmock.h>

namespace dorplet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// On the where screen, just arrived by the main screen's make button.
class WhereJourney : public Journey {
public:
    explicit WhereJourney(QSize screen = {1920, 1280}) : Journey({.screen = screen}) {
        toMainScreen();
        tap(GfxId::MAIN_BTN_PHOTOS); // The make button's picture, despite its name.
        waitFor(SecId::MAKER_LOCATION);
    }

    // Throws if the image found is not a frame clip, so a wrong id fails the test at once.
    GpuFrameClip& clip(const char* prefix) { return dynamic_cast<GpuFrameClip&>(image(prefix)); }

    // The overlay still owns the clips, so the pointers are for immediate use and not for keeping
    // across a `wait`.
    std::vector<DisplayObject*> overlayClips() {
        std::vector<DisplayObject*> shown;
        for (const auto& child : get<NativeOverlay>().children())
            if (child->visible())
                shown.push_back(child.get());
        return shown;
    }

    // Starts four clips at once and, as its last tap is on the outdoor button, also changes the
    // chosen location.
    void setEverythingGoing() {
        for (const char* id : {GfxId::MAKER_LOCATION_GUTTER_PIPE, GfxId::MAKER_LOCATION_WINDOW, GfxId::TWISTY,
                               GfxId::ANI_LOCATION_OUTDOOR_BTN_IN})
            tap(id);
    }
};

TEST(WhereScreen, StartsIndoorsAndSpeaksShowsAndStoresEveryChoice) {
    WhereJourney app;
    app.waitOutIntro();
    EXPECT_EQ(app.get<ActivityModel>().location, "indoor");
    // A location button rests on frame 0 when chosen and on frame 8 when not.
    EXPECT_EQ(app.clip(GfxId::ANI_LOCATION_INDOOR_BTN_IN).currentFrame(), 0);
    EXPECT_EQ(app.clip(GfxId::ANI_LOCATION_OUTDOOR_BTN_IN).currentFrame(), 8);

    app.tap(GfxId::ANI_LOCATION_OUTDOOR_BTN_IN);
    EXPECT_EQ(app.get<ActivityModel>().location, "outdoor");
    // The choice is stored at once, but the television keeps its old picture while a clip plays
    // over it; 1.1 seconds after the tap the new picture is there and the clip has gone.
    app.wait(0.4);
    EXPECT_TRUE(app.findImage(GfxId::SCREEN_IN));
    EXPECT_EQ(app.overlayClips().size(), 1u);
    app.wait(0.7);
    EXPECT_TRUE(app.findImage(GfxId::SCREEN_OUT));
    EXPECT_THAT(app.overlayClips(), IsEmpty());
    EXPECT_EQ(app.clip(GfxId::ANI_LOCATION_INDOOR_BTN_IN).currentFrame(), 8);
    EXPECT_EQ(app.clip(GfxId::ANI_LOCATION_OUTDOOR_BTN_IN).currentFrame(), 0);

    // Choosing the same place again still speaks, and a new choice 0.2 seconds later must win over
    // the change under way. The sounds checked below include the one from the first tap.
    app.tap(GfxId::ANI_LOCATION_OUTDOOR_BTN_IN);
    app.wait(0.2);
    app.tap(GfxId::ANI_LOCATION_INDOOR_BTN_IN);
    app.wait(1.1);
    EXPECT_THAT(app.takeSounds(), ElementsAre(SndId::BTN_OUTDOOR, SndId::BTN_OUTDOOR, SndId::BTN_INDOOR));
    EXPECT_EQ(app.get<ActivityModel>().location, "indoor");
    EXPECT_TRUE(app.findImage(GfxId::SCREEN_IN));
    EXPECT_THAT(app.overlayClips(), IsEmpty());
}

TEST(WhereScreen, IntroSplatsMudThenSpinsThePoleAndLeavesTheLampsBlinking) {
    WhereJourney app;
    const QPointF slot = app.view<MakerLocation>().position();
    // Drops the sounds made on the way here, so that the intro's can be checked exactly.
    app.takeSounds();

    // At 0.75 seconds the view is off its place and nothing has sounded, by 1.25 the mud has
    // splashed, and by 2.05 the pole has sounded and the view is back.
    app.wait(0.75);
    EXPECT_NE(app.view<MakerLocation>().position(), slot);
    EXPECT_TRUE(app.clip(GfxId::ANI_LOCATION_ROUND_BTN_RED).isPlaying());
    EXPECT_THAT(app.takeSounds(), IsEmpty());
    app.wait(0.5);
    EXPECT_THAT(app.takeSounds(), ElementsAre(SndId::MUD_SPLAT));
    app.wait(0.8);
    EXPECT_THAT(app.takeSounds(), ElementsAre(SndId::POLE));
    EXPECT_EQ(app.view<MakerLocation>().position(), slot);

    // The lamps change once a second and pink comes round again as the fourth, so the cycle has
    // three steps.
    for (const char* lamp : {GfxId::TV_PINK, GfxId::TV_GREY, GfxId::TV_GREEN, GfxId::TV_PINK}) {
        EXPECT_TRUE(app.findImage(lamp)) << lamp;
        app.wait(1);
    }
    EXPECT_FALSE(app.clip(GfxId::ANI_LOCATION_ROUND_BTN_RED).isPlaying());
    // The blinking must not keep the native juggler running.
    EXPECT_FALSE(app.get<NativeJuggler>().isRunning());
}

TEST(WhereScreen, TheCuckooPecksTheRedButton) {
    WhereJourney app;
    app.waitOutIntro();
    app.tap(GfxId::MAKER_LOCATION_WINDOW);
    // The red button must light up between 1.2 and 1.4 seconds after the tap, and not with the tap
    // itself.
    app.wait(1.2);
    EXPECT_FALSE(app.clip(GfxId::ANI_LOCATION_ROUND_BTN_RED).isPlaying());
    app.wait(0.2);
    EXPECT_TRUE(app.clip(GfxId::ANI_LOCATION_ROUND_BTN_RED).isPlaying());
}

TEST(WhereScreen, EverythingAnswersTapsAtEveryShapeAlsoUnderTheMud) {
    for (const QSize screen : {QSize(1024, 768), QSize(960, 640), QSize(1280, 720), QSize(1200, 540)}) {
        WhereJourney app(screen);
        app.waitOutIntro();
        // Of these four screens, the two that are at least 1200 wide are also the widest in shape.
        EXPECT_EQ(app.findImage(GfxId::FILLER_LOCATION) != nullptr, screen.width() >= 1200);
        // The pipe comes first, and the other taps follow 0.2 seconds apart without waiting for
        // its mud to clear.
        for (const auto& [id, sound] : {std::pair{GfxId::MAKER_LOCATION_GUTTER_PIPE, SndId::MUD_SPLAT},
                                        {GfxId::MAKER_LOCATION_WINDOW, SndId::CUCKOO},
                                        {GfxId::TWISTY, SndId::POLE},
                                        {GfxId::ANI_LOCATION_OUTDOOR_BTN_IN, SndId::BTN_OUTDOOR},
                                        {GfxId::ANI_LOCATION_INDOOR_BTN_IN, SndId::BTN_INDOOR},
                                        {GfxId::ANI_LOCATION_ROUND_BTN_BLUE, SndId::BLUE_BUTTON},
                                        {GfxId::ANI_LOCATION_ROUND_BTN_RED, SndId::RED_BUTTON},
                                        {GfxId::ANI_LOCATION_ROUND_BTN_GREEN, SndId::GREEN_BUTTON}}) {
            const QRectF bounds = app.image(id).boundsIn(nullptr);
            // A tap 35% of the height above the centre lands 15% below the top edge: with a top at
            // 400 and a height of 200, at 430. So more than the middle of each picture has to
            // answer.
            app.tap(bounds.center() - QPointF(0, bounds.height() * 0.35));
            app.wait(0.2);
            EXPECT_THAT(app.takeSounds(), ElementsAre(sound)) << id << " at width " << screen.width();
        }
    }
}

TEST(WhereScreen, ComesToRestAfterEverythingHasBeenHammeredThroughTheIntro) {
    WhereJourney app({960, 640});
    const QPointF slot = app.view<MakerLocation>().position();
    // 30 rounds of 0.07 seconds make 2.1, about the length of the intro. Each round ends on the
    // indoor button, so the indoor picture must be the one that remains.
    for (int round = 0; round < 30; ++round) {
        app.setEverythingGoing();
        app.tap(GfxId::ANI_LOCATION_ROUND_BTN_RED);
        app.wait(0.07);
        app.tap(GfxId::ANI_LOCATION_INDOOR_BTN_IN);
    }
    app.wait(4);
    EXPECT_EQ(app.view<MakerLocation>().position(), slot);
    EXPECT_THAT(app.overlayClips(), IsEmpty());
    EXPECT_TRUE(app.findImage(GfxId::SCREEN_IN));
    EXPECT_FALSE(app.clip(GfxId::ANI_LOCATION_ROUND_BTN_RED).isPlaying());
}

TEST(WhereScreen, NextEndsTheSceneryAndTheTelevisionRidesOffWithItsPicture) {
    WhereJourney app;
    app.waitOutIntro();
    // The reference is taken while the screen is at rest and its bounds are read during the ride,
    // so the comparison follows the picture as it moves.
    const GpuImage& picture = app.image(GfxId::SCREEN_IN);
    app.setEverythingGoing();
    ASSERT_EQ(app.overlayClips().size(), 4u);

    app.tap(GfxId::MAKER_DURATION_BTN_NEXT_BG);
    app.wait(0.4);
    EXPECT_EQ(app.state(), SecId::MAKER_DURATION);
    // Only the television's clip may outlive the tap on next, and it has to lie exactly over the
    // moving picture.
    ASSERT_EQ(app.overlayClips().size(), 1u);
    EXPECT_EQ(app.overlayClips().front()->boundsIn(nullptr), picture.boundsIn(nullptr));
    app.wait(0.6);
    EXPECT_THAT(app.overlayClips(), IsEmpty());
}

TEST(WhereScreen, NoClipOrSoundFollowsTheChildWhoLeavesByAnotherRoad) {
    for (const char* target : {SecId::MAIN_SCREEN, SecId::ALL_ACTIVITIES, SecId::HELP}) {
        // Before the intro, and in the middle of it.
        for (const double stay : {0.0, 0.6}) {
            SCOPED_TRACE(testing::Message() << target << " after " << stay);
            WhereJourney app({960, 640});
            app.wait(stay);
            app.setEverythingGoing();
            // `target` is a plain character pointer; `NavState` makes this a comparison of states,
            // not of addresses.
            if (NavState(target) == SecId::MAIN_SCREEN)
                app.pressBack();
            else
                app.get<StateNavigator>().request(target);
            // Small steps, for 10 seconds at most, end the wait just after the state changes, when
            // a clip left behind would still be found.
            for (int step = 0; step < 500 && app.state() == SecId::MAKER_LOCATION; ++step)
                app.wait(0.02);
            ASSERT_NE(app.state(), SecId::MAKER_LOCATION);
            // Sounds made before leaving are allowed, so they are discarded here.
            app.takeSounds();
            EXPECT_THAT(app.overlayClips(), IsEmpty());
            app.wait(3);
            EXPECT_THAT(app.takeSounds(), Not(Contains(testing::AnyOf(SndId::MUD_SPLAT, SndId::POLE))));
        }
    }
}

} // namespace
} // namespace dorplet
