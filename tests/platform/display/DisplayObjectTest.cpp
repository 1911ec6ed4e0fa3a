/*
 * Checks the geometry of display objects, the rules for moving them between parents, and the
 * events of a control. The expected numbers follow from nested transforms: a point is taken
 * relative to the pivot, scaled, turned and then shifted by the position, and the same steps
 * undone lead back.
 */
#include "platform/controls/UiControl.h"
#include "platform/core/Error.h"
#include "support/Scene.h"

#include <numbers>

namespace dorplet {
namespace {

using std::numbers::pi;

struct DisplayObjectTest : testing::Test, Scene {};

TEST_F(DisplayObjectTest, SizesAreBoundsInTheParent) {
    auto& sprite = root.emplace<GpuSprite>();
    quad(sprite, {10, 10, 100, 50});
    quad(sprite, {110, 10, 100, 20}).setVisible(false);
    sprite.emplace<GpuSprite>();
    sprite.setScale(2);
    // The children span 10 to 210 across and 10 to 60 down, with the invisible one counted and the
    // empty sprite adding nothing. The scale of 2 doubles that.
    EXPECT_EQ(sprite.bounds(), QRectF(20, 20, 400, 100));

    sprite.setScaleX(-1);
    // The unscaled width is 200, so 100 gives a scale of 0.5 that keeps its negative sign. The
    // height of 0 makes the vertical scale 0, so the next call has to work from the unscaled
    // height: 25 / 50 = 0.5.
    sprite.setSize(100, 0);
    EXPECT_EQ(sprite.scaleX(), -0.5);
    sprite.setHeight(25);
    EXPECT_EQ(sprite.scaleY(), 0.5);

    sprite.setClipRect(QRectF(0, 0, 50, 500));
    EXPECT_EQ(sprite.localBounds(), QRectF(10, 10, 40, 50));
}

TEST_F(DisplayObjectTest, ConvertsBetweenSpacesThroughPivotScaleAndRotation) {
    auto& arm = root.emplace<GpuSprite>();
    arm.setPosition(200, 100);
    arm.setPivot(10, 0);
    arm.setScale(2);
    arm.setRotation(pi / 2);
    auto& hand = quad(arm, {30, 0, 10, 5});
    auto& classic = overlay.emplace<ClassicSprite>();
    // Classic sprites turn in degrees, GPU sprites in radians.
    classic.setRotation(90);

    // The hand's origin is 30 - 10 = 20 from the pivot, or 40 when scaled. The quarter turn points
    // that down, which gives 100 + 40 = 140.
    EXPECT_EQ(hand.localToGlobal({0, 0}), QPointF(200, 140));
    EXPECT_EQ(hand.globalToLocal({190, 160}), QPointF(10, 5));
    EXPECT_EQ(hand.boundsIn(&classic), QRectF(140, -200, 20, 10));

    const auto& sibling = quad(arm, {20, -1, 1, 1});
    // A scale of 0 cannot be undone, so a way through the stage would fail. Siblings have to be
    // compared within their common parent: 30 - 20 = 10 and 0 - -1 = 1.
    arm.setScale(0);
    EXPECT_EQ(hand.boundsIn(&sibling), QRectF(10, 1, 10, 5));
}

TEST_F(DisplayObjectTest, GpuRotationReadsBackWithinHalfATurn) {
    // Angles read back above -pi and up to pi, so half a turn either way reads as pi.
    for (auto [set, read] : {std::pair{2 * pi, 0.0}, {pi, pi}, {-pi, pi}, {1.5 * pi, -pi / 2}, {-8.25 * pi, -pi / 4}}) {
        root.setRotation(set);
        EXPECT_NEAR(root.rotation(), read, 1e-9) << set;
    }
}

TEST_F(DisplayObjectTest, AChildHasOneParentAndOnePlace) {
    auto& first = root.emplace<GpuSprite>();
    auto& second = root.emplace<GpuSprite>();
    // Adding a child to its own parent again moves it to the end and does not duplicate it.
    root.addChild(first.shared_from_this());
    EXPECT_EQ(root.getChildIndex(first), 1);

    first.addChild(second.shared_from_this());
    EXPECT_EQ(root.numChildren(), 1);
    EXPECT_EQ(second.gpuStage(), &gpu.stage());
    // `first` already contains `second`, so this would make a cycle.
    EXPECT_THROW(second.addChild(first.shared_from_this()), ArgumentError);

    // Removing `first` destroys it, as nothing else holds it. The child that lives on must not
    // keep a pointer to its old parent.
    const auto survivor = second.shared_from_this();
    first.removeFromParent();
    EXPECT_EQ(survivor->parent(), nullptr);
}

TEST_F(DisplayObjectTest, AControlReportsItsResizeAndItsFirstArrivalOnTheStage) {
    const auto holder = std::make_shared<GpuSprite>();
    auto& control = holder->emplace<UiControl>();
    QStringList events;
    for (const QString& type : {UiControl::INITIALIZE, UiControl::RESIZE})
        control.addEventListener(type, this, [&](const Event& event) { events << event.type; });

    control.setWidth(80);
    // Setting the same width again must not report a resize.
    control.setWidth(80);
    EXPECT_FALSE(control.isInitialized());
    root.addChild(holder);
    holder->removeFromParent();
    // The second arrival on the stage must not initialize the control again.
    root.addChild(holder);

    EXPECT_THAT(events, testing::ElementsAre("resize", "initialize"));
    // Unlike a sprite, a control takes a new width as its size and leaves its scale alone.
    EXPECT_EQ(control.scaleX(), 1);
}

} // namespace
} // namespace dorplet
