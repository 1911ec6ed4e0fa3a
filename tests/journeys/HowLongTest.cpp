#include "model/ActivityModel.h"
#include "model/ids/GfxId.h"
#include "model/ids/SecId.h"
#include "model/ids/SndId.h"
#include "support/Journey.h"
#include "view/maker/MakerDuration.h"

#include <gmock/gmock.h>

namespace dorplet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// On the how-long screen, 0.9 s after the where screen's Next: the intro is about to begin.
class HowLongJourney : public Journey {
public:
    explicit HowLongJourney(QSize screen = {960, 640}) : Journey({.screen = screen}) {
        toMainScreen();
        jumpTo(SecId::MAKER_LOCATION);
        tap(GfxId::MAKER_DURATION_BTN_NEXT_BG);
        wait(0.9);
        takeSounds();
    }

    int minutes() { return get<ActivityModel>().duration; }
    DisplayObject& ship() { return view<Rocket>().getChildAt(1); }

    std::vector<double> knobs() {
        return {image(GfxId::MAKER_DURATION_LEVER_YELLOW).y(), image(GfxId::MAKER_DURATION_LEVER_RED).y(),
                image(GfxId::MAKER_DURATION_LEVER_BLUE).y()};
    }
};

TEST(HowLongScreen, ButtonsAndLeversChooseAndSpeakOnceALeverHasBeenReleased) {
    HowLongJourney app;
    app.waitOutIntro();
    EXPECT_EQ(app.minutes(), 10);
    EXPECT_THAT(app.knobs(), ElementsAre(70, 350, 350));
    EXPECT_FALSE(app.findImage(GfxId::MAKER_DURATION_FIVE));

    app.tap(GfxId::MAKER_DURATION_TEN);
    app.wait(0.4);
    EXPECT_EQ(app.minutes(), 20);
    EXPECT_THAT(app.knobs(), ElementsAre(350, 70, 350));
    EXPECT_TRUE(app.findImage(GfxId::MAKER_DURATION_FIVE));
    EXPECT_THAT(app.takeSounds(), IsEmpty());

    app.tap(app.findAll<Lever>().back()->localToGlobal({113, 100}));
    EXPECT_EQ(app.minutes(), 30);
    app.tap(GfxId::MAKER_DURATION_FIVE);
    app.wait(0.4);
    EXPECT_EQ(app.minutes(), 10);
    EXPECT_THAT(app.takeSounds(), ElementsAre(SndId::BTN_THIRTY, SndId::BTN_TEN));
}

TEST(HowLongScreen, ADraggedKnobStaysUnderTheFingerAtEveryShapeAndRisesOnRelease) {
    for (const QSize screen : {QSize(1024, 768), QSize(960, 640), QSize(1280, 720), QSize(1200, 540)}) {
        SCOPED_TRACE(screen.width());
        HowLongJourney app(screen);
        app.waitOutIntro();
        const GpuImage& knob = app.image(GfxId::MAKER_DURATION_LEVER_RED);
        QPointF finger = app.centreOf(knob);
        app.press(finger);
        while (knob.y() > 150) {
            finger.ry() -= 10;
            app.move(finger);
            ASSERT_TRUE(knob.boundsIn(nullptr).contains(finger));
        }
        EXPECT_EQ(app.minutes(), 10);
        app.release(finger);
        app.wait(0.4);
        EXPECT_EQ(app.minutes(), 20);
        EXPECT_THAT(app.knobs(), ElementsAre(350, 70, 350));
    }
}

TEST(HowLongScreen, ADragThatTheSystemCancelsChoosesNothing) {
    HowLongJourney app;
    const QPointF knob = app.centreOf(app.image(GfxId::MAKER_DURATION_LEVER_BLUE));
    app.press(knob);
    app.move(knob - QPointF(0, 200));
    app.stage().cancelPointers();
    app.wait(0.4);
    EXPECT_EQ(app.minutes(), 10);
    EXPECT_THAT(app.knobs(), ElementsAre(70, 350, 350));
}

TEST(HowLongScreen, TheIntroEndsWithTheRocketAndThenTheSceneryAnswersTaps) {
    HowLongJourney app;
    app.wait(2);
    EXPECT_EQ(app.get<GpuJuggler>().numClips(), 5) << "the four clips and the where screen's dozing choice";
    EXPECT_THAT(app.takeSounds(), IsEmpty());
    app.wait(1.4);
    EXPECT_THAT(app.takeSounds(), ElementsAre(SndId::ROCKET));
    EXPECT_LT(app.ship().y(), -170);
    app.wait(2);

    for (const char* id : {GfxId::ANI_DURATION_SOUND_BTN_GREEN, GfxId::ANI_DURATION_SOUND_BTN_YELLOW,
                           GfxId::ANI_DURATION_SOUND_BTN_BLUE, GfxId::ANI_DURATION_DIAL})
        app.tap(id);
    app.wait(1);
    EXPECT_THAT(app.takeSounds(), ElementsAre(SndId::RED_BUTTON, SndId::BLUE_BUTTON, SndId::GREEN_BUTTON, SndId::DIAL));
    EXPECT_EQ(app.get<GpuJuggler>().numClips(), 1);
}

TEST(HowLongScreen, HammeringTheRocketLeavesItAndTheScreenWhereTheyWere) {
    HowLongJourney app;
    const QPointF slot = app.view<MakerDuration>().position();
    for (int press = 0; press < 25; ++press) {
        app.tap(app.ship());
        app.wait(0.17);
    }
    EXPECT_NE(app.view<MakerDuration>().position(), slot);
    app.wait(3);
    EXPECT_EQ(app.view<MakerDuration>().position(), slot);
    EXPECT_EQ(app.ship().y(), 0);
    EXPECT_FALSE(app.findImage(GfxId::ANI_DURATION_SPACESHIP_SMOKE));
}

TEST(HowLongScreen, TheRocketStaysDownOnceTheChildHasLeft) {
    struct Road {
        const char* button;
        const char* state;
    };
    for (const auto& [button, state] :
         {Road{GfxId::MAKER_DURATION_BTN_NEXT_BG, SecId::MAKER_GENERATOR},
          Road{GfxId::MAKER_DURATION_BTN_BACK_BG, SecId::MAKER_LOCATION}, Road{nullptr, SecId::MAKER_LOCATION}}) {
        // Before the intro, and in the middle of it.
        for (const double stay : {0.0, 1.0}) {
            SCOPED_TRACE(testing::Message() << (button ? button : "back key") << " after " << stay);
            HowLongJourney app;
            app.wait(stay);
            button ? app.tap(button) : app.pressBack();
            app.wait(4);
            EXPECT_EQ(app.state(), state);
            EXPECT_THAT(app.takeSounds(), Not(Contains(SndId::ROCKET)));
        }
    }
}

} // namespace
} // namespace dorplet
