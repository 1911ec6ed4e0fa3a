/*
 * Sends pointer events to a stage and checks who hears of them. A touch goes to the topmost object
 * that can take it and then bubbles from there to its ancestors, while tap recognizers on some of
 * these objects decide whether the whole gesture was a tap. The fixture stacks a button on a
 * ground inside one panel, and the recognizers and listeners write into a shared list whose order
 * the tests compare. Classic objects lie above this in the overlay and are asked first.
 */
#include "platform/display/ClassicRectangle.h"
#include "platform/display/TapRecognizer.h"
#include "platform/display/VectorShape.h"
#include "support/Pictures.h"
#include "support/Scene.h"

namespace dorplet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TouchTest : testing::Test, Scene {
    TapRecognizer& recognize(DisplayObject& object, const QString& name) {
        TapRecognizer& recognizer = recognizers.emplace_back(object);
        recognizer.gestureRecognized.add(this, [this, name] { heard << name; });
        return recognizer;
    }

    // A deque keeps references to its elements valid when more are appended, and recognize hands
    // such references out.
    std::deque<TapRecognizer> recognizers;
    QStringList heard;
    GpuSprite& panel = root.emplace<GpuSprite>();
    GpuQuad& ground = quad(panel, {0, 0, 400, 300});
    GpuQuad& button = quad(panel, {100, 100, 200, 100});
    const QPointF onButton{150, 150};
};

TEST_F(TouchTest, ATouchBubblesInStageUnitsAndEndsWhereverItIsLifted) {
    // The stage now has twice as many units as the screen has pixels, so (60, 60) becomes (120,
    // 120) and hits the button, which it would miss unconverted.
    gpu.stage().setStageSize(800, 600);
    std::vector<std::pair<TouchPhase, QPointF>> steps;
    gpu.stage().touched.add(this, [&](const Touch& touch) {
        EXPECT_EQ(touch.target, &button);
        steps.emplace_back(touch.phase, touch.position);
    });
    // The finger leaves both the button and the stage, yet the button remains the target until the
    // end.
    drag({60, 60}, {-10, 500});
    EXPECT_THAT(steps, ElementsAre(std::pair(TouchPhase::Began, QPointF(120, 120)),
                                   std::pair(TouchPhase::Moved, QPointF(-20, 1000)),
                                   std::pair(TouchPhase::Ended, QPointF(-20, 1000))));
}

TEST_F(TouchTest, ATapBelongsToTheInnermostRecognizerEvenIfThatIsDisabled) {
    recognize(panel, "panel");
    TapRecognizer& inner = recognize(button, "button");
    tap(onButton);
    tap({10, 10});
    // A disabled recognizer still claims the tap, so the third tap is heard by nobody instead of
    // falling through to the panel.
    inner.setEnabled(false);
    tap(onButton);
    EXPECT_THAT(heard, ElementsAre("button", "panel"));
}

TEST_F(TouchTest, TouchesPassThroughWhatCannotBeSeenOrTouched) {
    const std::function<void(DisplayObject&)> ways[] = {
        [](auto& cover) { cover.setVisible(false); },
        [](auto& cover) { cover.setAlpha(0); },
        [](auto& cover) { cover.setTouchable(false); },
        [](auto& cover) { cover.setScale(0); },
        [](auto& cover) { cover.setClipRect(QRectF(0, 0, 50, 50)); },
        [](auto& cover) {
            // The disc has its centre at (240, 240) and a radius of 100. The touch is inside its
            // rectangle but about 127 from the centre, so the mask's shape must count, not its
            // box.
            cover.setMask(std::make_shared<VectorShape>(discArt({140, 140, 200, 200}, 0)));
        },
    };
    for (const auto& way : ways) {
        // Covers from earlier rounds stay in place, so each has to go on letting touches through.
        // Checking for the new cover first shows that it would have caught the touch.
        auto& cover = overlay.emplace<ClassicRectangle>(QRectF(0, 0, 400, 300), 0);
        EXPECT_EQ(stage.objectAt(onButton), &cover);
        way(cover);
        EXPECT_EQ(stage.objectAt(onButton), &button) << &way - ways;
    }
}

