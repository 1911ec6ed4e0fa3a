/*
 * Compares what StageView paints bit by bit with a picture made in one go. Each frame advances the
 * clock, asks the view which rectangles changed and paints those onto a canvas that is kept
 * between frames, so a rectangle that was wrongly left out stays visible as stale pixels. The
 * reference is the stage's own screenshot, a second painting or a picture drawn directly with
 * QPainter. Other tests count how often vector art is painted, to pin down when cached bitmaps are
 * reused, replaced and dropped.
 */
#include "platform/display/StageView.h"

#include "platform/display/VectorShape.h"
#include "support/Pictures.h"
#include "support/Scene.h"

namespace dorplet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct StageViewTest : testing::Test, Scene {
    /// Paints the next frame as a raster window does; returns what was repainted.
    std::vector<QRect> nextFrame() {
        // The clock has to move before update, which then reports the changes of this frame; paint
        // gets the same rectangles.
        clock.advance(16);
        const std::vector<QRect> changed = view.update(canvas.size());
        view.paint(canvas, changed);
        return changed;
    }

    void runFrames(int count) {
        while (count-- > 0)
            nextFrame();
    }

    StageView view{stage};
    QImage canvas{stage.size(), QImage::Format_RGB32};
};

TEST_F(StageViewTest, RepaintsOnlyWhatHasVisiblyChanged) {
    auto& mover = quad(root, {10, 10, 20, 20});
    auto& offScreen = quad(root, {500, 10, 20, 20});
    quad(root, {200, 200, 50, 50});
    nextFrame();

    // The stage is 400 wide, so a quad at 500 stays out of view even when turned by one radian.
    offScreen.setRotation(1);
    EXPECT_THAT(nextFrame(), IsEmpty());
    mover.setX(15);
    // The old place covers x 10 to 30 and the new one 15 to 35, which makes one rectangle 25 wide.
    EXPECT_THAT(nextFrame(), ElementsAre(QRect(10, 10, 25, 20)));
    gpu.stop();
    // While the display is stopped, the move must not reach the screen.
    mover.setX(100);
    EXPECT_THAT(nextFrame(), IsEmpty());
}

TEST_F(StageViewTest, PartialRepaintsAddUpToTheWholePicture) {
    const auto upTo = [this](double most) { return clock.random() * most; };
    for (int i = 0; i < 8; ++i) {
        const QRgb color = static_cast<QRgb>(upTo(0xFFFFFF));
        quad(root, {upTo(300), upTo(200), 120, 90}, color);
        root.emplace<GpuImage>(textureOf(filledImage({90, 70}, ~color))).setPosition(upTo(300), upTo(200));
    }
    // The ranges go past the ordinary on purpose: positions from -50 put objects partly outside,
    // and alpha may exceed 1. Reordering keeps all 16 children, so the indices drawn below stay
    // valid.
    const std::function<void(DisplayObject&)> changes[] = {
        [&](auto& object) { object.setPosition(upTo(400) - 50, upTo(300) - 50); },
        [&](auto& object) { object.setScale(upTo(3)); },
        [&](auto& object) { object.setAlpha(upTo(2)); },
        [&](auto& object) { object.setVisible(!object.visible()); },
        [&](auto& object) { object.setClipRect(QRectF(upTo(20), 0, upTo(100), 80)); },
        [&](auto& object) { root.setChildIndex(object, static_cast<int>(upTo(16))); },
    };
    for (int frame = 0; frame < 120; ++frame) {
        changes[frame % std::size(changes)](root.getChildAt(static_cast<int>(upTo(16))));
        nextFrame();
        // Checking after each change names the frame at which a stale area first appears, before a
        // later repaint can cover it.
        ASSERT_EQ(canvas, stage.screenshot()) << "frame " << frame;
    }
}

TEST_F(StageViewTest, SeveralThreadsPaintWhatOnePainterDoes) {
    for (int i = 0; i < 6; ++i) {
        quad(root, {i * 50.0, i * 30.0, 200, 150}, 0x204060 * i).setAlpha(0.6);
        overlay.emplace<VectorShape>(discArt({i * 55.0, 40, 90, 220}, 0x123456 * i));
    }
    // The canvas is four times the stage in each direction, which gives the painting enough area
    // to be shared out. The result must equal, bit for bit, what a single QPainter makes of the
    // same view.
    canvas = QImage(1600, 1200, QImage::Format_RGB32);
    nextFrame();

    QImage byOne(canvas.size(), canvas.format());
    QPainter painter(&byOne);
    view.paint(painter, {byOne.rect()});
    EXPECT_EQ(canvas, byOne);
}

