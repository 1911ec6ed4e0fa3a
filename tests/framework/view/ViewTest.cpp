/*
 * Covers placing and showing views: pivots, the scaling of native sprites, hiding after an exit,
 * and the stepping of clips. Apart from the clips, which run on a sandbox clock, everything
 * happens at once within the calls, so each expectation follows directly from the step before it.
 */
#include "framework/view/LayoutUtil.h"
#include "framework/view/NativeJuggler.h"
#include "framework/view/NativeOverlay.h"
#include "framework/view/StateMediator.h"
#include "platform/controls/UiControl.h"
#include "platform/display/ClassicRectangle.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/GpuQuad.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace dorplet {
namespace {

QPointF pivotOf(const DisplayObject& object) {
    return {object.pivotX(), object.pivotY()};
}

TEST(LayoutUtil, PivotsVerticalFirstAndSnapsHalvesUpwards) {
    GpuQuad quad(101, 100);
    LayoutUtil::pivot(quad, "bottom", "center");
    // Half of 101 is 50.5, which snaps to 51. The next call switches snapping off and gives a
    // fraction for the height: 0.25 * 100 = 25.
    EXPECT_EQ(pivotOf(quad), QPointF(51, 100));
    LayoutUtil::pivot(quad, 0.25, "center", false);
    EXPECT_EQ(pivotOf(quad), QPointF(50.5, 25));
    // Halves go towards the larger number and not away from zero, hence -2 and 3.
    LayoutUtil::pivotExact(quad, -2.5, 2.5);
    EXPECT_EQ(pivotOf(quad), QPointF(-2, 3));
}

TEST(LayoutUtil, AppliesOnlyTheLastPivotThatWaitedForASize) {
    struct Control : UiControl {
    } control;
    LayoutUtil::pivot(control, "bottom", "right");
    LayoutUtil::pivot(control, "top", "center");
    // Gives the control its first size, which releases the waiting pivot: half of 200 across and 0
    // for the top. It is used once, so the later width of 400 does not move it.
    control.setWidth(200);
    EXPECT_EQ(pivotOf(control), QPointF(100, 0));
    control.setWidth(400);
    EXPECT_EQ(pivotOf(control), QPointF(100, 0));
}

TEST(NativeOverlay, HandsItsFactorsDownToNativeSprites) {
    NativeOverlay overlay({0, 0, 1024, 683}, 1920, 1280);
    const auto sprite = std::make_shared<NativeSprite>();
    sprite->setX(50);
    overlay.addChild(sprite);
    // The horizontal factor is 1920 / 1024 = 1.875, applied to the x that was set before the
    // sprite was added: 50 * 1.875 = 93.75.
    EXPECT_EQ(std::tuple(sprite->x(), sprite->scaleX(), sprite->stageWidth()), std::tuple(93.75, 1.875, 1920));
    sprite->setX(100);
    EXPECT_EQ(sprite->x(), 187.5);

    // Gives the sprite some content, as an empty one has no extent to scale to a width. The height
    // has its own factor, 1280 / 683; with 1.875 it would come to 1280.625.
    sprite->addChild(std::make_shared<ClassicRectangle>(QRectF(0, 0, 10, 10), 0));
    sprite->setWidth(100);
    sprite->setHeight(683);
    EXPECT_EQ(std::pair(sprite->width(), sprite->height()), std::pair(187.5, 1280.0));
}

TEST(StateMediator, LetsAnExitRunOnWithoutHidingAViewThatHasEnteredAgain) {
    struct Lingering : StateMediator {
        // Tells the navigator that it may go on while the view is still leaving. The later
        // outroComplete() hides the view but must not report the exit again.
        void outro() override { notifyOutroComplete(); }
    } mediator;
    GpuQuad view(1, 1);
    mediator.viewComponent = &view;
    int exits = 0;
    mediator.transitionOut([&] { ++exits; });
    EXPECT_TRUE(view.visible());
    mediator.outroComplete();
    EXPECT_FALSE(view.visible());
    EXPECT_EQ(exits, 1);

    mediator.transitionOut([] {});
    mediator.transitionIn([] {});
    // This end belongs to an exit that a new entrance has overtaken, so the view must stay
    // visible.
    mediator.outroComplete();
    EXPECT_TRUE(view.visible());
}

TEST(NativeJuggler, StepsClipsAtItsOwnRateAndRestsWithoutThem) {
    Sandbox sandbox;
    const auto looping = ClipLibrary::current().make("MC_busy");
    const auto single = ClipLibrary::current().make("MC_busy");
    NativeJuggler juggler;
    // Ten frames a second, so each clip steps once every 100 ms.
    juggler.init(10);
    juggler.start();
    EXPECT_FALSE(juggler.isRunning());

    int rounds = 0;
    int ends = 0;
    looping->addEventListener(NativeJugglerEvent::FIRST_FRAME, looping.get(), [&] { ++rounds; });
    single->addEventListener(NativeJugglerEvent::LAST_FRAME, single.get(), [&] {
        ++ends;
        // Removes the clip from within its own event, while the juggler is stepping; this is also
        // why the clip stays on its last frame.
        juggler.remove(*single);
    });
    juggler.add(*looping, true);
    // Adding a clip again changes nothing, so it keeps looping.
    juggler.add(*looping, false);
    juggler.add(*single);
    // Two full rounds and two more steps: the looping clip passes its first frame twice and stops
    // on frame 3.
    sandbox.clock.advance(100 * (2 * looping->totalFrames() + 2));
    EXPECT_EQ(std::tuple(rounds, ends, looping->currentFrame(), single->currentFrame()),
              std::tuple(2, 1, 3, single->totalFrames()));

    juggler.remove(*looping);
    EXPECT_FALSE(juggler.isRunning());
}

} // namespace
} // namespace dorplet