TEST_F(TouchTest, AWobbleIsATapButADragAScrollOrAnInterruptionIsNot) {
    recognize(button, "tap");
    // This is a way of about 36, still a tap; exchange also empties the list for the checks below.
    drag(onButton, onButton + QPointF(30, 20));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("tap"));

    // The move by 100 ends at (250, 150), still on the button, so it is the distance that rules
    // out the tap. The stopped display comes last because nothing starts it again.
    const Callback spoilers[] = {
        [&] { stage.pointerMove(onButton + QPointF(100, 0)); },
        [&] {
            // The listener is added after the finger is down, so the small move sets it off; being
            // for one call, it does not spoil later rounds.
            panel.touched.addOnce(this, [](const Touch& touch) { touch.cancelTap(); });
            stage.pointerMove(onButton + QPointF(1, 0));
        },
        [&] { stage.cancelPointers(); },
        [&] { panel.setVisible(false); },
        [&] { panel.setTouchable(false); },
        [&] { gpu.stop(); },
    };
    for (const Callback& spoil : spoilers) {
        panel.setVisible(true);
        panel.setTouchable(true);
        stage.pointerDown(onButton);
        spoil();
        stage.pointerUp(onButton);
        EXPECT_THAT(heard, IsEmpty()) << &spoil - spoilers;
    }
}

TEST_F(TouchTest, ACancelledTouchEndsOnce) {
    button.touched.add(this, [&](const Touch& touch) { heard << (touch.cancelled ? "cancelled" : "step"); });
    stage.pointerDown(onButton);
    stage.cancelPointers();
    // The touch has ended with the cancellation, so lifting the finger must not report a second
    // end.
    stage.pointerUp(onButton);
    EXPECT_THAT(heard, ElementsAre("step", "cancelled"));
}

TEST_F(TouchTest, ARestingPalmNeitherBlocksAFingerNorTapsAfterIt) {
    recognize(button, "tap");
    // The first pointer rests on the ground and the second on the button itself; neither may keep
    // the third from tapping, and lifting the second later is no tap.
    stage.pointerDown({10, 10}, 1);
    stage.pointerDown({280, 180}, 2);
    tap(onButton, 3);
    EXPECT_EQ(heard.size(), 1);
    stage.pointerUp({280, 180}, 2);
    EXPECT_EQ(heard.size(), 1);
}

TEST_F(TouchTest, AHandlerMayDestroyTheObjectsUnderTheFinger) {
    recognize(button, "tap");
    // This runs before the touch bubbles up to root, so the target is already null there at the
    // first step. Root must still get the move and the end.
    button.touched.add(this, [this] { panel.removeFromParent(); });
    root.touched.add(this, [this](const Touch& touch) { heard << (touch.target ? "target" : "gone"); });
    drag(onButton, onButton + QPointF(1, 1));
    EXPECT_THAT(heard, ElementsAre("gone", "gone", "gone"));
}

TEST_F(TouchTest, ClassicArtIsAskedFirstAndClickedWhereItPaints) {
    recognize(button, "tap");
    auto& clip = overlay.emplace<ClassicSprite>();
    clip.emplace<VectorShape>(discArt({100, 100, 100, 100}, 0xFF0000));
    clip.mouseDown.add(this, [this] { heard << "down"; });
    clip.click.add(this, [this] { heard << "click"; });

    tap(onButton);
    // Pressed on the disc but released over the button: neither a click nor a tap.
    drag(onButton, {250, 150});
    // This is inside the disc's square but about 66 from its centre, with a radius of 50, so the
    // button below gets the tap.
    tap({103, 103});
    EXPECT_THAT(heard, ElementsAre("down", "click", "down", "tap"));
}

} // namespace
} // namespace dorplet