TEST_F(StageViewTest, AnImageLooksTheSameOnceItIsKeptStretched) {
    view.cache().setResamples(true);
    QImage art(900, 700, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    {
        QPainter painter(&art);
        discArt(art.rect(), 0xFF8000)->paint(painter);
    }
    GpuTexture trimmed;
    // The bitmap sits at (3, 5) inside a nominal 910 by 710, so the stretched copy has to keep the
    // offset of the trimmed margin too.
    trimmed.supply({art, 1, {3, 5}, QSize(910, 710)});
    auto& image = root.emplace<GpuImage>(trimmed);
    image.setScale(0.847);
    for (int frame = 0; frame < 12; ++frame) {
        // Fractional steps put the image at a different subpixel position from frame to frame,
        // while the scale stays the same and a stretched copy can be reused.
        image.setPosition(frame * -7.3, frame * -24.1);
        nextFrame();
        ASSERT_EQ(differingPixels(canvas, stage.screenshot(), 24), 0) << "frame " << frame;
    }
}

TEST_F(StageViewTest, ATurningImageIsRepaintedWhereverItShows) {
    QImage art(90, 90, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    {
        QPainter painter(&art);
        // A disc with a spoke that reaches out to the edge, beyond the disc's own rectangle when turned.
        discArt({20, 20, 50, 50}, 0xF0A030)->paint(painter);
        painter.fillRect(40, 0, 10, 45, QColor(0x2060C0));
    }
    auto& turning = root.emplace<GpuImage>(textureOf(art));
    turning.setPivotX(45);
    turning.setPivotY(45);
    turning.setPosition(200, 150);
    turning.setScale(1.3);
    // 24 steps of 0.29 add up to 6.96 radians, a little more than a full turn, so the spoke points
    // in all directions.
    for (int frame = 1; frame <= 24; ++frame) {
        turning.setRotation(frame * 0.29);
        nextFrame();

        QImage expected(canvas.size(), QImage::Format_RGB32);
        expected.fill(Qt::black);
        QPainter painter(&expected);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // The calls mirror the image's own transform: the pivot (45, 45) lands on (200, 150), and
        // turning and scaling happen about it. QPainter takes degrees, hence the conversion from
        // radians.
        painter.translate(200, 150);
        painter.rotate(frame * 0.29 * 180 / M_PI);
        painter.scale(1.3, 1.3);
        painter.drawImage(QPointF(-45, -45), art);
        painter.end();
        ASSERT_EQ(differingPixels(canvas, expected, 24), 0) << "frame " << frame;
    }
}

TEST_F(StageViewTest, FitsTheStageBetweenBlackBars) {
    // The quad reaches beyond the stage on all sides, so red would show in the bars if the view
    // did not clip to the stage.
    quad(root, {-100, -100, 600, 500}, 0xFF0000);
    nextFrame();
    // The white canvas also has a new size, so the view must repaint all of it, bars included. The
    // scale is the smaller of 300/400 and 150/300, that is 0.5; the stage becomes 200 wide with 50
    // left on either side.
    canvas = filledImage({300, 150}, 0xFFFFFF).convertToFormat(QImage::Format_RGB32);
    nextFrame();

    QImage expected = filledImage(canvas.size(), 0x000000);
    QPainter(&expected).fillRect(50, 0, 200, 150, Qt::red);
    EXPECT_EQ(differingPixels(canvas, expected, 0), 0);
    // Undoes the fit: (250 - 50) / 0.5 is 400 and 75 / 0.5 is 150.
    EXPECT_EQ(view.toScreen({250, 75}), QPointF(400, 150));
}

TEST_F(StageViewTest, VectorArtIsPaintedSeldomEndsUpSharpAndIsFreedWhenLongUnseen) {
    int paintings = 0;
    const auto disc = discArt({0, 0, 40, 40}, 0xFF0000);
    const auto art = std::make_shared<VectorArt>(VectorArt{disc->bounds, [&](QPainter& painter) {
                                                               ++paintings;
                                                               disc->paint(painter);
                                                           }});
    auto& growing = overlay.emplace<VectorShape>(art);
    overlay.emplace<VectorShape>(art).setX(300);
    runFrames(3);
    // Two shapes of the same art at the same scale share one bitmap.
    EXPECT_EQ(paintings, 1);

    for (int frame = 1; frame <= 100; ++frame) {
        growing.setScale(1 + frame * 0.023);
        nextFrame();
    }
    // The count still includes the first painting, so growing to 3.3 times the size may cost four
    // more at most. In between, a bitmap of another size is stretched, which is why the cache is
    // not settled yet.
    EXPECT_LE(paintings, 5);
    EXPECT_FALSE(view.cache().isSettled());
    runFrames(20);
    EXPECT_TRUE(view.cache().isSettled());
    EXPECT_EQ(canvas, stage.screenshot());

    // After 60 unseen frames, 960 ms, both bitmaps are still there. After 700, about 11 seconds,
    // they are gone and need two paintings, because the shapes now differ in scale.
    for (auto [framesUnseen, repaintings] : {std::pair{60, 0}, {700, 2}}) {
        overlay.setVisible(false);
        runFrames(framesUnseen);
        overlay.setVisible(true);
        paintings = 0;
        nextFrame();
        EXPECT_EQ(paintings, repaintings) << framesUnseen;
    }
}

TEST_F(StageViewTest, LargeBitmapsMakeRoomSoonWhenThereAreMany) {
    const auto unseenArtIsKept = [&](int count) {
        int paintings = 0;
        auto& group = overlay.emplace<ClassicSprite>();
        for (int made = 0; made < count; ++made)
            group.emplace<VectorShape>(
                std::make_shared<VectorArt>(VectorArt{{0, 0, 2000, 2000}, [&](QPainter&) { ++paintings; }}));
        // Shown, hidden for ten frames, shown again: if paintings equals count at the end, nothing
        // had to be painted a second time.
        for (const bool visible : {true, false, true}) {
            group.setVisible(visible);
            runFrames(10);
        }
        // The art refers to the local counter, so the group must leave the stage before the
        // counter goes out of scope.
        group.removeFromParent();
        return paintings == count;
    };
    EXPECT_TRUE(unseenArtIsKept(1));
    EXPECT_FALSE(unseenArtIsKept(4));
}

} // namespace
} // namespace dorplet
