/*
 * Draws small scenes and reads the pixels back, from the stage's screenshot or from a bitmap. The
 * colours are plain and the sample points lie close to the edges, so that a wrong order, scale,
 * clip or blend changes the colour that is read.
 */
#include "platform/controls/NineSliceImage.h"
#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapDrawing.h"
#include "platform/display/ClassicRectangle.h"
#include "platform/display/VectorShape.h"
#include "support/Pictures.h"
#include "support/Scene.h"

namespace dorplet {
namespace {

constexpr QRgb BLACK = 0x000000, RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;

struct DrawingTest : testing::Test, Scene {};

TEST_F(DrawingTest, LayersLieInOrderAndOnlyTheNativeRootIsInScreenPixels) {
    // Makes the GPU layer and the overlay show two units per screen pixel. Their 600 and 400 units
    // end at 300 and 200, while the 100 of the native root stay 100.
    gpu.stage().setStageSize(800, 600);
    stage.root().emplace<ClassicRectangle>(QRectF(0, 0, 100, 100), RED);
    overlay.emplace<ClassicRectangle>(QRectF(0, 0, 400, 400), GREEN);
    quad(root, {0, 0, 600, 600}, BLUE);
    for (auto [x, color] : {std::pair{99, RED}, {100, GREEN}, {199, GREEN}, {200, BLUE}, {299, BLUE}, {300, BLACK}})
        EXPECT_EQ(colorAt(x, 50), color) << x;
}

TEST_F(DrawingTest, ATrimmedTextureIsDrawnInItsPlace) {
    GpuTexture texture;
    auto& image = root.emplace<GpuImage>(texture);
    // The texture gets its picture after the image was made from it, and the image has to follow.
    // At a scale of 0.25 each pixel covers 4 units, so the full 30 by 40 becomes 120 by 160 and
    // the trimmed part lies at (20, 40).
    texture.supply({filledImage({10, 20}, GREEN), 0.25, {5, 10}, QSize(30, 40)});

    EXPECT_EQ(image.bounds(), QRectF(0, 0, 120, 160));
    QImage expected = filledImage(stage.size(), BLACK);
    QPainter(&expected).fillRect(20, 40, 40, 80, QColor(GREEN));
    EXPECT_EQ(differingPixels(stage.screenshot(), expected, 0), 0);
}

TEST_F(DrawingTest, TintAlphaAndDesaturationAreInherited) {
    auto& group = root.emplace<GpuSprite>();
    auto& image = group.emplace<GpuImage>(textureOf(filledImage({10, 10}, 0xFF8080)));
    image.setColor(0xFFFF00);
    EXPECT_EQ(colorAt(5, 5), 0xFF8000);
    group.setDesaturated(true);
    // The grey is worked out from the tinted colour. Without the tint, blue would make it lighter.
    EXPECT_EQ(colorAt(5, 5), 0x979797);
    group.setAlpha(0.5);
    image.setAlpha(0.5);
    // The two alphas multiply to a quarter over black.
    EXPECT_NEAR(qRed(colorAt(5, 5)), 0x97 / 4, 2);
}

TEST_F(DrawingTest, ClipRectanglesNestAndTurnWithTheirObjects) {
    root.setClipRect(QRectF(0, 0, 230, 300));
    auto& diamond = quad(root, {200, 100, 300, 300}, RED);
    diamond.setClipRect(QRectF(0, 0, 100, 100));
    diamond.setRotation(std::atan(1));
    // This point lies in the turned square and left of the root's edge at 230. The next one is
    // still in the square but beyond that edge. The third is outside the square but within its
    // upright bounding box, so clipping to the box would show red there.
    EXPECT_EQ(colorAt(225, 170), RED);
    EXPECT_EQ(colorAt(235, 170), BLACK);
    EXPECT_EQ(colorAt(150, 230), BLACK);

    diamond.setRotation(0);
    // An empty clip rectangle hides everything and must not be taken for no clip.
    diamond.setClipRect(QRectF(0, 60, 100, 0));
    EXPECT_EQ(colorAt(210, 160), BLACK);
}

TEST_F(DrawingTest, AMaskCutsToItsShapeAndIsNotShownItself) {
    auto& photo = overlay.emplace<Bitmap>(filledImage({100, 200}, RED));
    photo.setPosition(100, 0);
    const auto mask = std::make_shared<VectorShape>(discArt({0, 0, 50, 50}, BLUE));
    mask->setPosition(100, 0);
    // The disc is centred at (200, 100) with a radius of 100, while the photo ends at x = 200.
    // They overlap in the left half of the disc.
    mask->setSize(200, 200);
    photo.setMask(mask);
    const QImage withLooseMask = stage.screenshot();
    overlay.addChild(mask);

    EXPECT_EQ(stage.screenshot(), withLooseMask);
    EXPECT_EQ(colorAt(150, 100), RED);
    EXPECT_EQ(colorAt(110, 10), BLACK);
    // Inside the disc but outside the photo, so blue here would mean that the mask itself was
    // drawn.
    EXPECT_EQ(colorAt(250, 100), BLACK);
    photo.removeFromParent();
    // Once the photo is gone from the display, the mask is drawn like any other child.
    EXPECT_EQ(colorAt(250, 100), BLUE);
}

TEST_F(DrawingTest, NineSlicesKeepTheirCornersAndMeetWithoutSeamsAtAnyScale) {
    QImage art = filledImage({60, 60}, RED);
    QPainter(&art).fillRect(0, 0, 20, 20, QColor(GREEN));
    auto& frame = root.emplace<NineSliceImage>(textureOf(art, 0.75), QRectF(40, 40, 1, 1));
    frame.setSize(380, 280);
    // The green corner of 20 pixels is 20 / 0.75 = 26.7 units wide. Its edge stays between 24 and
    // 29 although the frame has grown from 80 to 380 wide.
    EXPECT_EQ(colorAt(24, 24), GREEN);
    EXPECT_EQ(colorAt(29, 24), RED);

    // Half transparent, so that an overlap shows as well as a gap.
    frame.setAlpha(0.5);
    for (const double scale : {1.0, 0.99, 0.8469, 0.75, 0.5625, 0.5}) {
        for (const double offset : {0.0, 0.25, 0.49, 0.5, 0.51}) {
            frame.setScale(scale);
            frame.setPosition(offset, offset);
            // Cuts off the rows with the green corner and a pixel along the other edges, so that
            // what is left should be one even red.
            const QImage inside = stage.screenshot().copy(frame.bounds().toRect().adjusted(1, 30 * scale, -1, -1));
            EXPECT_EQ(differingPixels(inside, filledImage(inside.size(), 0x7F0000), 3), 0) << scale << " " << offset;
        }
    }
}

// The stripes are one pixel wide and shrink to a fifth, so picking single pixels would give black
// or white where the average is a mid grey.
TEST_F(DrawingTest, FineDetailIsAveragedWhenShownMuchSmaller) {
    QImage stripes = filledImage({400, 400}, BLACK);
    for (int x = 0; x < 400; x += 2)
        QPainter(&stripes).fillRect(x, 0, 1, 400, Qt::white);
    overlay.emplace<Bitmap>(stripes).setScale(0.2);
    EXPECT_EQ(differingPixels(filledImage({80, 80}, 0x808080), stage.screenshot(), 10), 0);
}

TEST_F(DrawingTest, DrawsIntoABitmapAndEncodesARegionOfIt) {
    Bitmap photo(filledImage({10, 10}, RED));
    // The photo's own position must not count when it is drawn into a bitmap. If it did, the photo
    // would land far outside.
    photo.setPosition(500, 500);
    QImage bitmap = filledImage({64, 64}, BLUE);
    // Ten times larger, the photo would cover the whole bitmap, but the clip keeps it to the left
    // 32 columns.
    drawIntoBitmap(bitmap, photo, QTransform::fromScale(10, 10), QRectF(0, 0, 32, 64));

    // The region reaches far beyond the bitmap and is cut to the 64 - 16 = 48 columns and 64 rows
    // that exist. Of the red, 32 - 16 = 16 columns are left.
    const QImage decoded = QImage::fromData(encodeJpeg(bitmap, {16, 0, 920, 613}, 100), "JPEG");
    QImage expected = filledImage({48, 64}, BLUE);
    QPainter(&expected).fillRect(0, 0, 16, 64, QColor(RED));
    ASSERT_EQ(decoded.size(), expected.size());
    // JPEG blurs the two columns where the colours meet.
    EXPECT_LE(differingPixels(decoded, expected, 8), 2 * 64);
    // A region entirely outside the bitmap leaves nothing to encode.
    EXPECT_THROW(encodeJpeg(bitmap, {100, 100, 10, 10}, 100), Error);
}

} // namespace
} // namespace dorplet
